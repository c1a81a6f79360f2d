// The first settings file: the shipped settings as one line of 24 items, item 2 the install folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/runtime/cp1252.h"
#include "setup/first_settings.h"
#include "temp_folder.h"

namespace setup {

namespace {

using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

struct FirstSettingsTest : ::testing::Test {
    FirstSettingsTest() {
        std::filesystem::create_directory(setup);
        std::filesystem::create_directory(ziel);
    }
    testing_files::TempFolder folder;
    std::string setup = folder / "setup";
    std::string ziel = folder / "install";
};

TEST_F(FirstSettingsTest, TheShippedSettingsBecomeOneLineOf24Items) {
    std::filesystem::copy_file(std::string(WENDRASOL_DATA_DIR) + "/kparam.dat", setup + "/kparam.dat");
    Erste_Einstellungen(setup, ziel);
    EXPECT_EQ(ReadBytes(ziel + "/kparam.dat"), "\"\",\"" + ziel +
                                                   "\",\"\",\"GER\",\"EUR\",\"Arial\",\"\",0,\"\",\"\",\"\",0,"
                                                   "\"C:\\\",0,0,35,\" 2.5\",\"\",\"\",0,\"\",1,\"\",\" 1\"\r\n");
}

TEST_F(FirstSettingsTest, AShortFileTakesTheValuesOfMissingItems) {
    WriteBytes(setup + "/KPARAM.DAT", rt::Utf8ToAnsi("\"x\",\"C:\\old\",\"\",\"ENG\",\"CHF\",\"Verdana\",\"Büro Nord\",3\r\n"));
    Erste_Einstellungen(setup, ziel);
    EXPECT_EQ(rt::AnsiToUtf8(ReadBytes(ziel + "/kparam.dat")),
              "\"x\",\"" + ziel +
                  "\",\"\",\"ENG\",\"CHF\",\"Verdana\",\"Büro Nord\",3,\"\",\"\",\"\",0,\"\",0,0,35,\" 2.5\",\"\",\"\",0,"
                  "\"\",0,\"\",\" 1\"\r\n");
}

TEST_F(FirstSettingsTest, TheUsersSettingsStayAndNoSetupFileWritesNothing) {
    Erste_Einstellungen(setup, ziel);
    EXPECT_FALSE(Exists(ziel + "/kparam.dat"));

    WriteBytes(setup + "/kparam.dat", "\"\",\"\",\"\",\"ENG\"\r\n");
    WriteBytes(ziel + "/Kparam.dat", "user settings");
    Erste_Einstellungen(setup, ziel);
    EXPECT_EQ(ReadBytes(ziel + "/Kparam.dat"), "user settings");
    EXPECT_FALSE(Exists(ziel + "/kparam.dat"));
}

}  // namespace

}  // namespace setup
