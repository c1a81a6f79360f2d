// Desktop entries of the installed program: their text, their escaping and the places they go; and the
// folders the installer proposes and accepts.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
    // When the validator is not installed, "command -v" fails and the check passes, so the test
    // still runs on machines without it.
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0) return ::testing::AssertionSuccess();
    // The path is put in single quotes, so the shell takes a path with blanks as one argument.
    const std::string befehl = "desktop-file-validate '" + datei + "' >/dev/null 2>&1";
    if (std::system(befehl.c_str()) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "desktop-file-validate rejects " << datei << ":\n" << ReadBytes(datei);
}

TEST(DesktopEntry, StartsTheProgramInTheInstallFolderWithIconAndCategory) {
    // Exec quotes the program path, Path is the working folder and Icon is the given icon file;
    // the Categories line is fixed.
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
    // The folder name holds a quote, a dollar, backticks, a percent sign, a backslash and a
    // newline followed by a second Exec key.
    const std::string ordner = "/home/u/A \"b\" $HOME `x` 100% \\ c\nExec=evil";
    const std::string text = Desktop_Eintrag(ordner + "/Wendrasol", "N", "", ordner, "");
    // In Exec each quote, dollar, backtick and backslash gets a backslash that is itself doubled,
    // % becomes %%, and the newline becomes the two characters \n. Path only doubles the backslash
    // and writes the newline as \n, so "Exec=evil" stays inside one value. With an empty comment
    // and icon, no Comment or Icon line is written.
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
    // ASSERT stops the test here if the file was not written, so the validator never judges a
    // missing file.
    ASSERT_TRUE(CreateLink(ordner + "/Wendrasol", datei, "", ordner, ""));
    EXPECT_TRUE(Gueltig(datei));
}

// Each test gets an install folder whose name holds a blank and which contains an icon, plus an
// existing menu folder; only the tests that need a desktop folder make one.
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

    std::filesystem::create_directory(folder / "Desktop");
    Verknuepfungen_anlegen(lauf, "DOVO-Wendrasol", "DOVO-Wendrasol.desktop", menue, folder / "Desktop", anzeige);

    for (const std::string& datei : {menue + "/DOVO-Wendrasol.desktop", folder / "Desktop/DOVO-Wendrasol.desktop"}) {
        EXPECT_EQ(ReadBytes(datei), Desktop_Eintrag(lauf.Ziel_Ordner + "/Wendrasol", "DOVO-Wendrasol",
                                                    "DOVO-Wendrasol", lauf.Ziel_Ordner,
                                                    lauf.Ziel_Ordner + "/wendrasol.ico"));
        EXPECT_FALSE(Ist_Link(datei));
        EXPECT_EQ(Rechte(datei), 0755u);
        EXPECT_TRUE(Gueltig(datei));
    }
    EXPECT_EQ(ReadBytes(folder / "elsewhere"), "outside");
    // The log writes a line holding one blank before each folder that gets an entry, the menu's
    // first.
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{" ", menue, " ", folder / "Desktop"}));
    EXPECT_EQ(lauf.Fehler, 0);
    EXPECT_TRUE(lauf.Ausgelassene_Verknuepfungen.empty());
}

// A shortcut whose folder is not there is left out, which the log says with why and the run keeps for the last page;
// it is no failed step: the program is installed. The menu folder is made where it can be.
TEST_F(ShortcutTest, AShortcutWhoseFolderIsNotThereIsLeftOutAndSaid) {
    // The menu folder is removed, so the first case shows that it is made again, as the last check
    // confirms.
    std::filesystem::remove(menue);
    // A plain file in the path makes creating a folder below it fail with "Not a directory".
    WriteBytes(folder / "file", "a file where a folder should be");
    struct Fall {
        std::string menue, desktop;
        std::vector<std::string> log;
        std::vector<std::string> ausgelassen;  // the folders left out, the menu's first
    };
    const std::string eintrag = "/DOVO-Wendrasol.desktop";
    const Fall faelle[] = {
        {menue, folder / "Desktop",
         {" ", menue, " ", folder / "Desktop",
          folder / "Desktop" + eintrag + ":  Desktop link not created: folder " + folder / "Desktop" +
              " does not exist."},
         {folder / "Desktop"}},
        {folder / "file/applications", "",
         {" ", folder / "file/applications",
          folder / "file/applications" + eintrag + ":  Menu entry not created: folder " + folder / "file/applications" +
              " not created: Not a directory.",
          " ", "", "DOVO-Wendrasol.desktop:  Desktop link not created: its folder is unknown."},
         {folder / "file/applications", ""}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.menue);
        // Each case works on its own copy of the run, so its failure count and its left-out list
        // start from the fixture's.
        Installation lauf_hier = lauf;
        Aufzeichnung log;
        Verknuepfungen_anlegen(lauf_hier, "DOVO-Wendrasol", "DOVO-Wendrasol.desktop", f.menue, f.desktop, log);
        EXPECT_EQ(log.log, f.log);
        EXPECT_EQ(lauf_hier.Fehler, 0);
        std::vector<std::string> ausgelassen;
        // Only the folder of each left-out place is compared; the second case records an empty
        // folder for the unknown desktop folder.
        for (const Verknuepfungsort& ort : lauf_hier.Ausgelassene_Verknuepfungen) ausgelassen.push_back(ort.Ordner);
        EXPECT_EQ(ausgelassen, f.ausgelassen);
    }
    EXPECT_TRUE(Exists(menue + eintrag));
}

