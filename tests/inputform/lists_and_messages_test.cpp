// The lists speak the program's language and take what it writes, and the messages say what computes: English
// project files and working states written with the lists' earlier German words open as the same entries; a number
// typed in the program's format into a list of numbers is the entry of its value; a blank use temperature's refusal
// names the one that computes; Enter with no annual energy says why nothing is backed out; a save that would reopen
// with a box blank is refused and names it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_session.h"
#include "modal_recorder.h"
#include "program_start.h"
#include "platform/runtime/cp1252.h"
#include "platform/ui/application.h"
#include "project/forms/project_dialog.h"
#include "real_click.h"
#include "sample_projects.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "temp_folder.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::Pick;
using testing_ui::TypeAndEnter;
using testing_ui::TypeInto;

namespace {

using testing_samples::kPropan;

// The English propane sample's items with the earlier German words of the lists: an indoor condenser, the
// commercial air-conditioning type, partly flooded evaporation and a rolling-piston compressor.
std::string Alte_Englische_Anlage() {
    std::string datei = rt::AnsiToUtf8(
        testing_files::ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/Sample propane commercial refrigeration.prj"));
    for (const auto& [neu, alt] : std::vector<std::pair<std::string, std::string>>{
             {"\"electronic\"", "\"Teilüberflutete Verdampfung\""},
             {"\"Reciprocating\"", "\"Rollkolben\""},
             {"\"Condenser air-cooled - Außenaufstellung\"", "\"Condenser air-cooled - Innenaufstellung\""},
             {"\"Commercial plants medium temperature (DX)\"", "\"Gewerbe-Klima-Prozesskälteanlagen AC (DX)\""}}) {
        const std::size_t stelle = datei.find(neu);
        EXPECT_NE(stelle, std::string::npos) << neu;
        datei.replace(stelle, neu.size(), alt);
    }
    return rt::Utf8ToAnsi(datei);
}

void Alte_Woerter_als_Eintraege(const inputform::Projektdaten& form) {
    const shell::Listenwoerter& w = shell::kListenwoerter_englisch;
    EXPECT_EQ(form.Combo1.Text(), w.Teilueberflutet);
    EXPECT_EQ(form.verdichter_typ.Text(), w.Rollkolben);
    EXPECT_EQ(form.Vfl_typ.Text(), "Condenser air-cooled" + std::string(w.Innen));
    EXPECT_EQ(form.Rechart_combo.Text(), w.Rechart5);
    EXPECT_EQ(form.Anlage.Combo1, plant::Expansion::Teilueberflutet);
    EXPECT_EQ(form.Anlage.verdichter_typ, plant::Verdichtertyp::Rollkolben);
    EXPECT_EQ(form.Anlage.Vfl_typ, plant::Kondensator::Luft_innen);
    EXPECT_EQ(form.Anlage.Rechart_combo, plant::Anlagentyp::Rechart5);
}

struct EnglishListsTest : FormSession {
    EnglishListsTest() : FormSession("ENG") {}
};

TEST_F(EnglishListsTest, AProjectWithTheListsEarlierWordsOpensAsTheSameEntries) {
    testing_files::WriteBytes(daten / "Old words.prj", Alte_Englische_Anlage());
    Projekt_oeffnen("Old words.prj");
    EXPECT_TRUE(Meldungen().empty());
    Alte_Woerter_als_Eintraege(form);
}

TEST(EnglishWorkingState, AWorkingStateWithTheListsEarlierWordsOpensAsTheSameEntries) {
    testing_files::TempDataFolder daten;
    const std::string projekt = Alte_Englische_Anlage();
    testing_files::WriteBytes(daten / "Temp_Sim.dat", projekt.substr(projekt.find('\n') + 1));
    testing_program::Neu_beginnen("ENG");
    ModalRecorder modal;
    inputform::Projektdaten form;
    form.Load();
    EXPECT_TRUE(modal.boxen.empty());
    Alte_Woerter_als_Eintraege(form);
}

using ListsAndMessagesTest = FormSession;

// "10,0" typed into the evaporator difference in German is the entry 10, with what its pick sets, at Enter and at the
// next command; "10.000" is refused, as it may mean ten thousand.
TEST_F(ListsAndMessagesTest, ANumberTypedIntoAListOfNumbersIsTheEntryOfItsValue) {
    std::vector<std::string> t0;
    for (const char* weg : {"picked", "typed and Enter", "typed"}) {
        SCOPED_TRACE(weg);
        Projekt_oeffnen(kPropan);
        Zeigen(form.DT_v_combo);
        if (weg == std::string("picked"))
            Pick(form.DT_v_combo, "10");
        else
            (weg == std::string("typed") ? TypeInto : TypeAndEnter)(form.DT_v_combo, "10,0");
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_TRUE(Meldungen().empty());
        EXPECT_EQ(form.DT_v_combo.Text(), "10");
        t0.push_back(form.t0.Text());
    }
    EXPECT_EQ(t0, std::vector<std::string>(3, "-8"));

    Zeigen(form.DT_v_combo);
    TypeAndEnter(form.DT_v_combo, "10.000");
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("\"10.000\" ist kein Eintrag der Liste"), std::string::npos) << meldungen[0];
    EXPECT_EQ(form.DT_v_combo.Text(), "10");
}

// A project saved with the use temperature blank is refused at the next calculation naming the one that computes,
// for a direct and a brine plant; typed, it computes.
TEST_F(ListsAndMessagesTest, ABlankUseTemperatureIsRefusedNamingTheOneThatComputes) {
    const struct {
        const std::string& projekt;
        const char* meldung;
        const char* t_nutz;
    } faelle[] = {
        {kPropan,
         "Nutztemperatur Raum/Medium: \"\" fehlt; Temperatur Verdampfung = \"-6\" und Temperaturdifferenz "
         "Verdampfer = \"8\" ergeben 2 °C.",
         "2"},
        {testing_samples::kAmmoniak,
         "Nutztemperatur Raum/Medium: \"\" fehlt; Temperatur Verdampfung = \"-13\", Temperaturdifferenz "
         "Solekühler = \"5\" und 6 K Sole ergeben -2 °C.",
         "-2"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.projekt);
        Projekt_oeffnen(fall.projekt);
        Zeigen(form.t_nutz);
        TypeInto(form.t_nutz, "");
        const std::string datei = "Ohne Nutztemperatur " + fall.projekt;
        bei["ProjLaden"] = [&](ui::Form& f) { TypeAndEnter(static_cast<project::ProjLaden&>(f).ProNam, datei); };
        form.SpeichUnt.Action()->trigger();
        bei.erase("ProjLaden");
        Projekt_oeffnen(datei);
        EXPECT_TRUE(Meldungen().empty());
        Zeigen(form.Rechbutt_l);
        Berechnen();
        const std::vector<std::string> meldungen = Meldungen();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].find(fall.meldung), std::string::npos) << meldungen[0];
        Zeigen(form.t_nutz);
        TypeInto(form.t_nutz, fall.t_nutz);
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_TRUE(Meldungen().empty());
        EXPECT_NE(form.LeistZ.Caption(), "");
    }
}

