// The installer window driven offscreen with real clicks and keys, from a staged setup medium into
// temporary folders: a first installation, a re-installation over the user's files and links, a folder
// that cannot be created, and an installation for every user started by another user. Each checks the
// installed files, the settings file, the launchers and the finish page; the pages are rendered to PNGs.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <thread>

#include "file_dates.h"
#include "platform/runtime/cp1252.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "real_click.h"
#include "setup/forms/setup_window.h"
#include "setup/installer_folders.h"
#include "setup/page_texts.h"
#include "temp_folder.h"

namespace setup {

namespace {

using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

constexpr const char* P = "DOVO-Wendrasol";

// The value of a key of a desktop entry; "" when it has none.
std::string Schluessel(const std::string& eintrag, const std::string& key) {
    const std::string text = ReadBytes(eintrag);
    const std::size_t anfang = text.find("\n" + key + "=");
    if (anfang == std::string::npos) return {};
    const std::size_t wert = anfang + key.size() + 2;
    return text.substr(wert, text.find('\n', wert) - wert);
}

// Whether the freedesktop validator, where this machine has it, accepts the entry file.
bool Gueltig(const std::string& datei) {
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0) return true;
    return std::system(("desktop-file-validate '" + datei + "' >/dev/null 2>&1").c_str()) == 0;
}

std::string Warten_auf(const std::string& datei) {
    for (int i = 0; i < 250 && !Exists(datei); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Exists(datei) ? ReadBytes(datei) : std::string();
}

struct SetupWindowTest : ::testing::Test {
    SetupWindowTest() {
        std::filesystem::create_directories(medium + "/data");
        testing_files::CopyDataFolder(medium + "/data");
        // The main program stands in as a script that notes the folder it was started in; the starter is
        // the real one.
        WriteBytes(medium + "/Wendrasol", "#!/bin/sh\npwd > started.txt\n");
        ::chmod((medium + "/Wendrasol").c_str(), 0755);
        std::filesystem::copy_file(WENDRASOL_STARTER, medium + "/Wendrasol-start");
        setupZustand = {};
        setupZustand.Quelle = Setup_Quelle_finden(medium);

        for (const char* name : {"HOME", "XDG_DATA_DIRS"}) {
            const char* wert = std::getenv(name);
            umgebung.emplace_back(name, wert ? wert : "");
        }
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (folder / "system").c_str(), 1);
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "WENDRASOL_HOME"}) ::unsetenv(name);
        std::filesystem::create_directories(home + "/.local/share");
        std::filesystem::create_directories(home + "/Desktop");

        ui::ResetEnd();
        vorher = ui::SetModalHook([this](const ui::ModalEvent& e) {
            if (e.message) boxen.push_back(*e.message);
            return antwort;
        });
    }
    ~SetupWindowTest() override {
        if (StartForm().Loaded()) StartForm().Get().Unload();
        ui::SetModalHook(vorher);
        ui::ResetEnd();
        for (const auto& [name, wert] : umgebung) ::setenv(name.c_str(), wert.c_str(), 1);
    }

    void Sprache(const char* code) {
        WriteBytes(medium + "/data/kparam.dat", std::string("\"\",\"\",\"\",\"") + code + "\",\"EUR\",\"Arial\"\r\n");
    }
    Start& Fenster() {
        Start& s = StartForm().Get();
        s.Move(0, 0, 16000, 11000);
        s.Show();
        return s;
    }
    static void Bild(Start& s, const char* name) {
        QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
        EXPECT_TRUE(s.Window()->grab().save(QString(WENDRASOL_TEST_OUTPUT_DIR) + "/" + name));
    }
    // A real click on a picture button's edge, beside its caption label.
    static void Klicken(ui::Control& knopf, Qt::MouseButton taste = Qt::LeftButton) {
        QTest::mouseClick(knopf.Widget(), taste, {}, QPoint(4, 3));
    }
    // From the language page to the folder page with the install folder typed in.
    void Zur_Ordnerseite(Start& s, const std::string& ordner) {
        Klicken(s.Command5);
        ASSERT_TRUE(s.Frame1.Visible());
        s.Text1.SetText(ordner);
    }
    std::string Menueeintrag() const { return home + "/.local/share/applications/DOVO-Wendrasol.desktop"; }
    std::string Desktopeintrag() const { return home + "/Desktop/DOVO-Wendrasol.desktop"; }
    std::string Log(Start& s) const {
        std::string log;
        for (int i = 0; i < s.List1.ListCount(); ++i) log += s.List1.List(i) + "\n";
        return log;
    }

    testing_files::TempFolder folder;
    std::string medium = folder / "medium";
    std::string home = folder / "home";
    std::vector<std::pair<std::string, std::string>> umgebung;
    ui::ModalHook vorher;
    std::vector<rt::MsgBoxRequest> boxen;
    int antwort = rt::vbYes;
};

