// The items of the plant record file and the plant they give, on bare plants in the user's language: every field
// of the file comes back as it was written, and a file that ends early gives the fields it does not reach their
// defaults, keeps what the reader keeps and derives the use temperature and the defrost option.
#include <gtest/gtest.h>

#include "language_texts_fixture.h"
#include "plant/field_table.h"
#include "project/plant_record.h"
#include "shell/settings.h"

namespace project_test {

using plant::Anlage;
using plant::Wahl;

namespace {

struct RecordItemsTest : ::testing::Test {
    RecordItemsTest() {
        shell::texte = testing_texts::Beide_Sprachen().GER;
        shell::kparam.Sprache = "GER";
    }
    ~RecordItemsTest() override { shell::texte = {}; }
};

// A plant with every item of the file away from what a plant without it holds.
Anlage Voll() {
    Anlage a;
    a.KaelteM_Name = a.KaelteM = "R290";
    a.Q0.text = "45,5";
    a.t0.text = "-5";
    a.tambient.text = "32";
    a.AnwendBereich = Wahl::Eintrag(plant::Anwendung::Profil4);
    a.vdsize = Wahl::Eintrag(plant::Groesse::Stufe3_1);
    a.VFlsize = Wahl::Eintrag(plant::Groesse::Stufe3_3);
    a.AmbientT = Wahl::Eintrag(plant::Umgebung::Stufe4_2);
    a.Tempbereich = Wahl::Eintrag(plant::Temperaturbereich::Tempb_p4);
    a.WartungI.text = "2";
    a.Fullzustand = "to = -5°C, tc = 40°C";
    a.Leitungsdimension.text = " 3";
    a.WaermeD = "Mineralwolle 50 mm";
    a.Verdichterbauart = Wahl::Eintrag(plant::Verdichterbauart::VerdBauart2);
    a.RGart = Wahl::Eintrag(plant::Regelung::RGart5);
    a.WinterRGart = Wahl::Getippt(" 34°C");
    a.Country_Name = "Germany_";
    a.City_Name = "Frankfurt am Main";
    a.JahresSim_OK = 1;
    a.Combo1 = Wahl::Eintrag(plant::Expansion::Teilueberflutet);
    a.PumpCap.text = "1.5";
    a.RGartP = a.RGartL = Wahl::Eintrag(plant::Regelung_Pumpe_Luefter::RGart3);
    a.Lueftcap.text = "2.25";
    a.LueftcapVerDa.text = "1.1";
    a.Abtau_Art = 2;
    a.verdichter_typ = Wahl::Eintrag(plant::Verdichtertyp::Scroll);
    a.T_heat.text = "55";
    a.Q_heat.text = "20";
    a.T_enth.text = "60";
    a.M_enth.text = "500";
    a.WaterCheck = a.ECO_OPT = a.FreeC_Check = a.HeizCheck = plant::kAn;
    a.dt_freeC.text = "6";
    a.ProjektNam = "Kühlhaus Süd, Bauabschnitt 2";
    a.ProBeschr = "Verbundanlage mit drei Scrollverdichtern";
    a.Anlagenart_Combo = Wahl::Eintrag(plant::Anlagenart::Einstufig);
    a.Tc.text = "40";
    a.dtVerfl.text = "10";
    a.P_gasK.text = "90";
    a.Vfl_typ = Wahl::Eintrag(plant::Kondensator::Fam2_innen);
    a.DT_v_combo.text = "9";
    a.Pel_freeCool.text = "0.8";
    a.VERFL_Eff_combo = "A+";
    a.Rechart_combo = Wahl::Eintrag(plant::Anlagentyp::Rechart1);
    a.t_K_wasser.text = "30";
    a.Indir_opt = a.Gleitopt = true;
    a.Str_Hnr = "Hafenstraße 117";
    a.PLZ_ort = "60327 Frankfurt am Main";
    a.Zus_Bez = "Kühlhaus 3";
    a.t_nutz.text = "10";
    a.VERDA_Eff_combo = "C";
    a.Lamm_AB_combo.text = "10";
    a.Abtauoption = plant::Abtauung::HeissGAbt;
    a.EnergKost.text = ".21";
    a.Spezco2emission.text = ".38";
    a.ParaL_flag = a.ParaL_Check = 1;
    return a;
}

TEST_F(RecordItemsTest, EveryFieldOfTheFileComesBackAsWritten) {
    const Anlage voll = Voll();
    const project::Anlagen_Daten satz = project::Satz_der_Anlage(voll);
    ASSERT_EQ(satz.size(), static_cast<std::size_t>(project::kSatz_Items));
    EXPECT_EQ(satz[0], "R290");
    EXPECT_EQ(satz[16], shell::texte.RGart5_Txt);
    EXPECT_EQ(satz[17], " 34°C");
    EXPECT_EQ(satz[20], " 1");
    EXPECT_EQ(satz[22], "GER");
    EXPECT_EQ(satz[28], " 2");
    EXPECT_EQ(satz[34], "1");
    EXPECT_EQ(satz[46], shell::texte.Rechart1_Txt);
    EXPECT_EQ(satz[48], "1");
    EXPECT_EQ(satz[59], "1");
    for (int n : {7, 15}) EXPECT_EQ(satz[n - 1], "") << n;

    const Anlage gelesen = project::Anlage_aus_Satz(Anlage{}, satz);
    EXPECT_EQ(project::Satz_der_Anlage(gelesen), satz);
    EXPECT_EQ(gelesen.Rechart_combo, plant::Anlagentyp::Rechart1);
    EXPECT_EQ(gelesen.Vfl_typ, plant::Kondensator::Fam2_innen);
    EXPECT_EQ(gelesen.WinterRGart, voll.WinterRGart);
    // What follows from the items: the list's refrigerant and the rules' brine circuit.
    EXPECT_EQ(gelesen.KaelteM, "R290");
    EXPECT_EQ(gelesen.Indirekt_Anlage, 1);
}

TEST_F(RecordItemsTest, AFileThatEndsEarlyGivesDefaultsKeepsAndDerives) {
    Anlage vorher = Voll();
    vorher.dT_Sole = 6;
    project::Anlagen_Daten satz = project::Satz_der_Anlage(Voll());
    satz.resize(30);
    const Anlage a = project::Anlage_aus_Satz(vorher, satz);

    // The defaults of an empty item.
    EXPECT_EQ(a.dt_freeC.text, "5");
    EXPECT_EQ(a.Anlagenart_Combo, plant::Anlagenart::Standard);
    EXPECT_EQ(a.Vfl_typ, plant::Kondensator::Grundwort);
    EXPECT_EQ(a.DT_v_combo.text, "8");
    EXPECT_EQ(a.VERFL_Eff_combo, "B");
    EXPECT_EQ(a.Rechart_combo, plant::Anlagentyp::Ganzjahresprofil);
    EXPECT_EQ(a.ProjektNam, "");
    EXPECT_EQ(a.Tc.text, "");
    // The appended items' defaults.
    EXPECT_EQ(a.VERDA_Eff_combo, "B");
    EXPECT_EQ(a.Lamm_AB_combo.text, "7");
    EXPECT_EQ(a.ECO_OPT, plant::kAus);
    EXPECT_EQ(a.ParaL_flag, 0);
    EXPECT_EQ(a.ParaL_Check, 0);
    // What the reader keeps when the file does not reach it.
    EXPECT_EQ(a.WaterCheck, plant::kAn);
    EXPECT_TRUE(a.Indir_opt);
    EXPECT_TRUE(a.Gleitopt);
    EXPECT_EQ(a.EnergKost.text, ".21");
    // Derived: the use temperature of the evaporating temperature read (indirect: -5 + 8 + 6), the defrost option
    // of the defrost code read.
    EXPECT_EQ(a.t_nutz.text, "9");
    EXPECT_EQ(a.Abtauoption, plant::Abtauung::KaltGAbt);
    // The items read.
    EXPECT_EQ(a.RGart, plant::Regelung::RGart5);
    EXPECT_EQ(a.Abtau_Art, 2);
}

}  // namespace

}  // namespace project_test
