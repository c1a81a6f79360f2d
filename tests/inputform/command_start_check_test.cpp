// The start of every command that calculates, as a user meets it on the propane sample after a calculation: a box
// the calculation cannot calculate with (letters, a capacity of -500 kW, 1E+9 kW or none, an evaporating
// temperature beyond the table, a blank box nothing counts in place of, a value far above any plant) is refused,
// after the values typed without Enter have taken effect as Enter takes them, with one message that names the field
// and repeats what was typed. Nothing is calculated, no window opens, and the previous run's seasonal ratio, verdict
// and panel go from the form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form_session.h"
#include "plant/field_table.h"
#include "project/forms/project_dialog.h"
#include "project/plant_record.h"
#include "project/project_files.h"
#include "project/project_state.h"
#include "real_click.h"
#include "sample_projects.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::ClickOn;

namespace {

using testing_samples::kPropan;
const std::string kKopf = "Mit diesen Eingaben wird nicht gerechnet:\r\n";
const std::string kKeinEintrag = "ist kein Eintrag der Liste. Bitte wählen Sie einen Eintrag aus der Liste.";

struct CommandStartCheck : FormSession {};

// The text a text box or a combo box shows.
std::string Text_von(const ui::Control& feld) {
    if (const auto* box = dynamic_cast<const ui::TextBox*>(&feld)) return box->Text();
    return dynamic_cast<const ui::ComboBox&>(feld).Text();
}

TEST_F(CommandStartCheck, EveryCommandThatCalculatesRefusesWhatItCannotCalculate) {
    const struct {
        const char* befehl;
        std::function<void()> klicken;
        ui::Control* feld;
        const char* getippt;
        std::string meldung;
        bool liste = false;  // a list refuses a text that is none of its entries and shows its entry again
    } faelle[] = {
        {"calculate", [&] { ClickOn(form.Rechbutt_l); }, &form.t0, "kalt",
         kKopf + "Temperatur Verdampfung: \"kalt\" ist keine Zahl."},
        // The condensing temperature's own rule would put a temperature of its own in the place of the letters.
        {"calculate", [&] { ClickOn(form.Rechbutt_l); }, &form.Tc, "xyz",
         kKopf + "Temperatur Verflüssigung: \"xyz\" ist keine Zahl."},
        {"print", [&] { ClickOn(form.Printbutt_l); }, &form.Q0, "-500",
         kKopf + "Kälteleistung: \"-500\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen."},
        {"annual course", [&] { ClickOn(form.Profilbutt_l); }, &form.Q0, "", kKopf + "Kälteleistung: \"\" fehlt."},
        {"design point",
         [&] {
             Zeigen(form.Leistbutt);
             ClickOn(form.Leistbutt);
         },
         &form.t0, "-100",
         kKopf + "Temperatur Verdampfung: \"-100\" liegt außerhalb der Stoffdaten von R290 (-80 bis 95 °C); die "
                 "Anlage rechnet mit Temperatur Verdampfung ab -79 °C."},
        {"diagram", [&] { ClickOn(form.Command3D4_l); }, &form.Q0, "1E+9",
         kKopf + "Kälteleistung: \"1E+9\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen."},
        // The protocol would print the condenser difference as typed beside the results of the one before.
        {"print", [&] { ClickOn(form.Printbutt_l); }, &form.dtVerfl, "abc",
         kKopf + "Temperaturdifferenz Verflüssiger: \"abc\" ist keine Zahl."},
        // The evaporator difference's rule would put an evaporating temperature far below any table in its place;
        // its list takes only its entries.
        {"calculate", [&] { ClickOn(form.Rechbutt_l); }, &form.DT_v_combo, "1e300",
         "Temperaturdifferenz Verdampfer: \"1e300\" " + kKeinEintrag, true},
        {"calculate", [&] { ClickOn(form.Rechbutt_l); }, &form.t_nutz, "",
         kKopf + "Nutztemperatur Raum/Medium: \"\" fehlt; Temperatur Verdampfung = \"-6\" und Temperaturdifferenz "
                 "Verdampfer = \"8\" ergeben 2 °C."},
        {"print", [&] { ClickOn(form.Printbutt_l); }, &form.LueftcapVerDa, "",
         kKopf + "Leistung Lüfter (Verdampfer): \"\" fehlt."},
        {"calculate", [&] { ClickOn(form.Rechbutt_l); }, &form.RGart, "", "Regelung Verdichter: \"\" " + kKeinEintrag,
         true},
        {"calculate", [&] { ClickOn(form.Rechbutt_l); }, &form.EnergKost, "1E+20",
         kKopf + "Energiepreis: \"1E+20\" liegt über 1000."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        Projekt_oeffnen(kPropan);
        Berechnen();
        ASSERT_EQ(form.LeistZ.Caption(), "4.07");
        Fenster();
        Meldungen();
        const std::string vorher = Text_von(*fall.feld);
        testing_ui::TypeInto(*fall.feld, fall.getippt);
        fall.klicken();
        EXPECT_EQ(Meldungen(), std::vector<std::string>{fall.meldung});
        EXPECT_TRUE(Fenster().empty());
        if (fall.liste) {
            EXPECT_EQ(Text_von(*fall.feld), vorher);
            continue;
        }
        EXPECT_EQ(form.LeistZ.Caption(), "");
        EXPECT_EQ(form.kWstunden.Text(), "");
        EXPECT_FALSE(form.RechPN2.Visible());
        EXPECT_FALSE(form.Rechnung.Meps.gezeigt);
    }
}

// Enter in a box refuses what the calculation cannot calculate with, in one message naming the box and what was
// typed, before the box's rule puts a figure of its own anywhere: the condensing temperature and the winter
// control, the fan powers stay as they were, and the results go. Every command then refuses it the same way.
TEST_F(CommandStartCheck, EnterInABoxRefusesWhatTheCalculationCannotCalculateWith) {
    const struct {
        ui::Control* feld;
        const char* getippt;
        std::string meldung;
    } faelle[] = {
        {&form.dtVerfl, "abc", "Temperaturdifferenz Verflüssiger: \"abc\" ist keine Zahl."},
        {&form.dtVerfl, "8 K", "Temperaturdifferenz Verflüssiger: \"8 K\" ist keine Zahl."},
        {&form.dtVerfl, "", "Temperaturdifferenz Verflüssiger: \"\" fehlt."},
        {&form.dtVerfl, "-3", "Temperaturdifferenz Verflüssiger: \"-3\" liegt unter 0 K."},
        {&form.Tc, "abc", "Temperatur Verflüssigung: \"abc\" ist keine Zahl."},
        {&form.t_nutz, "",
         "Nutztemperatur Raum/Medium: \"\" fehlt; Temperatur Verdampfung = \"-6\" und Temperaturdifferenz "
         "Verdampfer = \"8\" ergeben 2 °C."},
        {&form.Lueftcap, "", "Leistung Lüfter (Verflüssiger): \"\" fehlt."},
        {&form.LueftcapVerDa, "1e300", "Leistung Lüfter (Verdampfer): \"1e300\" liegt über 100000 kW."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        Projekt_oeffnen(kPropan);
        Berechnen();
        ASSERT_EQ(form.LeistZ.Caption(), "4.07");
        const project::Anlagen_Daten vorher = project::Satz_der_Anlage(form.Anlage_lesen());
        const std::string gezeigt = Text_von(*fall.feld);
        Fenster();
        Meldungen();
        Zeigen(*fall.feld);
        testing_ui::TypeAndEnter(*fall.feld, fall.getippt);
        EXPECT_EQ(Meldungen(), std::vector<std::string>{kKopf + fall.meldung});
        EXPECT_EQ(form.LeistZ.Caption(), "");
        EXPECT_FALSE(form.Rechnung.Meps.gezeigt);
        Berechnen();
        EXPECT_EQ(Meldungen(), std::vector<std::string>{kKopf + fall.meldung});
        EXPECT_TRUE(Fenster().empty());
        // Nothing else of the plant changed.
        project::Anlagen_Daten erwartet = vorher;
        erwartet[plant::Feld_namens(fall.feld->Name())->item - 1] = fall.getippt;
        EXPECT_EQ(project::Satz_der_Anlage(form.Anlage_lesen()), erwartet);
        // What it held, taken with Enter, leaves nothing typed for the next project.
        testing_ui::TypeAndEnter(*fall.feld, gezeigt);
    }
}

// A gas-cooler pressure below the critical one is pointed out at Enter, and the next command names it as typed.
TEST_F(CommandStartCheck, AGasCoolerPressureBelowTheCriticalIsNamedAsTyped) {
    Projekt_oeffnen("Beispiel CO2 transkritisch Parallelverdichtung.prj");
    Meldungen();
    Zeigen(form.P_gasK);
    testing_ui::TypeAndEnter(form.P_gasK, "70");
    const std::vector<std::string> beim_Enter = Meldungen();
    ASSERT_EQ(beim_Enter.size(), 1u);
    EXPECT_NE(beim_Enter[0].find("< 74 bar !"), std::string::npos);
    EXPECT_EQ(form.P_gasK.Text(), "70");
    Berechnen();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{kKopf + "Druck Gaskühler: \"70\" liegt unter 74 bar."});
    EXPECT_TRUE(Fenster().empty());
}

// A condenser difference typed with its unit is not saved to reopen blank: the save names it. A file holding one (as
// files saved before held it) does not open as a difference of 0 K: its item is named when the project opens, and
// the blank box it leaves is refused when a command calculates.
TEST_F(CommandStartCheck, ADifferenceSavedWithItsUnitIsNamedAndNeverCalculatedAsZero) {
    Projekt_oeffnen(kPropan);
    Zeigen(form.dtVerfl);
    testing_ui::TypeInto(form.dtVerfl, "8 K");
    form.SpeichUnt.Action()->trigger();
    const std::vector<std::string> beim_Speichern = Meldungen();
    ASSERT_EQ(beim_Speichern.size(), 1u);
    EXPECT_NE(beim_Speichern[0].find("Temperaturdifferenz Verflüssiger: \"8 K\" ist keine Zahl."), std::string::npos)
        << beim_Speichern[0];
    EXPECT_TRUE(Fenster().empty());
    project::projekt.Proj_Datei = "Halle 8 K.prj";
    ASSERT_TRUE(project::Proj_speich(form.Anlage, "SIM_PRO", daten.path()));
    Projekt_oeffnen("Beispiel CO2 transkritisch Parallelverdichtung.prj");
    Meldungen();
    Projekt_oeffnen("Halle 8 K.prj");
    const std::vector<std::string> beim_Oeffnen = Meldungen();
    ASSERT_EQ(beim_Oeffnen.size(), 1u);
    EXPECT_NE(beim_Oeffnen[0].find("Eintrag 41 (Temperaturdifferenz Verflüssiger): \"8 K\" ist keine Zahl."),
              std::string::npos)
        << beim_Oeffnen[0];
    Berechnen();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{kKopf + "Temperaturdifferenz Verflüssiger: \"\" fehlt."});
    EXPECT_TRUE(Fenster().empty());
    EXPECT_EQ(form.LeistZ.Caption(), "");
}

}  // namespace

}  // namespace inputform_test
