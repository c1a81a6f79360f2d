// The city climate editor in a copy of the shipped data folder: an edited city saved by O.K., a new
// country with its first city saved without closing, scrolling by keys, cancel writing nothing, records
// behind a blank one kept, and the questions before rows or edits would be dropped.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "climate/climate_state.h"
#include "climate/forms/city_climate_editor.h"
#include "climate_window_fixture.h"
#include "platform/runtime/msgbox.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"

namespace climate {

using shell::prog;
using shell::texte;

namespace {

// Wraps text in double quotes, the form every item takes on its own line in the data files that
// Zeilen reads back; for example 33 becomes "33".
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Searches column 1 from row 1, passing over the header row 0, and returns the first row whose
// text equals the name exactly, or -1 when none does, which the callers' ASSERT_GT catches.
int Zeile_von(const ui::FlexGrid& gitter, const std::string& name) {
    for (int r = 1; r < gitter.Rows(); ++r)
        if (gitter.TextMatrix(r, 1) == name) return r;
    return -1;
}

// Clicks a cell and types over its text in the editor that opens on it.
void Eintippen(ui::FlexGrid& gitter, ui::TextBox& editor, int row, int col, const QString& text) {
    gitter.SetRow(row);
    gitter.SetCol(col);
    gitter.Click();
    // ASSERT_TRUE returns from this helper on failure, so nothing is typed into a hidden editor.
    ASSERT_TRUE(editor.Visible());
    editor.SetSelStart(0);
    // Selecting the whole text before Delete makes the typed text replace the cell's old value
    // instead of being added to it.
    editor.SetSelLength(static_cast<int>(editor.Text().size()));
    QTest::keyClick(editor.Widget(), Qt::Key_Delete);
    QTest::keyClicks(editor.Widget(), text);
}

using CityClimateEditorTest = KlimaFensterTest;

TEST_F(CityClimateEditorTest, OkSavesAnEditedCityOfTheProjectsCountry) {
    klima.Country_Name = "Germany";
    fenster = [&](ui::Form& f) {
        auto& ec = dynamic_cast<editcity&>(f);
        EXPECT_EQ(ec.Caption(), texte.AirCoCap_86 + " " + texte.Bearbeiten_Cap);
        EXPECT_EQ(ec.CountrySp.TextMatrix(1, 1), "Germany");
        // The current row of the country grid is checked against 138, the number of lines the
        // shipped COUNTRY.DAT holds in the next test.
        EXPECT_EQ(ec.CountrySp.Row(), 138);
        EXPECT_EQ(ec.Spread1.TextMatrix(0, 9), "Höhe über NN /[m]");
        const int r = Zeile_von(ec.Spread1, "Eschborn");
        ASSERT_GT(r, 0);
        EXPECT_EQ(ec.Spread1.TextMatrix(r, 2), "32");
        // Column 0 numbers the rows, so the row after the found one carries its own index.
        EXPECT_EQ(ec.Spread1.TextMatrix(r + 1, 0), std::to_string(r + 1));
        Eintippen(ec.Spread1, ec.Spread1Text, r, 2, "33");
        // Return commits the typed value to the cell and hides the editor, as the next two checks
        // show.
        QTest::keyClick(ec.Spread1Text.Widget(), Qt::Key_Return);
        EXPECT_FALSE(ec.Spread1Text.Visible());
        EXPECT_EQ(ec.Spread1.TextMatrix(r, 2), "33");
        Bild_speichern(ec, "city_climate_editor.png");
        ec.OKbutt_l.Click();
    };
    KlimaEditorForm()->Show(ui::vbModal);

    // After O.K. the form is unloaded, Sub_Form_shown is 3 and the country name has been padded
    // with underscores to eight characters.
    EXPECT_FALSE(KlimaEditorForm().Loaded());
    EXPECT_EQ(prog.Sub_Form_shown, 3);
    EXPECT_EQ(klima.Country_Name, "Germany_");
    const auto staedte = Zeilen("AC_CITY.DAT");
    // 500 lines are 50 records of ten items, which is the file's fixed size even when few cities
    // are filled in.
    ASSERT_EQ(staedte.size(), 500u);
    const auto eschborn = std::find(staedte.begin(), staedte.end(), Quoted("Eschborn"));
    ASSERT_NE(eschborn, staedte.end());
    // The city name is the record's first item, so the second item lies one line after it and the
    // tenth lies nine lines after it.
    EXPECT_EQ(*(eschborn + 1), Quoted("33"));
    EXPECT_EQ(*(eschborn + 9), Quoted("50.14"));
    // Only the city file changed; COUNTRY.DAT stays byte for byte the shipped one.
    EXPECT_EQ(testing_files::ReadBytes(folder / "COUNTRY.DAT"),
              testing_files::ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/COUNTRY.DAT"));
}

TEST_F(CityClimateEditorTest, ANewCountryAndItsFirstCitySaveWithoutClosing) {
    bool offen = false;
    fenster = [&](ui::Form& f) {
        auto& ec = dynamic_cast<editcity&>(f);
        Eintippen(ec.CountrySp, ec.CountrySpText, 31, 1, "Chile");
        QTest::keyClick(ec.CountrySpText.Widget(), Qt::Key_Return);
        // Loading the typed country pads its name to eight characters and shows an empty grid: a
        // header row and 50 record rows.
        ec.Command3D1_l.Click();
        EXPECT_EQ(klima.Country_Name, "Chile___");
        EXPECT_EQ(ec.Spread1.Rows(), 51);
        EXPECT_EQ(ec.Spread1.TextMatrix(1, 1), "");

        Eintippen(ec.Spread1, ec.Spread1Text, 1, 1, "Santiago");
        QTest::keyClick(ec.Spread1Text.Widget(), Qt::Key_Right);  // the editor steps to the next column
        QTest::keyClick(ec.Spread1Text.Widget(), Qt::Key_Backspace);
        QTest::keyClicks(ec.Spread1Text.Widget(), "30");
        QTest::keyClick(ec.Spread1Text.Widget(), Qt::Key_Return);
        // SPS_Sich writes both files but leaves the form loaded, which offen records before the
        // cancel button closes it.
        ec.SPS_Sich.Click();
        offen = ec.Loaded();
        ec.abbutt_l.Click();
    };
    KlimaEditorForm()->Show(ui::vbModal);

    EXPECT_TRUE(offen);
    EXPECT_EQ(prog.Sub_Form_shown, 0);
    const auto staedte = Zeilen("Chile___.DAT");
    ASSERT_EQ(staedte.size(), 500u);
    EXPECT_EQ(staedte[0], Quoted("Santiago"));
    EXPECT_EQ(staedte[1], Quoted("30"));
    EXPECT_EQ(staedte[10], Quoted(""));
    const auto laender = Zeilen("COUNTRY.DAT");
    // The country count stays at 138 because Chile overwrote row 31 rather than adding a row.
    ASSERT_EQ(laender.size(), 138u);
    EXPECT_EQ(laender[30], Quoted("Chile"));
    EXPECT_EQ(laender[0], Quoted("Germany"));
}

TEST_F(CityClimateEditorTest, KeysScrollByARowAndCancelWritesNothing) {
    klima.Country_Name = "Germany";
    // The modal hook gives this answer to the one question asked, whether the typed city is saved
    // before closing.
    antwort = rt::vbNo;  // asked whether to save the typed city before closing: no
    fenster = [&](ui::Form& f) {
        auto& ec = dynamic_cast<editcity&>(f);
        ec.CountrySp.SetRow(5);
        ec.CountrySp.Click();
        EXPECT_TRUE(ec.CountrySpText.Visible());
        // Down while the editor is open scrolls by one row, moves the current row to the new top
        // and hides the editor.
        QTest::keyClick(ec.CountrySp.Widget(), Qt::Key_Down);
        EXPECT_EQ(ec.CountrySp.TopRow(), 2);
        EXPECT_EQ(ec.CountrySp.Row(), 2);  // the first row in view becomes current
        EXPECT_FALSE(ec.CountrySpText.Visible());
        QTest::keyClick(ec.CountrySp.Widget(), Qt::Key_Up);
        QTest::keyClick(ec.CountrySp.Widget(), Qt::Key_Up);
        EXPECT_EQ(ec.CountrySp.TopRow(), 1);

        // A double click in the country editor loads that country's cities: none for Austria.
        Eintippen(ec.CountrySp, ec.CountrySpText, 2, 1, "Austria");
        ec.CountrySpText.DblClick();
        EXPECT_EQ(klima.Country_Name, "Austria_");
        EXPECT_EQ(ec.Spread1.TextMatrix(1, 1), "");
        // SetTextMatrix changes the cell without the editor, yet closing still sees an unsaved
        // edit and asks about it.
        ec.Spread1.SetTextMatrix(1, 1, "Wien");
        ec.abbutt.Click();
    };
    KlimaEditorForm()->Show(ui::vbModal);

    EXPECT_EQ(klima.Country_Name, "Austria_");
    // Answering no leaves no Austria_.DAT file and COUNTRY.DAT unchanged.
    EXPECT_FALSE(testing_files::Exists(folder / "Austria_.DAT"));
    EXPECT_EQ(testing_files::ReadBytes(folder / "COUNTRY.DAT"),
              testing_files::ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/COUNTRY.DAT"));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].prompt, texte.Hinweis_Cap[60]);
}

// A city file of the records named, ten items each; "" is a blank record.
std::string Staedte(const std::vector<std::string>& namen) {
    std::string datei;
    for (const std::string& name : namen) {
        datei += Quoted(name) + "\r\n";
        // A blank record gets ten blank items; any other record gets its name followed by the
        // numbers 2 to 10. For example, {"A"} gives "A", "2", …, "10", each on its own CR LF line.
        for (int i = 2; i <= 10; ++i) datei += Quoted(name.empty() ? "" : std::to_string(i)) + "\r\n";
    }
    return datei;
}

TEST_F(CityClimateEditorTest, RecordsBehindABlankRecordAreKeptBySaving) {
    testing_files::WriteBytes(folder / "Chile___.DAT", Staedte({"Valparaiso", "Arica", "", "Santiago"}));
    klima.Country_Name = "Chile";
    fenster = [&](ui::Form& f) {
        auto& ec = dynamic_cast<editcity&>(f);
        // The grid lists the records sorted by name. Santiago, which stands behind the blank
        // record in the file, is not among the first three rows.
        EXPECT_EQ(ec.Spread1.TextMatrix(1, 1), "Arica");
        EXPECT_EQ(ec.Spread1.TextMatrix(2, 1), "Valparaiso");
        EXPECT_EQ(ec.Spread1.TextMatrix(3, 1), "");
        Eintippen(ec.Spread1, ec.Spread1Text, 1, 2, "31");
        QTest::keyClick(ec.Spread1Text.Widget(), Qt::Key_Return);
        ec.OKbutt.Click();
    };
    KlimaEditorForm()->Show(ui::vbModal);
    const auto zeilen = Zeilen("Chile___.DAT");
    ASSERT_EQ(zeilen.size(), 500u);
    EXPECT_EQ(zeilen[0], Quoted("Arica"));
    EXPECT_EQ(zeilen[1], Quoted("31"));
    EXPECT_EQ(zeilen[10], Quoted("Valparaiso"));
    // After saving, the sorted records come first and the blank record is third. Santiago is still
    // the fourth record, with its other items intact, and no question is asked.
    EXPECT_EQ(zeilen[20], Quoted(""));
    EXPECT_EQ(zeilen[30], Quoted("Santiago"));
    EXPECT_EQ(zeilen[31], Quoted("2"));
    EXPECT_TRUE(boxen.empty());
}

TEST_F(CityClimateEditorTest, RowsBeyondFiftyAndUnsavedEditsAreNotDroppedWithoutAsking) {
    std::vector<std::string> namen;
    // 49 records, Ort 101 to Ort 149, fill rows 1 to 49, so row 50 still fits into the file and
    // row 51 does not.
    for (int i = 1; i <= 49; ++i) namen.push_back("Ort " + std::to_string(100 + i));
    testing_files::WriteBytes(folder / "Chile___.DAT", Staedte(namen));
    const std::string vorher = testing_files::ReadBytes(folder / "Chile___.DAT");
    klima.Country_Name = "Chile";
    fenster = [&](ui::Form& f) {
        auto& ec = dynamic_cast<editcity&>(f);
        ec.Spread1.SetTextMatrix(50, 1, "Ort 150");
        ec.Spread1.SetTextMatrix(51, 1, "Ort 151");
        // Loading another country's cities asks first; cancelling keeps the edits.
        antwort = rt::vbCancel;
        // Choosing another country and loading it would drop the typed rows, so a question comes
        // first; cancel keeps both the country and the rows.
        ec.CountrySp.SetRow(2);
        ec.Command3D1_l.Click();
        EXPECT_EQ(klima.Country_Name, "Chile___");
        EXPECT_EQ(ec.Spread1.TextMatrix(51, 1), "Ort 151");
        // Saving warns that row 51 has no place in the file; cancelling that writes nothing.
        ec.SPS_Sich.Click();
        EXPECT_EQ(testing_files::ReadBytes(folder / "Chile___.DAT"), vorher);
        // Confirmed, the first 50 are written; nothing is left to ask about when closing.
        antwort = rt::vbOK;
        ec.OKbutt_l.Click();
        EXPECT_FALSE(ec.Loaded());
    };
    KlimaEditorForm()->Show(ui::vbModal);
    // Three boxes were shown: the question on loading, and the warning naming Ort 151 once for the
    // cancelled save and once for the confirmed one.
    ASSERT_EQ(boxen.size(), 3u);
    EXPECT_EQ(boxen[0].prompt, texte.Hinweis_Cap[60]);
    EXPECT_EQ(boxen[1].prompt, texte.Staedte_zuviel_Cap + "\r\n\r\nOrt 151");
    EXPECT_EQ(boxen[2].prompt, boxen[1].prompt);
    const auto zeilen = Zeilen("Chile___.DAT");
    ASSERT_EQ(zeilen.size(), 500u);
    EXPECT_EQ(zeilen[490], Quoted("Ort 150"));
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), Quoted("Ort 151")), 0);
}

}  // namespace

}  // namespace climate
