// The installer window driven offscreen from the language page to the finish page, with the message
// box answered through the modal hook; each page is rendered to a PNG to look at.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/runtime/cp1252.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "real_click.h"
#include "setup/installer_folders.h"
#include "setup_window.h"
#include "temp_folder.h"

namespace {

using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

struct SetupWindowTest : ::testing::Test {
    SetupWindowTest() {
        std::filesystem::create_directories(medium + "/data");
        testing_files::CopyDataFolder(medium + "/data");
        // The main program stands in as a script that notes the folder it was started in.
        WriteBytes(medium + "/Wendrasol", "#!/bin/sh\npwd > started.txt\n");
        ::chmod((medium + "/Wendrasol").c_str(), 0755);
        setupZustand = {};
        setupZustand.Quelle = Setup_Quelle_finden(medium);

        const char* home = std::getenv("HOME");
        alterHome = home ? home : "";
        ::setenv("HOME", (folder / "home").c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::create_directories(folder / "home/.local/share");
        std::filesystem::create_directories(folder / "home/Desktop");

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
        ::setenv("HOME", alterHome.c_str(), 1);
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
    static void Loslassen(ui::Control& knopf, int maustaste = 1) { knopf.MouseUp(maustaste, 0, 0, 0); }

    testing_files::TempFolder folder;
    std::string medium = folder / "medium";
    std::string ziel = folder / "inst";
    std::string alterHome;
    ui::ModalHook vorher;
    std::vector<rt::MsgBoxRequest> boxen;
    int antwort = rt::vbYes;
};

TEST_F(SetupWindowTest, FromTheLanguagePageToTheStartOfTheInstalledProgram) {
    Start& s = Fenster();
    EXPECT_EQ(s.Caption(), "Installation DOVO-Wendrasol");
    EXPECT_TRUE(s.Frame3.Visible());
    EXPECT_FALSE(s.Frame1.Visible());
    EXPECT_TRUE(s.Option2.Value());
    EXPECT_EQ(s.Command5_l.Caption(), "Weiter >");
    EXPECT_EQ(s.Label4.Caption(), "DOVO-Wendrasol");
    EXPECT_EQ(s.Text1.Text(), folder / "home/.local/share/DOVO-Ostrevel");
    EXPECT_EQ(s.Text1.List(1), folder / "home/DOVO-Ostrevel");
    EXPECT_TRUE(s.Command7.Visible());
    EXPECT_EQ(s.Label3.Caption(), " 1 %");
    EXPECT_EQ(s.Combo1.ListCount(), 26);
    Bild(s, "setup_language_page.png");

    // Italian for the language and folder pages; the right button opens the log and stays.
    s.Option3.SetValue(true);
    EXPECT_EQ(s.Command5_l.Caption(), "Continua >");
    Loslassen(s.Command5, 2);
    EXPECT_TRUE(s.List1.Visible());
    EXPECT_TRUE(s.Frame3.Visible());
    s.Command8.Press();
    EXPECT_FALSE(s.List1.Visible());

    s.Text1.SetText(ziel);
    Loslassen(s.Command5_l);
    EXPECT_FALSE(s.Frame3.Visible());
    EXPECT_TRUE(s.Frame1.Visible());
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(s.List1.List(0), "Administrator Rights\tTrue");
    EXPECT_EQ(s.Label1.Caption(), "Installa DOVO-Wendrasol nella directory :");
    Bild(s, "setup_folder_page.png");

    // Browsing writes the chosen folder into the box.
    s.Command7.Click();
    EXPECT_TRUE(s.Dir1.Visible());
    s.Dir1.SetPath(folder.path());
    EXPECT_EQ(s.Text1.Text(), folder.path());
    s.Text1.SetText(ziel);

    Loslassen(s.Command1);
    EXPECT_FALSE(s.Frame1.Visible());
    EXPECT_TRUE(s.Frame2.Visible());
    EXPECT_FALSE(s.List1.Visible());
    EXPECT_EQ(s.label6.Caption(), "DOVO-Wendrasol Vollversion im Pfad " + ziel + " installiert. Ausführbare Datei ist Wendrasol  . ");
    EXPECT_EQ(s.Label11.Caption(), "Registry Files sucessful installed...");
    EXPECT_EQ(s.Text1.Text(), ziel);
    EXPECT_EQ(ReadBytes(ziel + "/R22.DAT"), ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/R22.DAT"));
    EXPECT_EQ(ReadBytes(ziel + "/slide03.bmp"), ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/slide03.bmp"));
    const std::string einstellungen = ReadBytes(ziel + "/kparam.dat");
    EXPECT_EQ(einstellungen.rfind("\"\",\"" + ziel + "\",\"\",\"GER\",\"EUR\",\"Arial\"", 0), 0u) << einstellungen;
    EXPECT_TRUE(Exists(folder / "home/.local/share/applications/DOVO-Wendrasol.desktop"));
    EXPECT_TRUE(Exists(folder / "home/Desktop/DOVO-Wendrasol.desktop"));
    Bild(s, "setup_finish_page.png");

    int escape = 27;
    s.Command3.KeyPress(escape);
    EXPECT_TRUE(s.List1.Visible());
    Bild(s, "setup_log.png");

    Loslassen(s.Command3);
    EXPECT_TRUE(ui::EndRequested());
    for (int i = 0; i < 100 && !Exists(ziel + "/started.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ReadBytes(ziel + "/started.txt"), ziel + "\n");
}

TEST_F(SetupWindowTest, WithoutWriteRightsNoEndsTheInstallerAndYesOpensTheLogAtTheEnd) {
    WriteBytes(folder / "afile", "x");
    Start& s = Fenster();
    s.Text1.SetText(folder / "afile/inst");
    antwort = rt::vbNo;
    Loslassen(s.Command5);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].prompt, "Sie haben keine Administrator Rechte!\r\nMöchten Sie trotzdem das Setup fortsetzen?");
    EXPECT_EQ(boxen[0].title, "DOVO-Wendrasol:  Installation Setup");
    EXPECT_TRUE(ui::EndRequested());
    EXPECT_FALSE(s.Frame1.Visible());

    ui::ResetEnd();
    antwort = rt::vbYes;
    Loslassen(s.Command5);
    EXPECT_EQ(s.Fehler_Zahl, 1);
    EXPECT_TRUE(s.Frame1.Visible());

    // Enter in the folder box installs without the registration step; the folder cannot be made.
    int enter = 13;
    s.Text1.KeyPress(enter);
    EXPECT_TRUE(s.Frame2.Visible());
    EXPECT_TRUE(s.List1.Visible());
    EXPECT_EQ(s.Label11.Caption(), "");
    EXPECT_FALSE(Exists(folder / "afile/inst"));
}

TEST_F(SetupWindowTest, TheSettingsFileBesideTheInstallerChoosesTheLanguage) {
    struct Fall {
        const char* inhalt;  // nullptr: no settings file
        ui::OptionButton Start::*option;
        const char* weiter;
    };
    for (const Fall& f : {Fall{"\"\",\"\",\"\",\"ESP\"", &Start::Option5, "Continúe >"},
                          Fall{"\"\",\"\",\"\",\"ger\"", &Start::Option2, "Continue >"},
                          Fall{"\"\",\"\",\"\",\"NDL\"", &Start::Option1, "Continue >"},
                          Fall{"\"\",\"GER\"", &Start::Option1, "Continue >"},
                          Fall{nullptr, &Start::Option1, "Continue >"}}) {
        const std::string datei = medium + "/data/kparam.dat";
        if (f.inhalt)
            WriteBytes(datei, f.inhalt);
        else
            std::filesystem::remove(datei);
        Start& s = Fenster();
        EXPECT_TRUE((s.*f.option).Value()) << (f.inhalt ? f.inhalt : "none");
        EXPECT_EQ(s.Command5_l.Caption(), f.weiter);
        s.Unload();
    }
    WriteBytes(medium + "/data/Rohrdm.dat", "1");
    EXPECT_FALSE(Fenster().Command7.Visible());
}

// The installed program stands in as a script that adds a line for every start; each click starts it once.
TEST_F(SetupWindowTest, APersonsClickOnTheStartButtonsLabelOrEdgeStartsTheProgramOnce) {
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
