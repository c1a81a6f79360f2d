// Desktop entries of the installed program: their text, their escaping and the places they go; and the
// folders the installer proposes and accepts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "file_dates.h"
#include "platform/files/file_queries.h"
#include "recording_display.h"
#include "setup/desktop_entry.h"
#include "setup/installer_folders.h"
#include "temp_folder.h"

namespace setup {

namespace {

using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

// Whether the freedesktop validator, where this machine has it, accepts the entry file.
::testing::AssertionResult Gueltig(const std::string& datei) {
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0) return ::testing::AssertionSuccess();
    const std::string befehl = "desktop-file-validate '" + datei + "' >/dev/null 2>&1";
    if (std::system(befehl.c_str()) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "desktop-file-validate rejects " << datei << ":\n" << ReadBytes(datei);
}

TEST(DesktopEntry, StartsTheProgramInTheInstallFolderWithIconAndCategory) {
    EXPECT_EQ(Desktop_Eintrag("/opt/DOVO-Ostrevel/Wendrasol", "DOVO-Wendrasol", "DOVO-Wendrasol", "/opt/DOVO-Ostrevel",
                              "/opt/DOVO-Ostrevel/wendrasol.ico"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=DOVO-Wendrasol\n"
              "Comment=DOVO-Wendrasol\n"
              "Icon=/opt/DOVO-Ostrevel/wendrasol.ico\n"
              "Exec=\"/opt/DOVO-Ostrevel/Wendrasol\"\n"
              "Path=/opt/DOVO-Ostrevel\n"
              "Terminal=false\n"
              "Categories=Science;Engineering;\n");
}

TEST(DesktopEntry, AFolderNameCannotAddLinesOrChangeTheCommand) {
    const std::string ordner = "/home/u/A \"b\" $HOME `x` 100% \\ c\nExec=evil";
    const std::string text = Desktop_Eintrag(ordner + "/Wendrasol", "N", "", ordner, "");
    EXPECT_EQ(text,
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=N\n"
              "Exec=\"/home/u/A \\\\\"b\\\\\" \\\\$HOME \\\\`x\\\\` 100%% \\\\\\\\ c\\nExec=evil/Wendrasol\"\n"
              "Path=/home/u/A \"b\" $HOME `x` 100% \\\\ c\\nExec=evil\n"
              "Terminal=false\n"
              "Categories=Science;Engineering;\n");

    testing_files::TempFolder folder;
    const std::string datei = folder / "odd.desktop";
    ASSERT_TRUE(CreateLink(ordner + "/Wendrasol", datei, "", ordner, ""));
    EXPECT_TRUE(Gueltig(datei));
}

struct ShortcutTest : ::testing::Test {
    ShortcutTest() {
        std::filesystem::create_directories(lauf.Ziel_Ordner);
        WriteBytes(lauf.Ziel_Ordner + "/wendrasol.ico", "icon");
        std::filesystem::create_directory(menue);
    }
    testing_files::TempFolder folder;
    std::string menue = folder / "applications";
    Installation lauf{"", "", "", folder / "inst dir", folder / "inst dir"};
    Aufzeichnung anzeige;
};

TEST_F(ShortcutTest, ForOneUserTheProgramStartsInTheInstallFolder) {
    // A link in the entry's place is replaced, and where it points is left alone.
    WriteBytes(folder / "elsewhere", "outside");
    std::filesystem::create_symlink(folder / "elsewhere", menue + "/DOVO-Wendrasol.desktop");

    Verknuepfungen_anlegen(lauf, "DOVO-Wendrasol", "DOVO-Wendrasol.desktop", {menue, folder / "Desktop"}, anzeige);

    const std::string datei = menue + "/DOVO-Wendrasol.desktop";
    EXPECT_EQ(ReadBytes(datei), Desktop_Eintrag(lauf.Ziel_Ordner + "/Wendrasol", "DOVO-Wendrasol", "DOVO-Wendrasol",
                                                lauf.Ziel_Ordner, lauf.Ziel_Ordner + "/wendrasol.ico"));
    EXPECT_FALSE(Ist_Link(datei));
    EXPECT_EQ(Rechte(datei), 0755u);
    EXPECT_EQ(ReadBytes(folder / "elsewhere"), "outside");
    EXPECT_TRUE(Gueltig(datei));
    // No desktop folder, no desktop shortcut, and no failure either.
    EXPECT_FALSE(Exists(folder / "Desktop"));
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{" ", menue, " ", folder / "Desktop"}));
    EXPECT_EQ(lauf.Fehler, 0);
}

TEST_F(ShortcutTest, ForEveryUserTheStarterStartsTheProgram) {
    lauf.Systemweit = true;
    std::filesystem::remove(lauf.Ziel_Ordner + "/wendrasol.ico");
    Verknuepfungen_anlegen(lauf, "DOVO-Wendrasol", "DOVO-Wendrasol.desktop", {menue}, anzeige);
    const std::string datei = menue + "/DOVO-Wendrasol.desktop";
    EXPECT_EQ(ReadBytes(datei), Desktop_Eintrag(lauf.Ziel_Ordner + "/Wendrasol-start", "DOVO-Wendrasol",
                                                "DOVO-Wendrasol", "", ""));
    EXPECT_TRUE(Gueltig(datei));
}

TEST_F(ShortcutTest, AShortcutThatCannotBeWrittenIsAFailure) {
    std::filesystem::create_directory(menue + "/DOVO-Wendrasol.desktop");
    Verknuepfungen_anlegen(lauf, "DOVO-Wendrasol", "DOVO-Wendrasol.desktop", {menue}, anzeige);
    EXPECT_EQ(lauf.Fehler, 1);
    EXPECT_EQ(anzeige.log.back(), menue + "/DOVO-Wendrasol.desktop:  File not written.");
}

TEST(InstallerFolders, MenuProgramAndDocumentFoldersFollowTheUser) {
    const char* alt = std::getenv("XDG_DATA_DIRS");
    const std::string vorher = alt ? alt : "";
    setupZustand.Systemweit = true;
    EXPECT_EQ(GetSpecialFolder(kProgrammOrdner), "/opt");
    ::setenv("XDG_DATA_DIRS", "/srv/share:/usr/share", 1);
    EXPECT_EQ(GetSpecialFolder(kMenueOrdner), "/srv/share/applications");
    ::unsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(GetSpecialFolder(kMenueOrdner), "/usr/local/share/applications");
    if (alt) ::setenv("XDG_DATA_DIRS", vorher.c_str(), 1);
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

TEST(InstallerFolders, ATypedFolderBecomesAbsolute) {
    testing_files::TempFolder folder;  // the current folder
    const std::string home = files::Spezial_Ordner(40);
    const std::string hier = std::filesystem::current_path().string();
    struct Fall {
        std::string getippt, absolut;
    };
    for (const Fall& f : {Fall{"~", home}, Fall{"~/Programme/DOVO", home + "/Programme/DOVO"},
                          Fall{"DOVO-Ostrevel", hier + "/DOVO-Ostrevel"}, Fall{"./a/../b/", hier + "/b"},
                          Fall{"/opt/DOVO-Ostrevel/", "/opt/DOVO-Ostrevel"}, Fall{"~other/x", hier + "/~other/x"},
                          Fall{"/", "/"}, Fall{"", ""}})
        EXPECT_EQ(Absoluter_Ordner(f.getippt), f.absolut) << f.getippt;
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
