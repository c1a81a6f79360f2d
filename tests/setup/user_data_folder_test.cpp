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
        for (const char* name : {"Caption.GER", "DrawCap.GER", "qzsample.jpg"}) Liefern(name, ShippedBytes(name), 100);
        Liefern("Extra.GER", "extra texts", 100);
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
    for (const char* name :
         {"PROPAN.DAT", "Caption.GER", "DrawCap.GER", "Extra.GER", "SPEZBK.DAT", "KPALPHAN.RDM", "KPALPHAI.RDM"})
        EXPECT_EQ(ReadBytes(ordner + "/" + name), ReadBytes(installiert + "/" + name)) << name;
    EXPECT_EQ(ReadBytes(ordner + "/Katalg.lst"), "\"KPALPHA\",\"A\"\r\n");
    EXPECT_EQ(ReadBytes(ordner + "/kparam.dat").rfind("\"\",\"" + ordner + "\",\"\",\"ENG\",\"EUR\",\"Arial\"", 0), 0u);
    EXPECT_FALSE(Exists(ordner + "/Wendrasol"));
}

// A shipped file that differs from the installation's sound copy is refreshed whatever its date (a table, a list the
// user's copy of which was swapped around); a file that was not shipped only by a newer one; the user's files and logo
// stay; a damaged copy of the installation replaces no sound one.
TEST_F(UserDataFolderTest, ALaterStartRefreshesNewerShippedDataAndDamagedTablesAndKeepsTheUsersFiles) {
    ASSERT_TRUE(Datenordner_abgleichen(installiert, ordner, anzeige));
    // A table and a list damaged after the first start, so that their dates are newer than the installation's.
    WriteBytes(ordner + "/PROPAN.DAT", DamagedPropaneTable());
    Datum(ordner + "/PROPAN.DAT", 300);
    WriteBytes(ordner + "/DrawCap.GER", "captions edited by the user");
    Datum(ordner + "/DrawCap.GER", 300);
    WriteBytes(ordner + "/kparam.dat", "user settings");
    WriteBytes(ordner + "/SPEZBK.DAT", "user parameters");
    WriteBytes(ordner + "/qzsample.jpg", "the firm's logo");
    Datum(ordner + "/qzsample.jpg", 150);
    WriteBytes(ordner + "/Anlage.prj", "project");
    // The administrator installs a newer version with a second catalogue.
    Liefern("Extra.GER", "newer extra texts", 200);
    Liefern("qzsample.jpg", ShippedBytes("qzsample.jpg"), 200);
    Liefern("SPEZBK.DAT", "newer shipped parameters", 200);
    Liefern("Katalg.lst", "\"KPALPHA\",\"A\"\r\n\"KPBETA1\",\"B\"\r\n", 200);
    Liefern("KPBETA1N.RDM", "beta n", 200);
    Liefern("KPBETA1I.RDM", "beta i", 200);

    ASSERT_TRUE(Datenordner_abgleichen(installiert, ordner, anzeige));

    EXPECT_EQ(ReadBytes(ordner + "/Extra.GER"), "newer extra texts");
    EXPECT_EQ(ReadBytes(ordner + "/PROPAN.DAT"), ShippedBytes("PROPAN.DAT"));
    EXPECT_EQ(ReadBytes(ordner + "/DrawCap.GER"), ShippedBytes("DrawCap.GER"));
    EXPECT_EQ(ReadBytes(ordner + "/kparam.dat"), "user settings");
    EXPECT_EQ(ReadBytes(ordner + "/SPEZBK.DAT"), "user parameters");
    EXPECT_EQ(ReadBytes(ordner + "/qzsample.jpg"), "the firm's logo");
    EXPECT_EQ(ReadBytes(ordner + "/Anlage.prj"), "project");
    EXPECT_EQ(ReadBytes(ordner + "/Katalg.lst"), "\"KPALPHA\",\"A\"\r\n\"KPBETA1\",\"B\"\r\n");
    EXPECT_EQ(ReadBytes(ordner + "/KPBETA1I.RDM"), "beta i");
    EXPECT_TRUE(anzeige.log.empty()) << testing::PrintToString(anzeige.log);

    // The installation's list with two lines swapped and dated now: the user's sound copy stays, and the log names it.
    Liefern("TalvCap.GER", ShippedBytes("TalvCap.GER"), 100);
    ASSERT_TRUE(Datenordner_abgleichen(installiert, ordner, anzeige));
    Liefern("TalvCap.GER", testing_files::SwappedGermanList(), 400);
    ASSERT_TRUE(Datenordner_abgleichen(installiert, ordner, anzeige));
    EXPECT_EQ(ReadBytes(ordner + "/TalvCap.GER"), ShippedBytes("TalvCap.GER"));
    EXPECT_EQ(anzeige.log, std::vector<std::string>{installiert + "/TalvCap.GER:  File damaged (it differs from the one "
                                                                  "shipped); not copied."});
}

TEST_F(UserDataFolderTest, AFolderThatCannotBeCreatedIsSaid) {
    WriteBytes(folder / "home", "a file where the home folder should be");
    EXPECT_FALSE(Datenordner_abgleichen(installiert, ordner, anzeige));
    EXPECT_EQ(anzeige.log, std::vector<std::string>{ordner + ":  Folder not created: Not a directory."});
}

}  // namespace

}  // namespace setup
