// Project files: saving and opening a project, files this program does not accept, and a save that fails.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/number_text.h"
#include "project/project_files.h"
#include "project/plant_record.h"
#include "project/project_state.h"
#include "project_fixture.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"

namespace project_test {

using inputform::Projektdaten;
using project::projekt;

namespace {

struct ProjectFileTest : ::testing::Test {
    ProjectFileTest() {
        Neu_beginnen("GER");
        for (Projektdaten* f : {&quelle, &ziel}) {
            f->DT_Lamellen_Listen_fuellen();
            f->Sprache_Anpass();
            f->KaelteM_Combo1_fuellen();
        }
        Anlage_eintragen(quelle);
        shell::prog.Prog_Mode = "SIM_PRO";
    }

    // Saves the source form's plant as `datei` in the test folder.
    bool Speichern(const std::string& datei) {
        projekt.Proj_Datei = datei;
        projekt.Proj_Name = quelle.ProjektNam.Text();
        projekt.Proj_Beschr = quelle.ProBeschr.Text();
        return project_test::Speichern(quelle, shell::prog.Prog_Mode, folder.path());
    }

    testing_files::TempDataFolder folder;
    ModalRecorder modal;
    Projektdaten quelle, ziel;
};

TEST_F(ProjectFileTest, AnOpenedProjectHasTheSavedInputsAndNoResults) {
    ASSERT_TRUE(Speichern("Kühlhaus Süd.PRJ"));
    const std::string datei = testing_files::ReadBytes(folder / "Kühlhaus Süd.PRJ");
    EXPECT_EQ(datei.rfind("\"K\xFChlhaus S\xFC" "d \x96 Erweiterung", 0), 0u) << "the head line in the ANSI code page";
    EXPECT_NE(datei.find("\"\",\"SIM_PRO\"\r\n\"R290\"\r\n"), std::string::npos);

    ziel.LeistZ.SetCaption("2.71");
    ziel.LeistZ.SetBackColor(0x00FF00);
    ziel.BetrKo.SetCaption("12345");
    ziel.kWstunden.SetText("58000");
    ziel.RechPN2.SetVisible(true);
    ziel.Anlage.JahresSim_OK = 1;
    projekt = {};
    ASSERT_TRUE(Oeffnen(ziel, folder / "Kühlhaus Süd.PRJ"));
    // The saved results flag belongs to another calculation: an opened project starts without results.
    EXPECT_EQ(ziel.Anlage.JahresSim_OK, 0);
    quelle.Anlage.JahresSim_OK = 0;
    EXPECT_EQ(Vergleichbar(ziel), Vergleichbar(quelle));
    EXPECT_EQ(projekt.Proj_Name, quelle.ProjektNam.Text());
    EXPECT_EQ(projekt.Proj_Beschr, quelle.ProBeschr.Text());
    EXPECT_EQ(shell::prog.Prog_Mode, "SIM_PRO");
    EXPECT_EQ(shell::prog.Lade_Sperre, 0);

    // The results shown belong to another calculation.
    EXPECT_EQ(ziel.LeistZ.Caption(), "");
    EXPECT_EQ(ziel.LeistZ.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(ziel.BetrKo.Caption(), "");
    EXPECT_EQ(ziel.kWstunden.Text(), "");
    EXPECT_FALSE(ziel.RechPN2.Visible());
    EXPECT_TRUE(modal.boxen.empty());
}

TEST_F(ProjectFileTest, AnOpenedPlantCountsTheBrinePumpsOfItsOwnPlantType) {
    // The fixture's plant is a brine chiller with pumps of 1.5 kW; the same plant as direct commercial
    // refrigeration has no brine circuit.
    ASSERT_TRUE(Speichern("Sole.prj"));
    quelle.Rechart_combo.SetText(shell::texte.Rechart3_Txt);
    ASSERT_TRUE(Speichern("Direkt.prj"));

    ASSERT_TRUE(Oeffnen(ziel, folder / "Sole.prj"));
    EXPECT_EQ(ziel.Anlage_lesen().Indirekt_Anlage, 1);
    // A direct plant opened after the brine chiller does not count its pumps, as it would not when opened first.
    ASSERT_TRUE(Oeffnen(ziel, folder / "Direkt.prj"));
    EXPECT_DOUBLE_EQ(rt::NumberOf(ziel.PumpCap.Text()), 1.5);
    EXPECT_EQ(ziel.Anlage_lesen().Indirekt_Anlage, 0);
    EXPECT_TRUE(modal.boxen.empty());
}

TEST_F(ProjectFileTest, AFileThatIsNoProjectOfThisProgramIsRefusedAndNothingChanges) {
    struct Fall {
        const char* was;
        std::string inhalt;
    };
    const std::string rumpf = "\"R717\"\r\n\"900\"\r\n\"-35\"\r\n";
    const Fall faelle[] = {
        {"another type word", "\"Fremd\",\"Beschreibung\",\"\",\"SIM\"\r\n" + rumpf},
        {"an empty type word", "\"Fremd\",\"Beschreibung\",\"\",\"\"\r\n" + rumpf},
        {"a head of three items", "\"Fremd\",\"Beschreibung\",\"\""},
        {"an empty file", ""},
    };
    projekt.Proj_Name = "Bisher";
    projekt.Proj_Beschr = "Bisherige Anlage";
    const project::Anlagen_Daten vorher = Vergleichbar(quelle);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        modal.boxen.clear();
        testing_files::WriteBytes(folder / "fremd.prj", fall.inhalt);
        EXPECT_FALSE(Oeffnen(quelle, folder / "fremd.prj"));
        ASSERT_EQ(modal.boxen.size(), 1u);
        EXPECT_NE(modal.boxen[0].prompt.find("kein Projekt dieses Programms"), std::string::npos);
        EXPECT_NE(modal.boxen[0].prompt.find(folder / "fremd.prj"), std::string::npos);
        EXPECT_EQ(Vergleichbar(quelle), vorher);
        EXPECT_EQ(shell::prog.Prog_Mode, "SIM_PRO");
        EXPECT_EQ(projekt.Proj_Name, "Bisher");
        EXPECT_EQ(projekt.Proj_Beschr, "Bisherige Anlage");
        EXPECT_EQ(quelle.Anlage.JahresSim_OK, 1);
    }

    // A file that cannot be opened is handed back to the caller without a message.
    modal.boxen.clear();
    EXPECT_FALSE(Oeffnen(quelle, folder / "nicht da.prj"));
    EXPECT_TRUE(modal.boxen.empty());
}

// A project whose items the calculation cannot calculate with opens with one message naming the items and
// repeating what the file holds. An item its own row refuses keeps the default of an empty item; one a table or
// another box refuses is taken as it stands, so that the check of the plant names again what computes; every other
// item is taken, and the file stays as it is.
TEST_F(ProjectFileTest, ItemsThatCannotBeCalculatedWithAreNamedAndTakenWhereTheirRowTakesThem) {
    ASSERT_TRUE(Speichern("Anlage.prj"));
    // The saved file with items replaced; item n stands on line n + 1.
    const auto mit = [&](std::initializer_list<std::pair<int, const char*>> items) {
        std::vector<std::string> zeilen;
        std::istringstream in(testing_files::ReadBytes(folder / "Anlage.prj"));
        for (std::string z; std::getline(in, z);) zeilen.push_back(z);
        for (const auto& [n, text] : items) zeilen[n] = std::string("\"") + text + "\"\r";
        std::string bytes;
        for (const std::string& z : zeilen) bytes += z + "\n";
        return bytes;
    };
    const std::string kopf = "Diese Einträge der Datei werden nicht übernommen; ihre Felder behalten die Vorgabe:\r\n" +
                             folder / "Fehler.prj";
    const std::string uebernommen =
        "Diese Einträge der Datei werden übernommen, doch so wird mit ihnen nicht gerechnet:\r\n" + folder / "Fehler.prj";
    const struct {
        std::string datei;
        std::string meldung;
    } faelle[] = {
        {mit({{2, "abc"}, {26, "-1"}, {40, "xyz"}}),
         kopf + "\r\nEintrag 2 (Kälteleistung): \"abc\" ist keine Zahl."
                "\r\nEintrag 26 (Leistung Lüfter (Verflüssiger)): \"-1\" liegt unter 0 kW."
                "\r\nEintrag 40 (Temperatur Verflüssigung): \"xyz\" ist keine Zahl."},
        // No evaporating temperature computes with a condensing temperature of 0 °C that the outdoor air does not
        // give: the plant needs another refrigerant or condenser.
        {mit({{1, "CO2"}, {3, "10"}, {40, "0"}}),
         uebernommen + "\r\nEintrag 3 (Temperatur Verdampfung): \"10\" liegt nicht mindestens 1 K unter Temperatur "
                "Verflüssigung = \"0\"; mit keinem Wert davon wird jede Stunde berechnet: die Anlage braucht ein "
                "anderes Kältemittel oder einen anderen Verflüssiger."},
        {mit({{2, "1E+9"}, {40, "500"}}),
         kopf + "\r\nEintrag 2 (Kälteleistung): \"1E+9\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen."
                "\r\nEintrag 40 (Temperatur Verflüssigung): \"500\" liegt über 200 °C."},
        {mit({{40, "150"}}),
         uebernommen + "\r\nEintrag 40 (Temperatur Verflüssigung): \"150\" liegt außerhalb der Stoffdaten von R290 "
                "(-80 bis 95 °C)."},
        // A unit typed with the difference; differences below 0 and powers, a price and a CO2 factor far above any
        // plant.
        // A brine plant's pumps, which only the year's energies read, keep a number their row refuses.
        {mit({{41, "8 K"}, {44, "-8"}, {28, "1E+300"}, {24, "1E+6"}, {61, "1E+20"}, {62, "1E+9"}}),
         kopf + "\r\nEintrag 28 (Leistung Lüfter (Verdampfer)): \"1E+300\" liegt über 100000 kW."
                "\r\nEintrag 41 (Temperaturdifferenz Verflüssiger): \"8 K\" ist keine Zahl."
                "\r\nEintrag 44 (Temperaturdifferenz Solekühler): \"-8\" liegt unter 0 K."
                "\r\nEintrag 61 (Energiepreis): \"1E+20\" liegt über 1000."
                "\r\nEintrag 62 (Emission CO2): \"1E+9\" liegt über 10 kg/kWh."
                "\r\nDiese Einträge der Datei werden übernommen, doch so wird mit ihnen nicht gerechnet:"
                "\r\nEintrag 24 (Leistung Sekundärkreis Pumpen): \"1E+6\" muss über 0 kW liegen und darf 100000 kW "
                "nicht übersteigen."},
        // A use temperature that is not what the evaporating temperature, the difference and the brine give.
        {mit({{54, "-20"}}),
         kopf + "\r\nEintrag 54 (Nutztemperatur Raum/Medium): \"-20\" passt nicht zu Temperatur Verdampfung = \"-5\", "
                "Temperaturdifferenz Solekühler = \"9\" und 6 K Sole, die zusammen 10 °C ergeben."},
        // The hours of a plant evaporating a tenth of a kelvin above the table's first row, at a constant
        // evaporating temperature, evaporate below it; with isobutane this brine plant computes at no evaporating
        // temperature.
        {mit({{1, "R600a"}, {3, "-49,9"}, {54, "-34,9"}, {52, "0"}}),
         uebernommen + "\r\nEintrag 3 (Temperatur Verdampfung): \"-49,9\" liegt so nahe am Anfang der Stoffdaten von "
                "R600a (-50 °C), dass die Anlage bei Teillast darunter verdampft; mit keinem Wert davon wird jede "
                "Stunde berechnet: die Anlage braucht ein anderes Kältemittel oder einen anderen Verflüssiger."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        modal.boxen.clear();
        testing_files::WriteBytes(folder / "Fehler.prj", fall.datei);
        ASSERT_TRUE(Oeffnen(ziel, folder / "Fehler.prj"));
        ASSERT_EQ(modal.boxen.size(), 1u);
        EXPECT_EQ(modal.boxen[0].prompt, fall.meldung);
        EXPECT_TRUE(projekt.Satz_abgewiesen);
        EXPECT_EQ(testing_files::ReadBytes(folder / "Fehler.prj"), fall.datei);
    }
    // The last file's evaporating temperature is taken as it stands, as is every other item.
    EXPECT_EQ(ziel.t0.Text(), "-49,9");
    EXPECT_EQ(ziel.Q0.Text(), quelle.Q0.Text());
    EXPECT_EQ(ziel.Tc.Text(), quelle.Tc.Text());
    // The first file's items that their rows refuse are empty.
    testing_files::WriteBytes(folder / "Fehler.prj", faelle[0].datei);
    ASSERT_TRUE(Oeffnen(ziel, folder / "Fehler.prj"));
    EXPECT_EQ(ziel.Q0.Text(), "");
    EXPECT_EQ(ziel.Tc.Text(), "");

    // A sound file says nothing.
    modal.boxen.clear();
    ASSERT_TRUE(Oeffnen(ziel, folder / "Anlage.prj"));
    EXPECT_TRUE(modal.boxen.empty());
    EXPECT_FALSE(projekt.Satz_abgewiesen);
}

// A list text of the other shipped language is read as the same entry of the user's list; a text found in no list
// is named, and its field takes the default of an empty item.
TEST_F(ProjectFileTest, ListTextsOfAnotherLanguageAreReadAsTheUsersAndTextsInNoListAreNamed) {
    ASSERT_TRUE(Speichern("Anlage.prj"));
    std::string datei = testing_files::ReadBytes(folder / "Anlage.prj");
    const auto ersetzen = [&datei](const std::string& alt, const std::string& neu) {
        const auto stelle = datei.find("\"" + alt + "\"\r\n");
        ASSERT_NE(stelle, std::string::npos) << alt;
        datei.replace(stelle + 1, alt.size(), neu);
    };
    ersetzen(quelle.Verdichterbauart.Text(), "semi-hermetic");
    ersetzen("Teil\xFC" "berflutete Verdampfung", "Kolbenventil");
    ersetzen("Scroll", "Spirale");
    testing_files::WriteBytes(folder / "Anlage.prj", datei);

    ASSERT_TRUE(Oeffnen(ziel, folder / "Anlage.prj"));
    ASSERT_EQ(modal.boxen.size(), 1u);
    EXPECT_NE(modal.boxen[0].prompt.find("Expansionsventil: \"Kolbenventil\""), std::string::npos);
    EXPECT_NE(modal.boxen[0].prompt.find("Verdichter (Typ): \"Spirale\""), std::string::npos);
    EXPECT_EQ(ziel.Verdichterbauart.Text(), quelle.Verdichterbauart.Text());
    EXPECT_EQ(ziel.Combo1.Text(), shell::texte.Verdampf1_Txt);
    EXPECT_EQ(ziel.verdichter_typ.Text(), "");
    ziel.Combo1.SetText(quelle.Combo1.Text());
    ziel.verdichter_typ.SetText(quelle.verdichter_typ.Text());
    quelle.Anlage.JahresSim_OK = 0;  // an opened project starts without results
    EXPECT_EQ(Vergleichbar(ziel), Vergleichbar(quelle));
}

TEST_F(ProjectFileTest, AProjectThatCannotBeWrittenIsReportedAndTheOlderFileStaysWhole) {
    ASSERT_TRUE(Speichern("Anlage.prj"));
    const std::string gespeichert = testing_files::ReadBytes(folder / "Anlage.prj");
    testing_files::MakeReadOnly(folder / "Anlage.prj");
    quelle.Q0.SetText("99");
    EXPECT_FALSE(Speichern("Anlage.prj"));
    ASSERT_EQ(modal.boxen.size(), 1u);
    const shell::Caption_Texte& t = shell::texte;
    EXPECT_EQ(modal.boxen[0].prompt, t.Hinweis_Cap[50] + "\r\n" + folder.path() + "/Anlage.prj\r\n\r\n" +
                                         "Wendrasol darf sie nicht schreiben (keine Berechtigung). Prüfen Sie die "
                                         "Zugriffsrechte der Datei und ihres Ordners, oder lassen Sie sie von Ihrem "
                                         "Systemverwalter prüfen.");
    EXPECT_EQ(testing_files::ReadBytes(folder / "Anlage.prj"), gespeichert);
    EXPECT_EQ(quelle.Q0.Text(), "99");
}

}  // namespace

}  // namespace project_test