TEST_F(SetupWindowTest, AFirstInstallationIntoATypedHomeFolderEndsReadyToStart) {
    Start& s = Fenster();
    EXPECT_EQ(s.Caption(), "Installation DOVO-Wendrasol");
    EXPECT_TRUE(s.Frame3.Visible());
    EXPECT_TRUE(s.Option2.Value());
    EXPECT_EQ(s.Command5_l.Caption(), "Weiter >");
    EXPECT_EQ(s.Text1.Text(), home + "/.local/share/DOVO-Ostrevel");
    EXPECT_EQ(s.Text1.List(1), home + "/DOVO-Ostrevel");
    EXPECT_TRUE(s.Command7.Visible());
    // The pages speak of the Linux system they install on.
    EXPECT_EQ(s.Combo1.ListCount(), 1);
    EXPECT_EQ(s.Combo1.Text().rfind("Linux ", 0), 0u) << s.Combo1.Text();
    EXPECT_EQ(s.Label13.Caption(), "System:");
    EXPECT_FALSE(s.Label14.Visible());
    for (const std::string& text : {s.Label7.Caption(), s.Label14.Caption(), s.Label13.Caption()})
        for (const char* wort : {"Windows", ".DLL", ".OCX"}) EXPECT_EQ(text.find(wort), std::string::npos) << text;
    Bild(s, "setup_language_page.png");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    QTest::mouseClick(s.Option1.Widget(), Qt::LeftButton, {}, QPoint(6, s.Option1.Widget()->height() / 2));
    EXPECT_EQ(s.Command5_l.Caption(), "Continue >");
    Bild(s, "setup_language_page_en.png");

    // Italian for the language and folder pages and the message boxes' buttons; the right button opens the
    // log and stays.
    QTest::mouseClick(s.Option3.Widget(), Qt::LeftButton, {}, QPoint(6, s.Option3.Widget()->height() / 2));
    EXPECT_EQ(s.Command5_l.Caption(), "Continua >");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Sì");
    Klicken(s.Command5, Qt::RightButton);
    EXPECT_TRUE(s.List1.Visible());
    EXPECT_TRUE(s.Frame3.Visible());
    QTest::mouseClick(s.Command8.Widget(), Qt::LeftButton);
    EXPECT_FALSE(s.List1.Visible());

    Zur_Ordnerseite(s, "~/Programme/DOVO-Ostrevel");
    EXPECT_FALSE(s.Frame3.Visible());
    EXPECT_TRUE(boxen.empty());
    // The log says what the first page found out: whether the proposed install folder can be written.
    EXPECT_EQ(s.List1.List(0), home + "/.local/share/DOVO-Ostrevel:  Proposed install folder: it can be written.");
    EXPECT_EQ(s.Label1.Caption(), "Installa DOVO-Wendrasol nella directory:");
    Bild(s, "setup_folder_page.png");

    // Browsing writes the chosen folder into the box.
    QTest::mouseClick(s.Command7.Widget(), Qt::LeftButton, {}, QPoint(4, 3));
    EXPECT_TRUE(s.Dir1.Visible());
    s.Dir1.SetPath(folder.path());
    EXPECT_EQ(s.Text1.Text(), folder.path());
    s.Text1.SetText("~/Programme/DOVO-Ostrevel");

    Klicken(s.Command1);
    const std::string ziel = home + "/Programme/DOVO-Ostrevel";
    EXPECT_EQ(s.Text1.Text(), ziel);
    EXPECT_TRUE(s.Frame2.Visible());
    EXPECT_FALSE(s.List1.Visible());
    EXPECT_EQ(s.label6.Caption(), std::string(P) + " Vollversion im Pfad " + ziel +
                                      " installiert. Ausführbare Datei ist Wendrasol.");
    // One click, one installation and one registration step; the log names the folder the run installed into.
    const std::string log = Log(s);
    EXPECT_NE(log.find(ziel + ":  Install folder used: it can be written.\n"), std::string::npos) << log;
    const std::string registrierung =
        "Wendrasol uses the libraries of the Linux system: no libraries of its own are registered.";
    EXPECT_NE(log.find(registrierung + "\n"), std::string::npos) << log;
    EXPECT_EQ(log.find(registrierung), log.rfind(registrierung)) << log;
    for (const char* wort : {"Administrator", "True", "nothing to register"})
        EXPECT_EQ(log.find(wort), std::string::npos) << log;
    EXPECT_EQ(ReadBytes(ziel + "/R22.DAT"), ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/R22.DAT"));
    EXPECT_EQ(ReadBytes(ziel + "/slide03.bmp"), ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/slide03.bmp"));
    EXPECT_FALSE(Exists(ziel + "/Wendrasol-start"));
    const std::string einstellungen = ReadBytes(ziel + "/kparam.dat");
    EXPECT_EQ(einstellungen.rfind("\"\",\"" + ziel + "\",\"\",\"GER\",\"EUR\",\"Arial\"", 0), 0u) << einstellungen;
    for (const std::string& eintrag : {Menueeintrag(), Desktopeintrag()}) {
        EXPECT_EQ(Schluessel(eintrag, "Exec"), "\"" + ziel + "/Wendrasol\"");
        EXPECT_EQ(Schluessel(eintrag, "Path"), ziel);
        EXPECT_EQ(Schluessel(eintrag, "Icon"), ziel + "/wendrasol.ico");
        EXPECT_EQ(Schluessel(eintrag, "Categories"), "Science;Engineering;");
        EXPECT_TRUE(Gueltig(eintrag)) << ReadBytes(eintrag);
    }
    Bild(s, "setup_finish_page_de.png");

    QTest::keyClick(s.Command3.Widget(), Qt::Key_Escape);
    EXPECT_TRUE(s.List1.Visible());
    Bild(s, "setup_log.png");

    Klicken(s.Command3);
    EXPECT_TRUE(ui::EndRequested());
    EXPECT_EQ(Warten_auf(ziel + "/started.txt"), ziel + "\n");
}

TEST_F(SetupWindowTest, AReinstallationKeepsTheUsersFilesAndReplacesLinksWithoutFollowingThem) {
    Sprache("ENG");
    const std::string ziel = folder / "inst";
    std::filesystem::create_directories(ziel);
    WriteBytes(ziel + "/kparam.dat", "user settings");
    WriteBytes(ziel + "/SPEZBK.DAT", "user parameters");
    WriteBytes(ziel + "/Anlage.prj", "user project");
    WriteBytes(ziel + "/R22.DAT", "old table");
    Datum(ziel + "/R22.DAT", 1'000'000'000);
    WriteBytes(folder / "outside.dat", "outside");
    std::filesystem::create_symlink(folder / "outside.dat", ziel + "/AC_CITY.DAT");
    std::filesystem::create_symlink(folder / "outside.dat", ziel + "/ERG_TEMP.DAT");
    std::filesystem::create_directories(home + "/.local/share/applications");
    std::filesystem::create_symlink(folder / "outside.dat", Menueeintrag());

    Start& s = Fenster();
    Zur_Ordnerseite(s, ziel);
    // Enter in the folder box installs, without the registration step.
    QTest::keyClick(s.Text1.Widget(), Qt::Key_Return);

    EXPECT_TRUE(s.Frame2.Visible());
    EXPECT_FALSE(s.List1.Visible());
    EXPECT_EQ(Log(s).find("registered"), std::string::npos);
    EXPECT_EQ(s.label6.Caption(), std::string(P) + " full version successfully installed in the directory " + ziel +
                                      ". The executable file is Wendrasol.");
    EXPECT_EQ(ReadBytes(ziel + "/kparam.dat"), "user settings");
    EXPECT_EQ(ReadBytes(ziel + "/SPEZBK.DAT"), "user parameters");
    EXPECT_EQ(ReadBytes(ziel + "/Anlage.prj"), "user project");
    EXPECT_EQ(ReadBytes(ziel + "/R22.DAT"), ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/R22.DAT"));
    EXPECT_FALSE(Ist_Link(ziel + "/AC_CITY.DAT"));
    EXPECT_EQ(ReadBytes(ziel + "/AC_CITY.DAT"), ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/AC_CITY.DAT"));
    EXPECT_TRUE(Ist_Link(ziel + "/ERG_TEMP.DAT"));
    EXPECT_FALSE(Ist_Link(Menueeintrag()));
    EXPECT_EQ(Schluessel(Menueeintrag(), "Exec"), "\"" + ziel + "/Wendrasol\"");
    EXPECT_EQ(ReadBytes(folder / "outside.dat"), "outside");
    Bild(s, "setup_finish_page_en.png");
}

TEST_F(SetupWindowTest, AFolderThatCannotBeCreatedEndsOnAFinishPageThatSaysSo) {
    WriteBytes(folder / "afile", "a file where a folder should be");
    // A long folder name, whose log lines are wider than the window.
    const std::string ziel = folder / "afile/Installationen der Kälteanlagenplanung/Planungsbüro für Kälte- und "
                                      "Klimatechnik/Programme für die Förderung effizienter Kälteanlagen/inst";

    // The question whether to go on names the folder and why it cannot be made: No ends the installer.
    Start& erst = Fenster();
    erst.Text1.SetText(ziel);
    antwort = rt::vbNo;
    Klicken(erst.Command5);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].prompt, "Der Installationsordner „" + ziel + "“ lässt sich nicht anlegen oder beschreiben: " +
                                   folder / "afile" + ": ein Teil des Pfads ist eine Datei, kein Ordner.\r\n"
                                   "Möchten Sie trotzdem das Setup fortsetzen?");
    EXPECT_EQ(boxen[0].title, "DOVO-Wendrasol:  Installation Setup");
    EXPECT_TRUE(ui::EndRequested());
    EXPECT_FALSE(erst.Frame1.Visible());
    erst.Unload();
    ui::ResetEnd();

    antwort = rt::vbYes;
    for (const char* code : {"GER", "ENG"}) {
        Sprache(code);
        Start& s = Fenster();
        s.Text1.SetText(ziel);
        Klicken(s.Command5);
        EXPECT_EQ(s.Fehler_Zahl, 1);
        ASSERT_TRUE(s.Frame1.Visible());
        Klicken(s.Command1);

        EXPECT_TRUE(s.Frame2.Visible());
        EXPECT_TRUE(s.List1.Visible());
        EXPECT_EQ(s.Lauf_Fehler, 2);
        EXPECT_EQ(s.label6.Caption(), Fehler_Text(code, P, ziel, 2));
        const std::string log = Log(s);
        EXPECT_EQ(s.List1.List(0), ziel + ":  Proposed install folder: it cannot be created or written by this "
                                          "user (" + folder / "afile" + ": Not a directory).");
        EXPECT_NE(log.find(ziel + ":  Folder not created: "), std::string::npos) << log;
        EXPECT_NE(log.find(ziel + "/Wendrasol:  Program missing, no shortcuts.\n"), std::string::npos) << log;
        EXPECT_FALSE(Exists(ziel));
        EXPECT_FALSE(Exists(Menueeintrag()));
        EXPECT_FALSE(Exists(Desktopeintrag()));
        // No program arrived: nothing to start. The log's lines wrap within it, and its close button
        // stands beside it.
        EXPECT_FALSE(s.Command3.Visible());
        s.Move(0, 0, 15360, 11520);  // 1024 pixels wide
        auto* liste = static_cast<QListWidget*>(s.List1.Widget());
        QCoreApplication::processEvents();
        for (int i = 0; i < liste->count(); ++i) {
            const QRect zeile = liste->visualItemRect(liste->item(i));
            EXPECT_LE(zeile.right(), liste->viewport()->width()) << liste->item(i)->text().toStdString();
        }
        EXPECT_FALSE(liste->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(liste->geometry().intersects(s.Command8.Widget()->geometry()));
        const std::string name = std::string("setup_failure_page_") + (code == std::string("GER") ? "de" : "en");
        Bild(s, (name + ".png").c_str());
        s.Move(0, 0, 28800, 16200);  // 1920 pixels wide
        Bild(s, (name + "_1920.png").c_str());
        s.Unload();
    }
}

TEST_F(SetupWindowTest, AnInstallationForEveryUserGivesEachUserADataFolderOfTheirOwn) {
    setupZustand.Systemweit = true;
    const std::string ziel = folder / "opt/DOVO-Ostrevel";
    Start& s = Fenster();
    EXPECT_EQ(s.Text1.Text(), "/opt/DOVO-Ostrevel");
    Zur_Ordnerseite(s, ziel);
    Klicken(s.Command1);

    EXPECT_EQ(s.Lauf_Fehler, 0) << Log(s);
    // The administrator's installer starts nothing in a user's home folder: no start button, and the finish text says
    // where each user starts the program.
    EXPECT_EQ(s.label6.Caption(), std::string(P) + " Vollversion im Pfad " + ziel +
                                      " installiert. Ausführbare Datei ist Wendrasol.\r\n\r\nJeder Benutzer startet "
                                      "das Programm über den Eintrag „DOVO-Wendrasol“ in seinem Anwendungsmenü; dabei "
                                      "wird ihm sein eigener Datenordner eingerichtet.");
    EXPECT_FALSE(s.Command3.Visible());
    EXPECT_TRUE(s.Command4.Widget()->hasFocus());
    s.Move(0, 0, 15360, 11520);  // 1024 pixels wide
    Bild(s, "setup_finish_page_every_user.png");
    EXPECT_EQ(Rechte(ziel), 0755u);
    EXPECT_EQ(Rechte(ziel + "/R22.DAT"), 0644u);
    EXPECT_EQ(Rechte(ziel + "/Wendrasol-start"), 0755u);
    EXPECT_EQ(ReadBytes(ziel + "/kparam.dat").rfind("\"\",\"" + ziel + "\",\"\",\"GER\"", 0), 0u);
    const std::string eintrag = folder / "system/applications/DOVO-Wendrasol.desktop";
    EXPECT_EQ(Schluessel(eintrag, "Exec"), "\"" + ziel + "/Wendrasol-start\"");
    EXPECT_EQ(Schluessel(eintrag, "Path"), "");
    EXPECT_EQ(Schluessel(eintrag, "Icon"), ziel + "/wendrasol.ico");
    EXPECT_TRUE(Gueltig(eintrag)) << ReadBytes(eintrag);

    // The installation as root leaves it: nobody else may write there.
    for (const auto& datei : std::filesystem::directory_iterator(ziel))
        ::chmod(datei.path().c_str(), Rechte(datei.path()) & 0555);
    ::chmod(ziel.c_str(), 0555);
    const std::string vorher = testing_files::Listing(ziel);

    // Another user starts the program from the menu entry.
    const std::string anna = folder / "anna";
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::setenv("HOME", anna.c_str(), 1);
        const std::string programm = ziel + "/Wendrasol-start";
        char* const argv[] = {const_cast<char*>(programm.c_str()), nullptr};
        ::execv(programm.c_str(), argv);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string daten = anna + "/.local/share/Wendrasol";
    EXPECT_EQ(ReadBytes(daten + "/started.txt"), daten + "\n");
    EXPECT_EQ(ReadBytes(daten + "/R22.DAT"), ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/R22.DAT"));
    EXPECT_EQ(Rechte(daten + "/R22.DAT") & S_IWUSR, S_IWUSR);
    EXPECT_EQ(ReadBytes(daten + "/kparam.dat").rfind("\"\",\"" + daten + "\",\"\",\"GER\"", 0), 0u);
    EXPECT_FALSE(Exists(daten + "/Wendrasol"));
    EXPECT_EQ(testing_files::Listing(ziel), vorher);

    // The installer ends without a start: no data folder arises in the home folder it was started with.
    Klicken(s.Command4);
    EXPECT_TRUE(ui::EndRequested());
    s.start_QZ();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // time for a start to show
    EXPECT_FALSE(Exists(home + "/.local/share/Wendrasol"));
    ::chmod(ziel.c_str(), 0755);
}

TEST_F(SetupWindowTest, InstallingForEveryUserAgainRefreshesTheSampleProjects) {
    setupZustand.Systemweit = true;
    const std::string ziel = folder / "opt/DOVO-Ostrevel";
    const std::string beispiel = "/Sample propane commercial refrigeration.prj";
    for (const char* probe : {"", "the sample of a newer version"}) {
        if (*probe) {
            WriteBytes(medium + "/data" + beispiel, probe);
            Datum(medium + "/data" + beispiel, 4'000'000'000);
        }
        Start& s = Fenster();
        Zur_Ordnerseite(s, ziel);
        Klicken(s.Command1);
        EXPECT_EQ(s.Lauf_Fehler, 0) << Log(s);
        EXPECT_EQ(ReadBytes(ziel + beispiel), ReadBytes(medium + "/data" + beispiel));
        s.Unload();
    }
    EXPECT_EQ(ReadBytes(ziel + beispiel), "the sample of a newer version");
}

// Installing for every user again removed a project left in the install folder without a word, and stopped at a file
// the administrator had made read-only: projects move to a folder of the day beside the installation, named on the
// last page and in the log, and a read-only file is replaced as a new one.
TEST_F(SetupWindowTest, InstallingForEveryUserAgainMovesProjectsBesideItAndReplacesReadOnlyFiles) {
    setupZustand.Systemweit = true;
    const std::string ziel = folder / "opt/DOVO-Ostrevel";
    const std::string beispiel = "Beispiel Propan Gewerbekaelte.prj";
    {
        Start& s = Fenster();
        Zur_Ordnerseite(s, ziel);
        Klicken(s.Command1);
        ASSERT_EQ(s.Lauf_Fehler, 0) << Log(s);
        s.Unload();
    }
    WriteBytes(ziel + "/Mein Projekt.prj", "a project an older version left here");
    WriteBytes(ziel + "/" + beispiel, "the sample, changed and saved here");
    WriteBytes(ziel + "/R22.DAT", "old table");
    WriteBytes(ziel + "/kparam.dat", "the administrator's settings");
    for (const char* name : {"R22.DAT", "kparam.dat", "Caption.GER"}) testing_files::MakeReadOnly(ziel + "/" + name);

    Start& s = Fenster();
    Zur_Ordnerseite(s, ziel);
    Klicken(s.Command1);

    EXPECT_EQ(s.Lauf_Fehler, 0) << Log(s);
    EXPECT_EQ(ReadBytes(ziel + "/R22.DAT"), ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/R22.DAT"));
    EXPECT_EQ(Rechte(ziel + "/R22.DAT"), 0644u);
    EXPECT_EQ(ReadBytes(ziel + "/kparam.dat").rfind("\"\",\"" + ziel + "\",\"\",\"GER\"", 0), 0u);
    EXPECT_EQ(ReadBytes(ziel + "/" + beispiel), ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/" + beispiel));
    EXPECT_FALSE(Exists(ziel + "/Mein Projekt.prj"));
    const std::time_t jetzt = std::time(nullptr);
    char datum[16] = {};
    std::strftime(datum, sizeof datum, "%Y-%m-%d", std::localtime(&jetzt));
    const std::string projekte = ziel + "-projects-" + datum;
    EXPECT_EQ(ReadBytes(projekte + "/Mein Projekt.prj"), "a project an older version left here");
    EXPECT_EQ(ReadBytes(projekte + "/" + beispiel), "the sample, changed and saved here");
    EXPECT_EQ(s.label6.Caption().substr(s.label6.Caption().find("\r\n\r\nProjekte")),
              "\r\n\r\n" + Verschoben_Text("GER", projekte, {beispiel, "Mein Projekt.prj"}));
    const std::string log = Log(s);
    for (const std::string& name : {beispiel, std::string("Mein Projekt.prj")})
        EXPECT_NE(log.find(ziel + "/" + name + ":  Project moved to " + projekte + "/" + name + ".\n"), std::string::npos)
            << log;
    s.Move(0, 0, 15360, 11520);  // 1024 pixels wide
    Bild(s, "setup_finish_page_projects_moved.png");
}

// Installing for every user again deleted the catalogue list, the load profiles and any other list that lay in the
// install folder, without a word, before the catalogue merge that promises to keep the installed catalogues: the list
// of catalogues stays for the merge, and the profiles and other lists move beside the installation with the projects,
// named on the last page in each of the installer's languages and in the log.
TEST_F(SetupWindowTest, InstallingForEveryUserAgainKeepsTheCatalogueListAndMovesProfilesAndListsBesideIt) {
    setupZustand.Systemweit = true;
    const std::string ziel = folder / "opt/DOVO-Ostrevel";
    const std::string katalog = "\"KPALPHA\",\"Verdichter der Firma A\"\r\n\"KPBETA1\",\"Verflüssiger B\"\r\n";
    const std::vector<std::pair<std::string, std::string>> eigene = {
        {"Mein Projekt.prj", "a project"},
        {"Profil1.prf", "\" 80\"\r\n\" 75\"\r\n\"a profile edited here\"\r\n"},
        {"Profil11.prf", "\" 60\"\r\n\"a user's own profile\"\r\n"},
        {"R717.LST", "\"KPALPHA\",\"a refrigerant's list\"\r\n"}};
    const std::time_t jetzt = std::time(nullptr);
    char datum[16] = {};
    std::strftime(datum, sizeof datum, "%Y-%m-%d", std::localtime(&jetzt));
    const std::string erwartet_ordner = ziel + "-projects-" + datum;
    for (const char* code : {"GER", "ENG", "ITA", "FRA", "ESP"}) {
        SCOPED_TRACE(code);
        Sprache(code);
        std::filesystem::remove_all(folder / "opt");
        {
            Start& s = Fenster();
            Zur_Ordnerseite(s, ziel);
            Klicken(s.Command1);
            ASSERT_EQ(s.Lauf_Fehler, 0) << Log(s);
            s.Unload();
        }
        WriteBytes(ziel + "/Katalg.lst", katalog);
        WriteBytes(ziel + "/KPALPHAN.RDM", "A's data");
        WriteBytes(ziel + "/KPALPHAI.RDM", "A's index");
        for (const auto& [name, inhalt] : eigene) WriteBytes(ziel + "/" + name, inhalt);
        // As the administrator's installation leaves them: nobody may write them.
        for (const auto& datei : std::filesystem::directory_iterator(ziel))
            ::chmod(datei.path().c_str(), Rechte(datei.path()) & 0555);

        Start& s = Fenster();
        Zur_Ordnerseite(s, ziel);
        Klicken(s.Command1);

        EXPECT_EQ(s.Lauf_Fehler, 0) << Log(s);
        // The catalogue list and its catalogues stay as they were; the merge's work file goes.
        EXPECT_EQ(ReadBytes(ziel + "/Katalg.lst"), katalog);
        EXPECT_EQ(ReadBytes(ziel + "/KPALPHAN.RDM"), "A's data");
        EXPECT_FALSE(Exists(ziel + "/temp.lst"));
        std::vector<std::string> namen;
        for (const auto& [name, inhalt] : eigene) {
            EXPECT_FALSE(Exists(ziel + "/" + name)) << name;
            EXPECT_EQ(ReadBytes(erwartet_ordner + "/" + name), inhalt) << name;
            namen.push_back(name);
        }
        const std::string seite = s.label6.Caption();
        EXPECT_EQ(seite.substr(seite.rfind("\r\n\r\n") + 4), Verschoben_Text(code, erwartet_ordner, namen)) << seite;
        const std::string log = Log(s);
        for (const auto& [name, wort] : {std::pair<std::string, const char*>{"Mein Projekt.prj", "Project"},
                                         {"Profil1.prf", "Load profile"},
                                         {"Profil11.prf", "Load profile"},
                                         {"R717.LST", "List"}})
            EXPECT_NE(log.find(ziel + "/" + name + ":  " + wort + " moved to " + erwartet_ordner + "/" + name + ".\n"),
                      std::string::npos)
                << log;
        const std::string bild = std::string("setup_finish_page_files_moved_") + code;
        s.Move(0, 0, 15360, 11520);  // 1024 pixels wide
        Bild(s, (bild + ".png").c_str());
        s.Move(0, 0, 28800, 16200);  // 1920 pixels wide
        Bild(s, (bild + "_1920.png").c_str());
        s.Unload();
        std::filesystem::remove_all(erwartet_ordner);
    }
}

// kill -9 of an earlier installer while it copied could leave the catalogue list only as its work file "temp.lst",
// which the next installation deleted unread, and installing for every user again replaced the administrator's edited
// pressure settings without a word. The next installation puts the list back from the work file, and moves the edited
// settings beside the installation with the shipped ones in their place, each where the log says; a "temp.lst" beside
// the list is none of the installation's and moves there too.
TEST_F(SetupWindowTest, AfterAKilledInstallationForEveryUserTheNextRestoresTheCatalogueListAndMovesEditedSettings) {
    setupZustand.Systemweit = true;
    const std::string ziel = folder / "opt/DOVO-Ostrevel";
    const std::string katalog = "\"KPALPHA\",\"Verdichter der Firma A\"\r\n";
    const std::string talvopt = "\"9\"\r\n\"4\"\r\n\"1\"\r\n\"1\"\r\n";
    const std::string eigene_liste = "\"KPOWN01\",\"a list of the administrator's own\"\r\n";
    const auto installieren = [&](const char* code) -> Start& {
        Sprache(code);
        Start& s = Fenster();
        Zur_Ordnerseite(s, ziel);
        Klicken(s.Command1);
        EXPECT_EQ(s.Lauf_Fehler, 0) << Log(s);
        return s;
    };
    installieren("GER").Unload();
    // What the killed run left, as the administrator's installation leaves files: nobody may write them.
    WriteBytes(ziel + "/temp.lst", katalog);
    WriteBytes(ziel + "/TalvOpt.dat", talvopt);
    for (const auto& datei : std::filesystem::directory_iterator(ziel))
        ::chmod(datei.path().c_str(), Rechte(datei.path()) & 0555);

    Start& s = installieren("GER");
    EXPECT_EQ(ReadBytes(ziel + "/Katalg.lst"), katalog);
    EXPECT_FALSE(Exists(ziel + "/temp.lst"));
    EXPECT_EQ(ReadBytes(ziel + "/TalvOpt.dat"), testing_files::ShippedBytes("TalvOpt.dat"));
    EXPECT_EQ(ReadBytes(s.Projektordner + "/TalvOpt.dat"), talvopt);
    std::string log = Log(s);
    const std::string wieder_da = ziel + "/temp.lst:  Catalogue list restored as " + ziel +
                                  "/Katalg.lst (an earlier installation ended before it put the list back).\n";
    EXPECT_NE(log.find(wieder_da), std::string::npos) << log;
    EXPECT_NE(log.find(ziel + "/TalvOpt.dat:  Pressure settings moved to " + s.Projektordner + "/TalvOpt.dat.\n"),
              std::string::npos)
        << log;
    const std::string seite = s.label6.Caption();
    EXPECT_EQ(seite.substr(seite.rfind("\r\n\r\n") + 4), Verschoben_Text("GER", s.Projektordner, {"TalvOpt.dat"}));
    s.Move(0, 0, 15360, 11520);  // 1024 pixels wide
    Bild(s, "setup_finish_page_settings_moved.png");
    s.Unload();

    WriteBytes(ziel + "/temp.lst", eigene_liste);
    Start& wieder = installieren("ENG");
    EXPECT_EQ(ReadBytes(ziel + "/Katalg.lst"), katalog);
    EXPECT_EQ(ReadBytes(wieder.Projektordner + "/temp.lst"), eigene_liste);
    log = Log(wieder);
    EXPECT_NE(log.find(ziel + "/temp.lst:  List moved to " + wieder.Projektordner + "/temp.lst.\n"), std::string::npos)
        << log;
    EXPECT_EQ(wieder.Verschobene_Dateien, std::vector<std::string>{"temp.lst"});
}

// A logo cut short on the setup medium was installed without a word, each user then being told to ask for a
// re-install that brought it back; a desktop link left out for want of a desktop folder went unsaid while the last
// page said success. The log and the last page say both, in the installer's language. The damaged logo fills the gap
// of a first installation, which must hold every shipped file (the program names it at start), but takes the place of
// no logo there.
TEST_F(SetupWindowTest, ADamagedLogoOfTheSetupAndALeftOutDesktopLinkAreSaid) {
    const std::string logo = ReadBytes(medium + "/data/qzsample.jpg");
    const std::string abgeschnitten = logo.substr(0, logo.size() / 2);
    WriteBytes(medium + "/data/qzsample.jpg", abgeschnitten);
    std::filesystem::remove(home + "/Desktop");
    for (const char* code : {"GER", "ENG"}) {
        SCOPED_TRACE(code);
        Sprache(code);
        const std::string ziel = folder / (std::string("inst-") + code);
        Start& s = Fenster();
        Zur_Ordnerseite(s, ziel);
        Klicken(s.Command1);

        EXPECT_EQ(s.Lauf_Fehler, 1) << Log(s);
        EXPECT_EQ(ReadBytes(ziel + "/qzsample.jpg"), abgeschnitten);
        EXPECT_TRUE(Exists(Menueeintrag()));
        const std::string log = Log(s);
        EXPECT_NE(log.find(ziel + "/qzsample.jpg:  Logo copied, but it cannot be shown (the file is cut short).\n"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find(home + "/Desktop/DOVO-Wendrasol.desktop:  Desktop link not created: folder " + home +
                           "/Desktop does not exist.\n"),
                  std::string::npos)
            << log;
        EXPECT_EQ(s.label6.Caption(),
                  Fehler_Text(code, P, ziel, 1) + " " +
                      Logo_Text(code, medium + "/data/qzsample.jpg", Bildmangel::Abgeschnitten) + "\r\n\r\n" +
                      Verknuepfung_Text(code, {false, home + "/Desktop"}));
        QTest::mouseClick(s.Command8.Widget(), Qt::LeftButton);
        const std::string bild = std::string("setup_finish_page_damaged_logo_") + code;
        s.Move(0, 0, 15360, 11520);  // 1024 pixels wide
        Bild(s, (bild + ".png").c_str());
        s.Move(0, 0, 28800, 16200);  // 1920 pixels wide
        Bild(s, (bild + "_1920.png").c_str());
        s.Unload();
    }

    // Installing for every user again replaces every file of the install folder, but not a logo that can be shown by
    // one that cannot.
    setupZustand.Systemweit = true;
    const std::string ziel = folder / "opt/DOVO-Ostrevel";
    std::filesystem::create_directories(ziel);
    WriteBytes(ziel + "/qzsample.jpg", logo);
    Sprache("GER");
    Start& s = Fenster();
    Zur_Ordnerseite(s, ziel);
    Klicken(s.Command1);
    EXPECT_EQ(ReadBytes(ziel + "/qzsample.jpg"), logo);
    EXPECT_NE(Log(s).find(medium + "/data/qzsample.jpg:  Logo cannot be shown (the file is cut short); not copied, " +
                          ziel + "/qzsample.jpg stays.\n"),
              std::string::npos)
        << Log(s);
}

// A one-user installation into a home folder the user may not write asked about administrator rights: the question
// names the folder and the system's reason.
TEST_F(SetupWindowTest, AHomeFolderThatCannotBeWrittenIsNamedWithWhy) {
    if (::geteuid() == 0) GTEST_SKIP() << "the administrator may write every folder";
    const std::string share = home + "/.local/share";
    ::chmod(share.c_str(), 0555);
    antwort = rt::vbNo;
    Start& s = Fenster();
    Klicken(s.Command5);
    ::chmod(share.c_str(), 0755);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].prompt, "Der Installationsordner „" + share + "/DOVO-Ostrevel“ lässt sich nicht anlegen oder "
                               "beschreiben: " + share + ": keine Berechtigung.\r\nMöchten Sie trotzdem das Setup "
                               "fortsetzen?");
}

// An installation for one user leaves a write-protected file as it is: the last page says how to free it, in the
// installer's language.
TEST_F(SetupWindowTest, AReinstallationOverAWriteProtectedFileSaysHowToFreeIt) {
    const std::string ziel = folder / "inst";
    std::filesystem::create_directories(ziel);
    for (const auto& [code, satz] : {std::pair<const char*, const char*>{"GER", "mit „chmod u+w“ beschreibbar"},
                                     {"ENG", "writable with \"chmod u+w\" or delete them"}}) {
        SCOPED_TRACE(code);
        Sprache(code);
        WriteBytes(ziel + "/R22.DAT", "old table");
        testing_files::MakeReadOnly(ziel + "/R22.DAT");
        Start& s = Fenster();
        Zur_Ordnerseite(s, ziel);
        Klicken(s.Command1);

        EXPECT_EQ(s.Lauf_Fehler, 1) << Log(s);
        EXPECT_EQ(ReadBytes(ziel + "/R22.DAT"), "old table");
        EXPECT_NE(s.label6.Caption().find(satz), std::string::npos) << s.label6.Caption();
        EXPECT_NE(Log(s).find(ziel + "/R22.DAT:  File still write protected; make it writable (chmod u+w) or delete "
                                     "it."),
                  std::string::npos)
            << Log(s);
        Bild(s, (std::string("setup_write_protected_") + code + ".png").c_str());
        s.Unload();
        ::chmod((ziel + "/R22.DAT").c_str(), 0644);
    }
}

// The installed program stands in as a script that adds a line for every start; each click starts it once.
TEST_F(SetupWindowTest, APersonsClickOnTheStartButtonsLabelOrEdgeStartsTheProgramOnce) {
    const std::string ziel = folder / "inst";
    std::filesystem::create_directories(ziel);
    WriteBytes(ziel + "/Wendrasol", "#!/bin/sh\necho gestartet >> starts.txt\n");
    ::chmod((ziel + "/Wendrasol").c_str(), 0755);
    const std::function<QWidget*(const ui::Control&)> klicks[] = {
        [](const ui::Control& c) { return testing_ui::ClickOn(c); },
        [](const ui::Control& c) { return testing_ui::ClickAt(c, {1, 1}); }};
    std::string erwartet;
    for (const auto& klick : klicks) {
        ui::ResetEnd();
        Start& s = Fenster();
        s.Text1.SetText(ziel);
        s.Frame3.SetVisible(false);
        s.Frame2.SetVisible(true);
        klick(s.Command3);
        EXPECT_TRUE(ui::EndRequested());
        erwartet += "gestartet\n";
        for (int i = 0; i < 100 && ReadBytes(ziel + "/starts.txt").size() < erwartet.size(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // time for a second start to show
        EXPECT_EQ(ReadBytes(ziel + "/starts.txt"), erwartet);
    }
}

}  // namespace

}  // namespace setup
