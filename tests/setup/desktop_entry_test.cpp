// Desktop entries of the installed program: their text, their escaping and the two places they go.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "recording_display.h"
#include "platform/files/file_queries.h"
#include "setup/desktop_entry.h"
#include "setup/installer_folders.h"
#include "temp_folder.h"

namespace setup {

namespace {

using testing_files::Exists;
using testing_files::ReadBytes;

TEST(DesktopEntry, StartsTheProgramInTheInstallFolder) {
    EXPECT_EQ(Desktop_Eintrag("/opt/DOVO-Ostrevel/Wendrasol", "DOVO-Wendrasol", "DOVO-Wendrasol", "/opt/DOVO-Ostrevel"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=DOVO-Wendrasol\n"
              "Comment=DOVO-Wendrasol\n"
              "Exec=\"/opt/DOVO-Ostrevel/Wendrasol\"\n"
              "Path=/opt/DOVO-Ostrevel\n"
              "Terminal=false\n");
}

TEST(DesktopEntry, AFolderNameCannotAddLinesOrChangeTheCommand) {
    const std::string ordner = "/home/u/A \"b\" $HOME `x` 100% \\ c\nExec=evil";
    const std::string text = Desktop_Eintrag(ordner + "/Wendrasol", "N", "", ordner);
    EXPECT_EQ(text,
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=N\n"
              "Exec=\"/home/u/A \\\\\"b\\\\\" \\\\$HOME \\\\`x\\\\` 100%% \\\\\\\\ c\\nExec=evil/Wendrasol\"\n"
              "Path=/home/u/A \"b\" $HOME `x` 100% \\\\ c\\nExec=evil\n"
              "Terminal=false\n");
}

TEST(DesktopEntry, MenuAndDesktopEntriesAreWrittenWhereTheirFoldersExist) {
    testing_files::TempFolder folder;
    const std::string menue = folder / "applications";
    std::filesystem::create_directory(menue);

    Aufzeichnung anzeige;
    Verknuepfungen_anlegen(folder / "inst", "DOVO-Wendrasol", "DOVO-Wendrasol.desktop", {menue, folder / "Desktop"},
                           anzeige);

    const std::string datei = menue + "/DOVO-Wendrasol.desktop";
    EXPECT_EQ(ReadBytes(datei), Desktop_Eintrag(folder / "inst/Wendrasol", "DOVO-Wendrasol", "DOVO-Wendrasol", folder / "inst"));
    struct stat st {};
    ASSERT_EQ(::stat(datei.c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR);
    EXPECT_FALSE(Exists(folder / "Desktop"));
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{" ", menue, " ", folder / "Desktop"}));
}

TEST(InstallerFolders, MenuProgramAndDocumentFoldersFollowTheUser) {
    setupZustand.Systemweit = true;
    EXPECT_EQ(GetSpecialFolder(kProgrammOrdner), "/opt");
    EXPECT_EQ(GetSpecialFolder(kMenueOrdner), "/usr/local/share/applications");
    setupZustand.Systemweit = false;
    EXPECT_EQ(GetSpecialFolder(kProgrammOrdner), files::Spezial_Ordner(28));
    EXPECT_EQ(GetSpecialFolder(kMenueOrdner), files::Spezial_Ordner(28) + "/applications");
    EXPECT_EQ(GetSpecialFolder(kDesktopOrdner), files::Spezial_Ordner(0));
    EXPECT_EQ(GetSpecialFolder(37), "");
    const std::string dokumente = files::Spezial_Ordner(5);
    EXPECT_EQ(Docu_Folder_find(1), dokumente);
    EXPECT_EQ(Docu_Folder_find(2), dokumente.substr(0, dokumente.size() - 10));
    EXPECT_EQ(Docu_Folder_find(3), "");
}

TEST(InstallerFolders, AFolderIsWritableThroughItsNearestExistingParent) {
    testing_files::TempFolder folder;
    EXPECT_TRUE(Ordner_beschreibbar(folder / "new/deeper"));
    EXPECT_FALSE(Ordner_beschreibbar(""));
    if (::geteuid() != 0) {
        EXPECT_FALSE(Ordner_beschreibbar("/proc/x"));
    }
}

}  // namespace

}  // namespace setup
