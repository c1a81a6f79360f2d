#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "environment_variable.h"
#include "platform/files/file_io.h"
#include "platform/files/file_queries.h"
#include "temp_folder.h"

namespace {

using testing_files::EnvironmentVariable;
using testing_files::Exists;
using testing_files::Listing;
using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::WriteBytes;

std::string FirstItem(int nr) {
    std::string item = "<none>";
    files::Input(nr, item);
    files::Close(nr);
    return item;
}

TEST(Names, ExistingFilesAreFoundWithoutRegardToCase) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "Sub/Deeper");
    WriteBytes(dir / "JG_Temp.dat", "\"course\"\r\n");
    WriteBytes(dir / "Sub/Deeper/R404A.DAT", "\"table\"\r\n");
    WriteBytes(dir / "Sub/\xC3\x84RGER.DAT", "\"umlaut\"\r\n");
    files::Open_Input("JG_TEMP.DAT", 1);
    EXPECT_EQ(FirstItem(1), "course");
    files::Open_Input("sub\\deeper\\r404a.dat", 1);  // stored paths use "\"
    EXPECT_EQ(FirstItem(1), "table");
    files::Open_Input(dir / "SUB/DEEPER/R404a.dat", 1);
    EXPECT_EQ(FirstItem(1), "table");
    files::Open_Input("sub/\xC3\xA4rger.dat", 1);
    EXPECT_EQ(FirstItem(1), "umlaut");
}

TEST(Names, WritingFindsTheExistingFileAndCreatesNewOnesAsNamed) {
    TempFolder dir;
    WriteBytes(dir / "ERGEN1.DAT", "old");
    files::Open_Output("ergEN1.DAT", 1);
    files::Write(1, {"new"});
    files::Open_Output("SubAct.dat", 2);
    files::CloseAll();
    EXPECT_EQ(Listing(dir.path()), "ERGEN1.DAT SubAct.dat");
    EXPECT_EQ(ReadBytes(dir / "ERGEN1.DAT"), "\"new\"\r\n");
}

TEST(Names, ANameWithASlashIsAPathFromTheCurrentFolder) {
    TempFolder data;
    WriteBytes(data / "kparam.dat", "\"data\"\r\n");
    TempFolder current;
    files::fileHelpers.Data_Folder = data.path();
    std::filesystem::create_directory(current / "p");
    WriteBytes(current / "p/kparam.dat", "\"relative\"\r\n");
    WriteBytes(current / "kparam.dat", "\"current\"\r\n");
    files::Open_Input("kparam.dat", 1);
    EXPECT_EQ(FirstItem(1), "current");  // sequential opens of bare names use the current folder
    files::Open_Input("p/kparam.dat", 1);
    EXPECT_EQ(FirstItem(1), "relative");
    files::Open_Input(data / "kparam.dat", 1);
    EXPECT_EQ(FirstItem(1), "data");
}

TEST(Names, SafeBareNames) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"R404A.DAT", true},  {"GERMANY_.DAT", true}, {"Caption.GER", true}, {"R 22", true},
        {"", false},          {"..\\kparam.dat", false}, {"../x", false},    {"a/b", false},
        {"a\\b", false},      {"C:x.dat", false},     {"c:", false},         {"..", false},
        {"/etc/passwd", false}, {std::string("R404A\0x.DAT", 11), false}, {"R404A\t.DAT", false},
        {"a\nb", false},       {"a\x7F", false},         {"K\u00e4lte.DAT", true},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(files::SafeBareName(name), safe) << name;
}

TEST(Names, NamesFromOutsideInputOpenOnlyInsideTheDataFolder) {
    TempFolder data;
    std::filesystem::create_directory(data / "inner");
    WriteBytes(data / "inner/secret.dat", "\"secret\"\r\n");
    WriteBytes(data / "R404A.DAT", "\"table\"\r\n");
    TempFolder current;
    files::fileHelpers.Data_Folder = data.path();
    WriteBytes(current / "R404A.DAT", "\"wrong folder\"\r\n");

    files::Open_Input_Data("r404a.dat", 1);
    EXPECT_EQ(FirstItem(1), "table");
    for (const std::string& name : std::vector<std::string>{"inner/secret.dat", "inner\\secret.dat", "..\\x", data / "R404A.DAT"}) {
        files::Open_Input_Data(name, 1);
        EXPECT_FALSE(files::IsOpen(1)) << name;
    }
    files::Open_Output_Data("../escape.dat", 2);
    EXPECT_FALSE(files::IsOpen(2));
    EXPECT_FALSE(files::LastWriteSucceeded());
    files::Open_Random_Data("inner/x", 3, 570);
    EXPECT_FALSE(files::IsOpen(3));
    files::Open_Output_Data("GERMANY_.DAT", 2);
    files::Open_Random_Data("KATxxxI.rdm", 3, 0);
    files::CloseAll();
    EXPECT_EQ(Listing(data.path()), "GERMANY_.DAT KATxxxI.rdm R404A.DAT inner");
    EXPECT_EQ(Listing(current.path()), "R404A.DAT");
}

TEST(FileQueries, LengthOfAFile) {
    TempFolder dir;
    WriteBytes("empty.dat", "");
    WriteBytes("Full.dat", "12345");
    EXPECT_EQ(files::Datei_Laenge("missing.dat"), -1);
    EXPECT_EQ(files::Datei_Laenge(""), -1);
    EXPECT_EQ(files::Datei_Laenge(dir.path()), -1);
    EXPECT_EQ(files::Datei_Laenge("empty.dat"), 0);
    EXPECT_EQ(files::Datei_Laenge(dir.path() + "\\FULL.DAT"), 5);
}

TEST(FileQueries, SpecialFoldersFromTheDesktopsUserFolders) {
    TempFolder home;
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::create_directory(home / ".config");
    WriteBytes(home / ".config/user-dirs.dirs", "# user dirs\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(files::Spezial_Ordner(40), home.path());
    EXPECT_EQ(files::Spezial_Ordner(5), home / "Dokumente");
    EXPECT_EQ(files::Spezial_Ordner(16), home / "Desktop");
    EXPECT_EQ(files::Spezial_Ordner(26), home / ".config");
    EXPECT_EQ(files::Spezial_Ordner(12345), "");
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST(FileQueries, TheUsersDataFolderLiesWhereTheUserSaysOrInTheUsersDataFolder) {
    EnvironmentVariable home("HOME", "/home/anna");
    {
        EnvironmentVariable eigen("WENDRASOL_HOME", "/srv/wendrasol/anna");
        EXPECT_EQ(files::Nutzer_Datenordner(), "/srv/wendrasol/anna");
    }
    EnvironmentVariable eigen("WENDRASOL_HOME", nullptr);
    {
        EnvironmentVariable xdg("XDG_DATA_HOME", "/home/anna/daten");
        EXPECT_EQ(files::Nutzer_Datenordner(), "/home/anna/daten/Wendrasol");
    }
    EnvironmentVariable xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(files::Nutzer_Datenordner(), "/home/anna/.local/share/Wendrasol");
}

}  // namespace
