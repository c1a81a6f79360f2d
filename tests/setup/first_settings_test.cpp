// The first settings file: the shipped settings as one line of 24 items, item 2 the install folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "file_dates.h"
#include "platform/runtime/cp1252.h"
#include "recording_display.h"
#include "setup/first_settings.h"
#include "temp_folder.h"

namespace setup {

namespace {

using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

// Erste_Einstellungen reads the settings file from the setup folder and writes kparam.dat into the
// install folder; both folders exist before each test.
struct FirstSettingsTest : ::testing::Test {
    FirstSettingsTest() {
        std::filesystem::create_directory(setup);
        std::filesystem::create_directory(ziel);
    }
    void Einstellungen_schreiben() { Erste_Einstellungen(lauf, anzeige); }
    testing_files::TempFolder folder;
    std::string setup = folder / "setup";
    std::string ziel = folder / "install";
    Installation lauf{setup, "", "", ziel, ziel};
    Aufzeichnung anzeige;
};

TEST_F(FirstSettingsTest, TheShippedSettingsBecomeOneLineOf24Items) {
    // WENDRASOL_DATA_DIR names the folder of the shipped data, so this test reads the real shipped
    // file.
    std::filesystem::copy_file(std::string(WENDRASOL_DATA_DIR) + "/kparam.dat", setup + "/kparam.dat");
    Einstellungen_schreiben();
    // Item 2 becomes the install folder, whatever the shipped file holds there, and the line ends
    // in CR LF.
    EXPECT_EQ(ReadBytes(ziel + "/kparam.dat"), "\"\",\"" + ziel +
                                                   "\",\"\",\"GER\",\"EUR\",\"Arial\",\"\",0,\"\",\"\",\"\",0,"
                                                   "\"C:\\\",0,0,35,\" 2.5\",\"\",\"\",0,\"\",1,\"\",\" 1\"\r\n");
}

TEST_F(FirstSettingsTest, AShortFileTakesTheValuesOfMissingItems) {
    // The name in capitals is still found. The text is stored as Windows-1252 and read back
    // through AnsiToUtf8, so "Büro Nord" must survive both conversions.
    WriteBytes(setup + "/KPARAM.DAT", rt::Utf8ToAnsi("\"x\",\"C:\\old\",\"\",\"ENG\",\"CHF\",\"Verdana\",\"Büro Nord\",3\r\n"));
    Einstellungen_schreiben();
    // Items 9 to 24 take fixed values that differ from the shipped file's: item 13 is "" and item
    // 22 is 0.
    EXPECT_EQ(rt::AnsiToUtf8(ReadBytes(ziel + "/kparam.dat")),
              "\"x\",\"" + ziel +
                  "\",\"\",\"ENG\",\"CHF\",\"Verdana\",\"Büro Nord\",3,\"\",\"\",\"\",0,\"\",0,0,35,\" 2.5\",\"\",\"\",0,"
                  "\"\",0,\"\",\" 1\"\r\n");
}

TEST_F(FirstSettingsTest, TheUsersSettingsStayAndNoSetupFileWritesNothing) {
    Einstellungen_schreiben();
    EXPECT_FALSE(Exists(ziel + "/kparam.dat"));

    WriteBytes(setup + "/kparam.dat", "\"\",\"\",\"\",\"ENG\"\r\n");
    // An installed file whose name differs only in case counts as the user's, so nothing is
    // written.
    WriteBytes(ziel + "/Kparam.dat", "user settings");
    Einstellungen_schreiben();
    EXPECT_EQ(ReadBytes(ziel + "/Kparam.dat"), "user settings");
    EXPECT_FALSE(Exists(ziel + "/kparam.dat"));

    // A link in its place counts as the user's file: nothing is written where it points.
    std::filesystem::remove(ziel + "/Kparam.dat");
    // The link's target does not exist, so writing through the link would create it.
    std::filesystem::create_symlink(folder / "elsewhere", ziel + "/kparam.dat");
    Einstellungen_schreiben();
    EXPECT_TRUE(Ist_Link(ziel + "/kparam.dat"));
    EXPECT_FALSE(Exists(folder / "elsewhere"));
    EXPECT_EQ(lauf.Fehler, 0);
}

}  // namespace

}  // namespace setup
