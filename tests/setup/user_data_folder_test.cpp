// Each user's data folder of a system-wide installation: how every start brings it up to date with the
// shipped data without touching the user's own files.
#include <gtest/gtest.h>

#include <filesystem>

#include "file_dates.h"
#include "recording_display.h"
#include "setup/user_data_folder.h"
#include "temp_folder.h"

namespace setup {

namespace {

using testing_files::DamagedPropaneTable;
using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::ShippedBytes;
using testing_files::WriteBytes;

struct UserDataFolderTest : ::testing::Test {
    UserDataFolderTest() {
        // The install folder of a system-wide installation: the program beside the shipped data.
        std::filesystem::create_directory(installiert);
        Liefern("PROPAN.DAT", ShippedBytes("PROPAN.DAT"), 100);
        Liefern("Caption.GER", "captions", 100);
        Liefern("DrawCap.GER", "diagram captions", 100);
        Liefern("SPEZBK.DAT", "shipped parameters", 100);
        Liefern("kparam.dat", "\"\",\"/opt/DOVO-Ostrevel\",\"\",\"ENG\",\"EUR\",\"Arial\"\r\n", 100);
        Liefern("Katalg.lst", "\"KPALPHA\",\"A\"\r\n", 100);
        Liefern("KPALPHAN.RDM", "alpha n", 100);
        Liefern("KPALPHAI.RDM", "alpha i", 100);
        Liefern("Wendrasol", "program", 100);
    }
    void Liefern(const std::string& name, const std::string& inhalt, long datum) {
        WriteBytes(installiert + "/" + name, inhalt);
        Datum(installiert + "/" + name, datum);
    }
    testing_files::TempFolder folder;
    std::string installiert = folder / "opt";
    std::string ordner = folder / "home/.local/share/Wendrasol";
    Aufzeichnung anzeige;
};

TEST_F(UserDataFolderTest, TheFirstStartCopiesTheShippedDataAndWritesTheUsersSettings) {
    ASSERT_TRUE(Datenordner_abgleichen(installiert, ordner, anzeige));
    EXPECT_TRUE(anzeige.log.empty()) << testing::PrintToString(anzeige.log);
    for (const char* name : {"PROPAN.DAT", "Caption.GER", "DrawCap.GER", "SPEZBK.DAT", "KPALPHAN.RDM", "KPALPHAI.RDM"})
        EXPECT_EQ(ReadBytes(ordner + "/" + name), ReadBytes(installiert + "/" + name)) << name;
    EXPECT_EQ(ReadBytes(ordner + "/Katalg.lst"), "\"KPALPHA\",\"A\"\r\n");
    EXPECT_EQ(ReadBytes(ordner + "/kparam.dat").rfind("\"\",\"" + ordner + "\",\"\",\"ENG\",\"EUR\",\"Arial\"", 0), 0u);
    EXPECT_FALSE(Exists(ordner + "/Wendrasol"));
}

TEST_F(UserDataFolderTest, ALaterStartRefreshesNewerShippedDataAndDamagedTablesAndKeepsTheUsersFiles) {
    ASSERT_TRUE(Datenordner_abgleichen(installiert, ordner, anzeige));
    // A table damaged after the first start, so that its date is newer than the installation's.
    WriteBytes(ordner + "/PROPAN.DAT", DamagedPropaneTable());
    Datum(ordner + "/PROPAN.DAT", 300);
    WriteBytes(ordner + "/kparam.dat", "user settings");
    WriteBytes(ordner + "/SPEZBK.DAT", "user parameters");
    WriteBytes(ordner + "/DrawCap.GER", "captions edited by the user");
    Datum(ordner + "/DrawCap.GER", 150);
    WriteBytes(ordner + "/Anlage.prj", "project");
    // The administrator installs a newer version with a second catalogue.
    Liefern("Caption.GER", "newer captions", 200);
    Liefern("SPEZBK.DAT", "newer shipped parameters", 200);
    Liefern("Katalg.lst", "\"KPALPHA\",\"A\"\r\n\"KPBETA1\",\"B\"\r\n", 200);
    Liefern("KPBETA1N.RDM", "beta n", 200);
    Liefern("KPBETA1I.RDM", "beta i", 200);

    ASSERT_TRUE(Datenordner_abgleichen(installiert, ordner, anzeige));

    EXPECT_EQ(ReadBytes(ordner + "/Caption.GER"), "newer captions");
    EXPECT_EQ(ReadBytes(ordner + "/PROPAN.DAT"), ShippedBytes("PROPAN.DAT"));
    EXPECT_EQ(ReadBytes(ordner + "/kparam.dat"), "user settings");
    EXPECT_EQ(ReadBytes(ordner + "/SPEZBK.DAT"), "user parameters");
    EXPECT_EQ(ReadBytes(ordner + "/DrawCap.GER"), "captions edited by the user");
    EXPECT_EQ(ReadBytes(ordner + "/Anlage.prj"), "project");
    EXPECT_EQ(ReadBytes(ordner + "/Katalg.lst"), "\"KPALPHA\",\"A\"\r\n\"KPBETA1\",\"B\"\r\n");
    EXPECT_EQ(ReadBytes(ordner + "/KPBETA1I.RDM"), "beta i");
    EXPECT_TRUE(anzeige.log.empty()) << testing::PrintToString(anzeige.log);
}

TEST_F(UserDataFolderTest, AFolderThatCannotBeCreatedIsSaid) {
    WriteBytes(folder / "home", "a file where the home folder should be");
    EXPECT_FALSE(Datenordner_abgleichen(installiert, ordner, anzeige));
    EXPECT_EQ(anzeige.log, std::vector<std::string>{ordner + ":  Folder not created: Not a directory."});
}

}  // namespace

}  // namespace setup