// Enter with no annual energy after a run says why no capacity is backed out, and changes nothing.
TEST_F(ListsAndMessagesTest, EnterWithNoAnnualEnergySaysWhyNothingIsBackedOut) {
    Projekt_oeffnen(kPropan);
    Berechnen();
    Fenster();
    const std::string LeistZ = form.LeistZ.Caption();
    for (const char* energie : {"0", ""}) {
        SCOPED_TRACE(energie);
        TypeAndEnter(form.kWstunden, energie);
        const std::vector<std::string> meldungen = Meldungen();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].find("Jahresenergiebedarf: \"" + std::string(energie) +
                                    "\": aus einem Jahresenergiebedarf von 0 kWh/a wird keine Kälteleistung "
                                    "zurückgerechnet."),
                  0u)
            << meldungen[0];
        EXPECT_TRUE(Fenster().empty());
        EXPECT_EQ(form.Q0.Text(), "25");
        EXPECT_EQ(form.LeistZ.Caption(), LeistZ);
    }
}

// Q0 "1.200" in German would reopen blank: saving, under a name or under the known one, is refused with a message
// that names it, and nothing is written; written without the separator, the plant saves and reopens as it stands.
TEST_F(ListsAndMessagesTest, ASaveThatWouldReopenWithABoxBlankIsRefused) {
    Projekt_oeffnen(kPropan);
    for (ui::Menu* befehl : {&form.SpeichUnt, &form.ProjSpeich}) {
        SCOPED_TRACE(befehl->Name());
        Zeigen(form.Q0);
        TypeInto(form.Q0, "1.200");
        befehl->Action()->trigger();
        const std::vector<std::string> meldungen = Meldungen();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].find("Das Projekt wird nicht gespeichert"), 0u) << meldungen[0];
        EXPECT_NE(meldungen[0].find("Kälteleistung: \"1.200\" ist mehrdeutig"), std::string::npos) << meldungen[0];
        EXPECT_TRUE(Fenster().empty());
    }
    EXPECT_EQ(testing_files::ReadBytes(daten / kPropan),
              testing_files::ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/" + kPropan));

    Zeigen(form.Q0);
    TypeInto(form.Q0, "1200");
    bei["ProjLaden"] = [](ui::Form& f) { TypeAndEnter(static_cast<project::ProjLaden&>(f).ProNam, "Halle 12.prj"); };
    form.SpeichUnt.Action()->trigger();
    EXPECT_TRUE(Meldungen().empty());
    Projekt_oeffnen("Halle 12.prj");
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(form.Q0.Text(), "1200");
}