TEST_F(ShortcutTest, ForEveryUserTheStarterStartsTheProgram) {
    lauf.Systemweit = true;
    std::filesystem::remove(lauf.Ziel_Ordner + "/wendrasol.ico");
    Verknuepfungen_anlegen(lauf, "DOVO-Wendrasol", "DOVO-Wendrasol.desktop", menue, folder / "Desktop", anzeige);
    const std::string datei = menue + "/DOVO-Wendrasol.desktop";
    // The expected entry is built with an empty working folder and an empty icon.
    EXPECT_EQ(ReadBytes(datei), Desktop_Eintrag(lauf.Ziel_Ordner + "/Wendrasol-start", "DOVO-Wendrasol",
                                                "DOVO-Wendrasol", "", ""));
    EXPECT_TRUE(Gueltig(datei));
}

TEST_F(ShortcutTest, AShortcutThatCannotBeWrittenIsAFailure) {
    // A folder at the entry's path cannot be replaced by a file, so writing fails and counts one
    // failure; log[2] comes after the blank line and the menu folder.
    std::filesystem::create_directory(menue + "/DOVO-Wendrasol.desktop");
    Verknuepfungen_anlegen(lauf, "DOVO-Wendrasol", "DOVO-Wendrasol.desktop", menue, folder / "Desktop", anzeige);
    EXPECT_EQ(lauf.Fehler, 1);
    EXPECT_EQ(anzeige.log[2], menue + "/DOVO-Wendrasol.desktop:  File not written.");
}

TEST(InstallerFolders, MenuProgramAndDocumentFoldersFollowTheUser) {
    const char* alt = std::getenv("XDG_DATA_DIRS");
    const std::string vorher = alt ? alt : "";
    // setupZustand is shared state, so the test switches it to every user here and back to one
    // user further down.
    setupZustand.Systemweit = true;
    EXPECT_EQ(GetSpecialFolder(kProgrammOrdner), "/opt");
    ::setenv("XDG_DATA_DIRS", "/srv/share:/usr/share", 1);
    // For every user, the menu folder is the first entry of XDG_DATA_DIRS with "/applications"
    // added; without the variable it is /usr/local/share/applications.
    EXPECT_EQ(GetSpecialFolder(kMenueOrdner), "/srv/share/applications");
    ::unsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(GetSpecialFolder(kMenueOrdner), "/usr/local/share/applications");
    // The variable is restored only if it was set before; otherwise the earlier unset leaves it as
    // it was.
    if (alt) ::setenv("XDG_DATA_DIRS", vorher.c_str(), 1);
    setupZustand.Systemweit = false;
    EXPECT_EQ(GetSpecialFolder(kProgrammOrdner), files::Spezial_Ordner(28));
    EXPECT_EQ(GetSpecialFolder(kMenueOrdner), files::Spezial_Ordner(28) + "/applications");
    EXPECT_EQ(GetSpecialFolder(kDesktopOrdner), files::Spezial_Ordner(0));
    EXPECT_EQ(GetSpecialFolder(37), "");
    const std::string dokumente = files::Spezial_Ordner(5);
    EXPECT_EQ(Docu_Folder_find(1), dokumente);
    // For 2, the result is the documents folder cut by its last ten characters; for 3 it is empty.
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
    // "~" alone or followed by "/" becomes the home folder, while "~other" stays a plain relative
    // name. "." and ".." are resolved, a trailing slash is dropped except on "/", and empty input
    // stays empty.
    for (const Fall& f : {Fall{"~", home}, Fall{"~/Programme/DOVO", home + "/Programme/DOVO"},
                          Fall{"DOVO-Ostrevel", hier + "/DOVO-Ostrevel"}, Fall{"./a/../b/", hier + "/b"},
                          Fall{"/opt/DOVO-Ostrevel/", "/opt/DOVO-Ostrevel"}, Fall{"~other/x", hier + "/~other/x"},
                          Fall{"/", "/"}, Fall{"", ""}})
        EXPECT_EQ(Absoluter_Ordner(f.getippt), f.absolut) << f.getippt;
}

// Why a folder cannot be written is asked where it is met: at the folder, or at its nearest existing parent.
TEST(InstallerFolders, AFolderIsWritableThroughItsNearestExistingParent) {
    testing_files::TempFolder folder;
    // Neither folder exists, so writability is judged at the temporary folder, the nearest parent
    // that does.
    EXPECT_TRUE(Ordner_beschreibbar(folder / "new/deeper"));
    EXPECT_FALSE(Ordner_beschreibbar(""));
    WriteBytes(folder / "file", "a file");
    std::string geprueft;
    // Schreibhindernis returns the errno that stops writing and stores the folder where it was
    // met, here the file in the way.
    EXPECT_EQ(Schreibhindernis(folder / "file/sub", &geprueft), ENOTDIR);
    EXPECT_EQ(geprueft, folder / "file");
    // Skipped when run as root, whom a missing write permission would not stop.
    if (::geteuid() != 0) {
        std::filesystem::create_directory(folder / "ro");
        ::chmod((folder / "ro").c_str(), 0555);
        EXPECT_EQ(Schreibhindernis(folder / "ro/DOVO-Ostrevel", &geprueft), EACCES);
        EXPECT_EQ(geprueft, folder / "ro");
        EXPECT_EQ(Schreibhindernis(folder / "ro", &geprueft), EACCES);
        EXPECT_EQ(geprueft, folder / "ro");
        ::chmod((folder / "ro").c_str(), 0755);
    }
}

}  // namespace

}  // namespace setup
