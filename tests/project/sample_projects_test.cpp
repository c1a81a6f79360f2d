// The sample projects of the data folder, opened from the project dialog as a user opens them and calculated with
// the calculate button: each gives the annual figures and the verdict of its reference plant (the golden files of
// the year simulation, tests/fixtures/year_simulation), in German and in English, and so does each opened in the
// other language.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "climate/forms/annual_course_dialog.h"
#include "inputform/projektdaten.h"
#include "modal_recorder.h"
#include "plant/field_table.h"
#include "platform/runtime/number_text.h"
#include "project/forms/project_dialog.h"
#include "project/project_state.h"
#include "project_fixture.h"
#include "real_click.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "temp_folder.h"
#include "user_input.h"

namespace project_test {

namespace {

// One sample to open: the language to start in, the project file in the data folder, the golden
// report and the text the plant-type list should show once opened; SampleNumbersTest leaves the
// last two empty as it does not read them.
struct Beispiel {
    const char* sprache;
    const char* datei;
    const char* referenz;  // the reference plant's golden report
    const char* Rechart_combo;
};

// Lets gtest name a parameter by its file name in failure messages.
void PrintTo(const Beispiel& b, std::ostream* os) { *os << b.datei; }

// The quoted or plain values of a golden report, by name.
std::map<std::string, std::string> Bericht(const std::string& name) {
    std::map<std::string, std::string> werte;
    // A missing report leaves the stream failed and the map empty, so each later at() throws and
    // fails the test.
    std::ifstream in(std::string(WENDRASOL_FIXTURES_DIR) + "/year_simulation/" + name + ".report.txt");
    std::string zeile;
    while (std::getline(in, zeile)) {
        const auto gleich = zeile.find(" = ");
        if (gleich == std::string::npos) continue;
        std::string wert = zeile.substr(gleich + 3);
        // Only the first and last characters are dropped: a line `Urteil = "OK"` gives `OK`; a
        // value that starts with a quote is taken to end with one.
        if (wert.size() >= 2 && wert.front() == '"') wert = wert.substr(1, wert.size() - 2);
        werte[zeile.substr(0, gleich)] = wert;
    }
    return werte;
}

class SampleProjectTest : public ::testing::TestWithParam<Beispiel> {};

TEST_P(SampleProjectTest, OpensFromTheDialogAndCalculatesToItsReferenceFigures) {
    const Beispiel& b = GetParam();
    // A fresh copy of the data folder, so the samples opened come from the copy.
    testing_files::TempDataFolder daten;
    Neu_beginnen(b.sprache);
    ModalRecorder modal;
    // Any message box is answered with No; every box shown is still recorded and fails the test at
    // the end.
    modal.antwort = rt::vbNo;
    // The project dialog gets the sample's name typed in and its button clicked; the annual course
    // dialog is closed with OK.
    modal.fenster = [&](ui::Form& f) {
        if (auto* d = dynamic_cast<project::ProjLaden*>(&f)) {
            testing_ui::TypeInto(d->ProNam, b.datei);
            testing_ui::ClickOn(d->Command3D1_l);
        }
        if (auto* j = dynamic_cast<climate::JahresGang*>(&f)) testing_ui::ClickOn(j->OKbutt_l);
    };
    inputform::Projektdaten form;
    form.Load();
    form.Show();
    // Runs the form's project load action; the project dialog it shows is handled by the callback
    // above.
    form.ProjLad.Action()->trigger();
    // Asserted, not expected: with the wrong plant type the figures below would be compared
    // against the wrong reference.
    ASSERT_EQ(form.Rechart_combo.Text(), b.Rechart_combo);
    // Opening marks the input as changed; the calculation must reset the flag to 0.
    EXPECT_EQ(form.Rechnung.Eingabe_geaendert, 1);

    testing_ui::ClickOn(form.Rechbutt_l);
    const std::map<std::string, std::string> soll = Bericht(b.referenz);
    EXPECT_EQ(form.LeistZ.Caption(), soll.at("LeistZ"));
    EXPECT_EQ(form.kWstunden.Text(), soll.at("kWstunden"));
    EXPECT_EQ(form.MEPS_OK_Label.Caption(), soll.at("Urteil"));
    // The temperature range text is compared only when the program runs in German.
    if (std::string(b.sprache) == "GER") {
        EXPECT_EQ(form.Tempbereich.Text(), soll.at("Tempbereich"));
    }
    EXPECT_EQ(form.Rechnung.Eingabe_geaendert, 0);
    EXPECT_TRUE(form.RechPN2.Visible());
    // Each message box recorded during the open or the calculation fails the test with its prompt.
    for (const rt::MsgBoxRequest& box : modal.boxen) ADD_FAILURE() << box.prompt;
    form.Hide();
}

// Each of the six sample files opened once in German and once in English; a German and an English
// file of the same plant share one reference, and the expected plant-type text follows the
// language the program runs in.
INSTANTIATE_TEST_SUITE_P(
    Data, SampleProjectTest,
    ::testing::Values(
        Beispiel{"GER", "Beispiel Propan Gewerbekaelte.prj", "propane_air_cooled",
                 "Gewerbekälteanlagen Normalkühlung (DX)"},
        Beispiel{"GER", "Beispiel Ammoniak Sole Prozesskaelte.prj", "ammonia_brine",
                 "Kaltwassersätze Prozesskühlung (Sole)"},
        Beispiel{"GER", "Beispiel CO2 transkritisch Parallelverdichtung.prj", "co2_transcritical",
                 "Gewerbekälteanlagen Normalkühlung (DX)"},
        Beispiel{"ENG", "Sample propane commercial refrigeration.prj", "propane_air_cooled",
                 "Commercial plants medium temperature (DX)"},
        Beispiel{"ENG", "Sample ammonia brine process cooling.prj", "ammonia_brine",
                 "Chillers process cooling (brine)"},
        Beispiel{"ENG", "Sample CO2 transcritical parallel compression.prj", "co2_transcritical",
                 "Commercial plants medium temperature (DX)"},
        Beispiel{"GER", "Sample propane commercial refrigeration.prj", "propane_air_cooled",
                 "Gewerbekälteanlagen Normalkühlung (DX)"},
        Beispiel{"GER", "Sample ammonia brine process cooling.prj", "ammonia_brine",
                 "Kaltwassersätze Prozesskühlung (Sole)"},
        Beispiel{"GER", "Sample CO2 transcritical parallel compression.prj", "co2_transcritical",
                 "Gewerbekälteanlagen Normalkühlung (DX)"},
        Beispiel{"ENG", "Beispiel Propan Gewerbekaelte.prj", "propane_air_cooled",
                 "Commercial plants medium temperature (DX)"},
        Beispiel{"ENG", "Beispiel Ammoniak Sole Prozesskaelte.prj", "ammonia_brine", "Chillers process cooling (brine)"},
        Beispiel{"ENG", "Beispiel CO2 transkritisch Parallelverdichtung.prj", "co2_transcritical",
                 "Commercial plants medium temperature (DX)"}),
    [](const ::testing::TestParamInfo<Beispiel>& info) {
        const std::string datei = info.param.datei;
        // Language, reference and the file name's first word, e.g.
        // GER_propane_air_cooled_Beispiel; the first word keeps the German and English files of
        // one plant apart.
        return std::string(info.param.sprache) + "_" + info.param.referenz + "_" + datei.substr(0, datei.find(' '));
    });

// The items of a project file by their number (the head line is item 0), without their quotes.
std::vector<std::string> Items(const std::string& pfad) {
    std::vector<std::string> items;
    std::istringstream zeilen(testing_files::ReadBytes(pfad));
    for (std::string zeile; std::getline(zeilen, zeile);) {
        // Drops the carriage return of a CRLF line so the quote check sees the closing quote.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        // Only a value quoted at both ends is unquoted; plain numbers stay as they are.
        if (zeile.size() >= 2 && zeile.front() == '"' && zeile.back() == '"') zeile = zeile.substr(1, zeile.size() - 2);
        items.push_back(zeile);
    }
    return items;
}

// Each shipped sample reads back with the numbers it holds, opened in its own language. An English sample holds its
// numbers as the program writes them in English: the form shows no German decimal comma (not "Energy price ,25"),
// and saved again by the program the file holds the same number items.
class SampleNumbersTest : public ::testing::TestWithParam<Beispiel> {};

TEST_P(SampleNumbersTest, ReadsBackWithTheNumbersOfItsLanguage) {
    const Beispiel& b = GetParam();
    const bool englisch = std::string(b.sprache) == "ENG";
    testing_files::TempDataFolder daten;
    Neu_beginnen(b.sprache);
    ModalRecorder modal;
    inputform::Projektdaten form;
    form.Load();
    ASSERT_TRUE(Oeffnen(form, daten / b.datei));
    const std::vector<std::string> geliefert = Items(daten / b.datei);
    const plant::Anlage a = form.Anlage_lesen();
    int zahlen = 0;
    for (const plant::Feld& feld : plant::Felder()) {
        // Only number fields the file reaches are compared; an item past the file's last line has
        // nothing to compare against.
        if (feld.art != plant::Art::Zahl || feld.item >= static_cast<int>(geliefert.size())) continue;
        const std::string text = plant::Text(a, feld, shell::texte);
        // Compared as numbers, so the form's text and the file's item may differ in writing yet
        // hold the same value.
        EXPECT_EQ(rt::NumberOf(text), rt::NumberOf(geliefert[feld.item])) << feld.name << " \"" << text << "\"";
        if (englisch) {
            EXPECT_EQ(text.find(','), std::string::npos) << feld.name << " \"" << text << "\"";
        }
        // Counts texts with a decimal point or comma; at least two are required so the check
        // covers numbers with decimals, not only whole ones.
        zahlen += text.find_first_of(".,") != std::string::npos;
    }
    EXPECT_GE(zahlen, 2) << "numbers with decimals";

    if (englisch) {
        // Speichern saves under this file name, so the copy lands next to the sample in the
        // temporary folder.
        project::projekt.Proj_Datei = "gespeichert.prj";
        ASSERT_TRUE(Speichern(form, shell::prog.Prog_Mode, daten.path()));
        const std::vector<std::string> gespeichert = Items(daten / "gespeichert.prj");
        for (const plant::Feld& feld : plant::Felder()) {
            if (feld.art == plant::Art::Zahl && feld.item < static_cast<int>(geliefert.size())) {
                // The raw items must match text for text for every number field the sample holds.
                EXPECT_EQ(gespeichert.at(feld.item), geliefert[feld.item]) << feld.name;
            }
        }
    }
    for (const rt::MsgBoxRequest& box : modal.boxen) ADD_FAILURE() << box.prompt;
}

INSTANTIATE_TEST_SUITE_P(
    Data, SampleNumbersTest,
    ::testing::Values(Beispiel{"GER", "Beispiel Propan Gewerbekaelte.prj", "", ""},
                      Beispiel{"GER", "Beispiel Ammoniak Sole Prozesskaelte.prj", "", ""},
                      Beispiel{"GER", "Beispiel CO2 transkritisch Parallelverdichtung.prj", "", ""},
                      Beispiel{"ENG", "Sample propane commercial refrigeration.prj", "", ""},
                      Beispiel{"ENG", "Sample ammonia brine process cooling.prj", "", ""},
                      Beispiel{"ENG", "Sample CO2 transcritical parallel compression.prj", "", ""}),
    [](const ::testing::TestParamInfo<Beispiel>& info) {
        const std::string datei = info.param.datei;
        // The word between the first and second space: "Beispiel Propan Gewerbekaelte.prj" has
        // spaces at 8 and 15, so substr(9, 15 - 8 - 1) gives "Propan", and names such as
        // GER_Propan and ENG_propane stay unique.
        return std::string(info.param.sprache) + "_" + datei.substr(datei.find(' ') + 1, datei.find(' ', datei.find(' ') + 1) - datei.find(' ') - 1);
    });

}  // namespace
}  // namespace project_test