struct KeptInputsTest : FormSession, ::testing::WithParamInterface<const char*> {
    KeptInputsTest() : FormSession(GetParam()) {}
    static std::string Text(const char* deutsch, const char* englisch) {
        return shell::Deutsch_oder_Englisch(deutsch, englisch);
    }
};

// O.K. keeps nothing the next start could not open: like a save it is refused naming the box, the window stays open
// and no working state is written. Corrected, O.K. ends the program, and the next start opens with the values.
TEST_P(KeptInputsTest, OKKeepsNothingTheNextStartCouldNotOpen) {
    Projekt_oeffnen(kPropan);
    const struct {
        ui::TextBox& box;
        std::string getippt, feld;
    } faelle[] = {
        {form.Q0, Text("1.200", "1,200"), Text("Kälteleistung", "Refrigerating capacity")},
        {form.t0, "abc", Text("Temperatur Verdampfung", "Temperature Evaporation")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        Zeigen(fall.box);
        TypeInto(fall.box, fall.getippt);
        Zeigen(form.Abbrechen_l);
        testing_ui::ClickOn(form.Abbrechen_l);
        const std::vector<std::string> meldungen = Meldungen();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].find(Text("Das Programm wird nicht beendet", "The program does not end")), 0u)
            << meldungen[0];
        EXPECT_NE(meldungen[0].find(fall.feld + ": \"" + fall.getippt + "\""), std::string::npos) << meldungen[0];
        EXPECT_FALSE(ui::EndRequested());
        EXPECT_TRUE(form.Visible());
        EXPECT_FALSE(testing_files::Exists(daten / "Temp_Sim.dat"));
        Zeigen(fall.box);
        TypeInto(fall.box, fall.box.Name() == "Q0" ? "1200" : "-6");
    }
    Zeigen(form.Abbrechen_l);
    testing_ui::ClickOn(form.Abbrechen_l);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_TRUE(ui::EndRequested());
    ui::ResetEnd();

    testing_program::Neu_beginnen(GetParam());
    inputform::Projektdaten naechster_Start;
    naechster_Start.Load();
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(naechster_Start.Q0.Text(), "1200");
    EXPECT_EQ(naechster_Start.t0.Text(), "-6");
}

// A working state written otherwise (by an older version, by hand) with an input that would not calculate is named
// as the working state, not as a file of the program; the box takes its default.
TEST_P(KeptInputsTest, AWorkingStateItemRefusedIsNamedWithoutTheProgramsFile) {
    std::string satz = rt::AnsiToUtf8(testing_files::ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/" + kPropan));
    satz = satz.substr(satz.find('\n') + 1);
    satz.replace(satz.find("\"25\""), 4, "\"1.200,5\"");
    testing_files::WriteBytes(daten / "Temp_Sim.dat", rt::Utf8ToAnsi(satz));
    testing_program::Neu_beginnen(GetParam());
    inputform::Projektdaten naechster_Start;
    naechster_Start.Load();
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].find(Text("Diese Einträge des Arbeitsstands", "These items of the working state")), 0u)
        << meldungen[0];
    EXPECT_EQ(meldungen[0].find("Temp_Sim"), std::string::npos) << meldungen[0];
    EXPECT_EQ(naechster_Start.Q0.Text(), "");
}

// The winter control of a project file is read as the form reads it: a text the form refuses ("25 °F", "25abc") is
// refused on opening, naming the item, and the box takes its default; a temperature the form takes is taken.
TEST_P(KeptInputsTest, AProjectsWinterControlIsReadAsTheFormReadsIt) {
    const std::string sample = rt::AnsiToUtf8(testing_files::ReadBytes(daten / kPropan));
    const std::string winter = "\"25 °C\"";
    ASSERT_NE(sample.find(winter), std::string::npos);
    for (const char* text : {"25 °F", "25abc", " 25,5°C"}) {
        SCOPED_TRACE(text);
        std::string projekt = sample;
        projekt.replace(projekt.find(winter), winter.size(), "\"" + std::string(text) + "\"");
        testing_files::WriteBytes(daten / "Winter.prj", rt::Utf8ToAnsi(projekt));
        Projekt_oeffnen("Winter.prj");
        const std::vector<std::string> meldungen = Meldungen();
        if (text[1] == '2') {
            EXPECT_TRUE(meldungen.empty());
            EXPECT_EQ(form.WinterRGart.Text(), text);
            continue;
        }
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].find(Text("Eintrag 18 (Temperatur Verflüssigung Winterregelung): \"",
                                         "Item 18 (Temperature Condensation winter control): \"") + text +
                                    Text("\" ist keine Temperatur.", "\" is no temperature.")),
                  std::string::npos)
            << meldungen[0];
        EXPECT_EQ(form.WinterRGart.Text(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, KeptInputsTest, ::testing::Values("GER", "ENG"));

}  // namespace
}  // namespace inputform_test
