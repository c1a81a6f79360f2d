/*
 * Tests the city and country files behind KlimaEditorModell. Staedte_lesen loads the country's
 * city file into Spread1, sorted by name, with 50 blank rows added, and Staedte_schreib writes the
 * grid back; Laender_lesen and Laender_schreib do the same for the 138 entries of COUNTRY.DAT.
 * Further tests cover missing files, read-only files and a country name that would leave the data
 * folder.
 */
#include "climate/city_climate_files.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "climate_files_support.h"
#include "message_recorder.h"
#include "platform/files/file_io.h"

namespace climate {

namespace {

using climate_test::CityFile;
using climate_test::Lines;
using testing_files::TempFolder;

// A ten-item record: name, temperatures and other values, with the latitude "50.14" last.
Klima_Satz City(const std::string& name) { return {name, "32", "40", "12", "35", "33", "-12", "-16", "140", "50.14"}; }

class CityClimateFiles : public ::testing::Test {
protected:
    void SetUp() override { climate_test::ResetClimate(); }
    TempFolder folder;
    KlimaEditorModell editor;
};

TEST_F(CityClimateFiles, ReadingStopsAtTheFirstBlankRecordAndSortsByName) {
    klima.Country_Name = "France";
    Klima_Satz nameless = City("");
    nameless[rF_Sommer_1] = "";  // blank name but a summer temperature: listed, does not stop the reading
    testing_files::WriteBytes(folder / "France__.DAT",
                              climate_test::CityFile({City("Paris"), nameless, City("Lyon"), City("Brest"),
                                                      Klima_Satz{}, City("Nice")}));
    Staedte_lesen(editor);
    // France is padded to eight characters, which is why the file is France__.DAT.
    EXPECT_EQ(klima.Country_Name, "France__");
    // Header row, the four records before the blank one (Nice is never read), and 50 blank rows.
    ASSERT_EQ(editor.Spread1.Rows(), 1 + 4 + 50);
    const char* order[] = {"", "Brest", "Lyon", "Paris"};
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(editor.Spread1.TextMatrix(r, 1), order[r - 1]);
    // Brest is row 2; record items 0 to 9 sit in columns 1 to 10, so column 10 holds the latitude.
    EXPECT_EQ(editor.Spread1.TextMatrix(2, 10), "50.14");
    EXPECT_EQ(editor.Spread1.TextMatrix(5, 1), "");
    // Column 0 numbers every row, the blank ones included.
    EXPECT_EQ(editor.Spread1.TextMatrix(5, 0), "5");
    EXPECT_EQ(editor.Spread1.TextMatrix(54, 0), "54");
}

TEST_F(CityClimateFiles, SavingWritesFiftyRecordsInGridOrder) {
    std::vector<Klima_Satz> cities;
    // The cities go in reversed (City 150 first) so the sort decides the written order.
    for (int i = 50; i >= 1; --i) cities.push_back(City("City " + std::to_string(100 + i)));
    cities[0][Breite] = "S33.9";
    testing_files::WriteBytes(folder / "AC_CITY.DAT", CityFile(cities));
    Staedte_lesen(editor);
    ASSERT_EQ(editor.Spread1.Rows(), 101);
    // Row 51 is outside the 50 written records, so this text must not reach the file.
    editor.Spread1.SetTextMatrix(51, 1, "below row 50");
    Staedte_schreib(editor);
    const auto lines = Lines(folder / "AC_CITY.DAT");
    ASSERT_EQ(lines.size(), 500u);
    EXPECT_EQ(lines[0], "\"City 101\"");
    EXPECT_EQ(lines[490], "\"City 150\"");
    EXPECT_EQ(lines[499], "\"S33.9\"");
    // With no country set, AC_CITY.DAT is the file used, and the name stays empty.
    EXPECT_EQ(klima.Country_Name, "");
}

TEST_F(CityClimateFiles, MissingFilesReadAsEmpty) {
    Staedte_lesen(editor);
    EXPECT_EQ(editor.Spread1.Rows(), 51);
    Laender_lesen(editor);
    for (int i = 1; i <= 138; ++i) {
        EXPECT_EQ(editor.CountrySp.TextMatrix(i, 0), std::to_string(i));
        EXPECT_EQ(editor.CountrySp.TextMatrix(i, 1), "");
    }
    // After reading, the country grid's cursor rests on the last entry, row 138, column 1.
    EXPECT_EQ(editor.CountrySp.Row, 138);
    EXPECT_EQ(editor.CountrySp.Col, 1);
}

TEST_F(CityClimateFiles, CountryListRoundTripsAllEntries) {
    editor.CountrySp.SetTextMatrix(1, 1, "Germany");
    editor.CountrySp.SetTextMatrix(3, 1, "Österreich");
    Laender_schreib(editor);
    const auto lines = Lines(folder / "COUNTRY.DAT");
    ASSERT_EQ(lines.size(), 138u);
    // Entries left unset are still written, as empty quoted lines.
    EXPECT_EQ(lines[1], "\"\"");
    KlimaEditorModell reread;
    Laender_lesen(reread);
    EXPECT_EQ(reread.CountrySp.TextMatrix(1, 1), "Germany");
    EXPECT_EQ(reread.CountrySp.TextMatrix(3, 1), "Österreich");
}

TEST_F(CityClimateFiles, FilesThatCannotBeWrittenStayAndAreReported) {
    klima.Country_Name = "France__";
    testing_files::WriteBytes(folder / "COUNTRY.DAT", "\"old\"\r\n");
    testing_files::WriteBytes(folder / "France__.DAT", "\"old\"\r\n");
    testing_files::MakeReadOnly(folder / "COUNTRY.DAT");
    testing_files::MakeReadOnly(folder / "France__.DAT");
    editor.CountrySp.SetTextMatrix(1, 1, "France");
    editor.Spread1.SetTextMatrix(1, 1, "Paris");
    // One message per refused file, in call order, and the old contents stay in place.
    MessageRecorder meldungen;
    Staedte_schreib(editor);
    Laender_schreib(editor);
    EXPECT_EQ(testing_files::ReadBytes(folder / "COUNTRY.DAT"), "\"old\"\r\n");
    EXPECT_EQ(testing_files::ReadBytes(folder / "France__.DAT"), "\"old\"\r\n");
    const std::string grund = "\r\n\r\nWendrasol may not write it (permission denied). Check the access rights of the file "
                              "and its folder, or have your system administrator check them.";
    EXPECT_EQ(meldungen.texts,
              (std::vector<std::string>{"The file could not be saved:\r\n" + folder / "France__.DAT" + grund,
                                        "The file could not be saved:\r\n" + folder / "COUNTRY.DAT" + grund}));
}

TEST_F(CityClimateFiles, CountryNameCannotReachOutsideTheDataFolder) {
    const std::string data = folder / "data";
    std::filesystem::create_directory(data);
    std::filesystem::current_path(data);
    files::fileHelpers.Data_Folder = data;
    testing_files::WriteBytes(folder / "AC_CI.DAT", CityFile({City("Outside")}));

    // This name points one folder above the data folder: reading finds nothing, writing leaves the
    // outside file unchanged and nothing is created in the data folder.
    klima.Country_Name = "../AC_CI";
    Staedte_lesen(editor);
    EXPECT_EQ(editor.Spread1.Rows(), 51);
    editor.Spread1.SetTextMatrix(1, 1, "Written");
    Staedte_schreib(editor);
    EXPECT_EQ(Lines(folder / "AC_CI.DAT")[0], "\"Outside\"");
    EXPECT_EQ(testing_files::Listing(data), "");
}

}  // namespace

}  // namespace climate
