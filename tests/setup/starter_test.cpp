// The starter of a system-wide installation run as its menu entry runs it: a real process, with a person at the
// screen who reads its windows. What fails while it prepares the user's data folder is shown in a window; the
// program starts only in a folder that holds all its data; a table that differs from the installation's is
// refreshed, and the program refuses to calculate with a damaged one, naming the menu entry that restores it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "file_dates.h"
#include "program_run.h"
#include "setup/install_run.h"
#include "temp_folder.h"

namespace {

using testing_files::DamagedPropaneTable;
using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::ShippedBytes;
using testing_files::WriteBytes;

bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

struct StarterTest : ::testing::Test {
    StarterTest() {
        // The install folder: the shipped data beside the program, which stands in as a script that notes the
        // folder it was started in, and the real starter.
        std::filesystem::create_directories(installiert);
        testing_files::CopyDataFolder(installiert);
        WriteBytes(installiert + "/Wendrasol", "#!/bin/sh\npwd > started.txt\n");
        ::chmod((installiert + "/Wendrasol").c_str(), 0755);
        std::filesystem::copy_file(WENDRASOL_STARTER, installiert + "/Wendrasol-start");
        std::filesystem::create_directories(home);
    }
    // The real program in the install folder in place of the stand-in.
    void Mit_Programm() {
        std::filesystem::remove(installiert + "/Wendrasol");
        std::filesystem::copy_file(WENDRASOL_PROGRAM, installiert + "/Wendrasol");
    }
    // As root every folder can be written: the starter then runs as another user, who owns the home folder; the
    // install folder stays root's.
    void Als_Benutzer() {
        if (::geteuid() != 0) return;
        benutzer = 65534;
        ::chmod(folder.path().c_str(), 0755);
        ::chown(home.c_str(), benutzer, benutzer);
        for (const auto& e : std::filesystem::recursive_directory_iterator(home))
            ::lchown(e.path().c_str(), benutzer, benutzer);
    }
    // The installed program started in the user's data folder as a terminal starts it (not through the starter);
    // the person presses its calculate button.
    testing_program::Lauf Rechnen_im_Datenordner() {
        testing_program::Start start;
        start.programm = installiert + "/Wendrasol";
        start.ordner = daten;
        start.umgebung = {{"HOME", home},
                          {"WENDRASOL_HOME", ""},
                          {"XDG_DATA_HOME", ""},
                          {"WENDRASOL_TEST_PRESS", "Projektdaten/Rechbutt_l"}};
        return testing_program::Starten(start);
    }
    testing_program::Lauf Starten(long dateigroesse = 0, const std::string& bilder = "") {
        testing_program::Start start;
        if (!bilder.empty()) {
            start.bilder = std::string(WENDRASOL_TEST_OUTPUT_DIR) + "/" + bilder;
            std::filesystem::create_directories(start.bilder);
        }
        start.programm = installiert + "/Wendrasol-start";
        start.ordner = home;
        start.umgebung = {{"HOME", home}, {"WENDRASOL_HOME", ""}, {"XDG_DATA_HOME", ""}};
        start.dateigroesse = dateigroesse;
        start.benutzer = benutzer;
        return testing_program::Starten(start);
    }

    testing_files::TempFolder folder;
    std::string installiert = folder / "opt/DOVO-Ostrevel";
    std::string home = folder / "home";
    std::string daten = home + "/.local/share/Wendrasol";
    unsigned benutzer = 0;
};

TEST_F(StarterTest, OnAFullDiskItSaysWhatFailedWithTheSystemsReasonAndDoesNotStartTheProgram) {
    const testing_program::Lauf lauf = Starten(30000, "starter_full_disk");
    EXPECT_EQ(lauf.status, 1);
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    const std::string meldung = lauf.Meldungen()[0];
    for (const std::string& teil :
         {"Wendrasol kann Ihren Datenordner " + daten + " nicht vollständig einrichten.",
          std::string("Wendrasol wird nicht gestartet."),
          "Wendrasol cannot set up your data folder " + daten + " completely.", std::string("Wendrasol is not started."),
          std::string("\nCO2_sh01.dat:  File not copied: File too large.")})
        EXPECT_TRUE(Enthaelt(meldung, teil)) << teil << "\n" << meldung;
    EXPECT_FALSE(Exists(daten + "/started.txt"));
}

TEST_F(StarterTest, AFolderThatCannotBeMadeIsSaidAndTheProgramDoesNotStart) {
    WriteBytes(home + "/.local", "a file where a folder should be");
    const testing_program::Lauf lauf = Starten();
    EXPECT_EQ(lauf.status, 1);
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], "Wendrasol kann Ihren Datenordner " + daten +
                                                  " nicht anlegen. Wendrasol wird nicht gestartet."))
        << lauf.Meldungen()[0];
    EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], "Wendrasol cannot create your data folder " + daten + "."));
}

TEST_F(StarterTest, AFileThatCouldNotBeRefreshedIsSaidAndTheProgramStartsWithTheFilesThere) {
    ASSERT_EQ(Starten().status, 0);
    EXPECT_EQ(ReadBytes(daten + "/started.txt"), daten + "\n");
    std::filesystem::remove(daten + "/started.txt");
    // An older table the user made read-only: the shipped one cannot replace it.
    WriteBytes(daten + "/R22.DAT", "old table");
    Datum(daten + "/R22.DAT", 1'000'000'000);
    ::chmod((daten + "/R22.DAT").c_str(), 0444);

    const testing_program::Lauf lauf = Starten(0, "starter_not_refreshed");
    EXPECT_EQ(lauf.status, 0);
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    for (const std::string& teil :
         {std::string("nicht alle gelieferten Dateien auf den neuesten Stand bringen; es startet mit den vorhandenen."),
          std::string("up to date; it starts with the files there."),
          std::string("\nR22.DAT:  File still write protected.")})
        EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], teil)) << teil << "\n" << lauf.Meldungen()[0];
    EXPECT_EQ(ReadBytes(daten + "/started.txt"), daten + "\n");
    EXPECT_EQ(ReadBytes(daten + "/R22.DAT"), "old table");
}

TEST_F(StarterTest, AReadOnlyDataFolderIsSaidByTheStarterAndTheProgramNamesWhatTheUserCanDo) {
    Mit_Programm();
    Als_Benutzer();
    ASSERT_EQ(Starten().status, 0);
    ASSERT_TRUE(Exists(daten + "/Caption.GER"));
    ::chmod(daten.c_str(), 0555);
    const std::string vorher = testing_files::State(daten);

    const testing_program::Lauf lauf = Starten(0, "starter_read_only");

    EXPECT_EQ(lauf.status, 0);
    ASSERT_GE(lauf.Meldungen().size(), 2u);
    for (const std::string& teil :
         {"Ihr Datenordner " + daten + " kann nicht beschrieben werden", std::string("Machen Sie ihn für sich beschreibbar"),
          std::string("Wendrasol startet mit den Dateien dort"), "Your data folder " + daten + " cannot be written",
          std::string("Make it writable for you")})
        EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], teil)) << teil << "\n" << lauf.Meldungen()[0];
    for (const std::string& teil :
         {"Wendrasol arbeitet im Ordner " + daten + ", in dem es nichts speichern kann",
          std::string("machen Sie diesen Ordner für sich beschreibbar"),
          std::string("make this folder writable for you")})
        EXPECT_TRUE(Enthaelt(lauf.Meldungen()[1], teil)) << teil << "\n" << lauf.Meldungen()[1];
    // Never back to the menu entry the user has just used.
    for (const std::string& meldung : lauf.Meldungen())
        EXPECT_FALSE(Enthaelt(meldung, "DOVO-Wendrasol")) << meldung;
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
    EXPECT_EQ(testing_files::State(daten), vorher);
    ::chmod(daten.c_str(), 0755);
}

TEST_F(StarterTest, WhileTheProgramRunsInTheDataFolderTheStarterLeavesItAsItIs) {
    Mit_Programm();
    ASSERT_EQ(Starten().status, 0);
    testing_program::Start start;
    start.programm = installiert + "/Wendrasol";
    start.ordner = daten;
    start.umgebung = {{"HOME", home}, {"WENDRASOL_HOME", ""}, {"XDG_DATA_HOME", ""}};
    testing_program::Laufendes_Programm laufend(start);
    ASSERT_TRUE(laufend.Warten_auf_Fenster("Projektdaten"));
    // A newer table that the starter would bring into the folder.
    WriteBytes(installiert + "/R22.DAT", ReadBytes(installiert + "/R22.DAT") + "\n");
    const std::string vorher = testing_files::State(daten);

    const testing_program::Lauf lauf = Starten();

    EXPECT_EQ(lauf.status, 0);
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], "Wendrasol läuft bereits im Datenordner " + daten + "."))
        << lauf.Meldungen()[0];
    EXPECT_TRUE(lauf.Fenster().empty());
    EXPECT_EQ(testing_files::State(daten), vorher);
}

TEST_F(StarterTest, AReinstallRepairsADamagedTableSoThatNoUsersFolderGetsIt) {
    ASSERT_EQ(Starten().status, 0);
    const std::string gut = ReadBytes(daten + "/R22.DAT");
    // The installed table damaged after the installation.
    WriteBytes(installiert + "/R22.DAT", "damaged");
    Datum(installiert + "/R22.DAT", ::time(nullptr) + 86400);

    setup::Installation lauf;
    lauf.Setup_Ordner = WENDRASOL_DATA_DIR;
    lauf.Programm = installiert + "/Wendrasol";
    lauf.Starter = installiert + "/Wendrasol-start";
    lauf.Ziel_Ordner = installiert;
    lauf.Systemweit = true;
    setup::Installations_Anzeige anzeige;
    setup::Dateien_Kopieren(lauf, anzeige);

    EXPECT_EQ(lauf.Fehler, 0);
    EXPECT_EQ(ReadBytes(installiert + "/R22.DAT"), ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/R22.DAT"));
    EXPECT_EQ(Starten().status, 0);
    EXPECT_EQ(ReadBytes(daten + "/R22.DAT"), gut);
}

// A table is sound or damaged whatever its date: a copy in the user's folder that differs from the installation's
// is refreshed, even when it is newer; a damaged copy of the installation never replaces the user's sound one,
// and the window names it.
TEST_F(StarterTest, TablesAreRefreshedByContentAndOnlyFromASoundInstallation) {
    ASSERT_EQ(Starten().status, 0);
    WriteBytes(daten + "/PROPAN.DAT", DamagedPropaneTable());
    Datum(daten + "/PROPAN.DAT", ::time(nullptr) + 86400);

    testing_program::Lauf lauf = Starten();
    EXPECT_EQ(lauf.status, 0);
    EXPECT_TRUE(lauf.Meldungen().empty()) << lauf.Meldungen()[0];
    EXPECT_EQ(ReadBytes(daten + "/PROPAN.DAT"), ShippedBytes("PROPAN.DAT"));

    WriteBytes(installiert + "/PROPAN.DAT", DamagedPropaneTable());
    Datum(installiert + "/PROPAN.DAT", ::time(nullptr) + 2 * 86400);
    std::filesystem::remove(daten + "/started.txt");
    lauf = Starten();
    EXPECT_EQ(lauf.status, 0);
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], "\n" + installiert +
                                                  "/PROPAN.DAT:  File damaged (it differs from the one shipped); not "
                                                  "copied."))
        << lauf.Meldungen()[0];
    EXPECT_EQ(ReadBytes(daten + "/PROPAN.DAT"), ShippedBytes("PROPAN.DAT"));
    EXPECT_EQ(ReadBytes(daten + "/started.txt"), daten + "\n");
}

// The propane sample with one flipped bit in the user's table gave 4.48 instead of 4.07 without a word: the program
// refuses to calculate with it and names the file, the folder and what restores it: the menu entry, whose starter
// does; or, when the installation's own copy is damaged too, installing again.
TEST_F(StarterTest, TheProgramRefusesToCalculateWithADamagedTableAndNamesWhatRestoresIt) {
    Mit_Programm();
    ASSERT_EQ(Starten().status, 0);
    const std::string beispiel = ShippedBytes("Beispiel Propan Gewerbekaelte.prj");
    WriteBytes(daten + "/Temp_Sim.dat", beispiel.substr(beispiel.find('\n') + 1));
    WriteBytes(daten + "/PROPAN.DAT", DamagedPropaneTable());
    const std::string beschaedigt = "Die Stofftabelle PROPAN.DAT für das Kältemittel R290 im Datenordner " + daten +
                                    " ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr "
                                    "wird nicht gerechnet. ";

    testing_program::Lauf lauf = Rechnen_im_Datenordner();
    EXPECT_EQ(lauf.Meldungen(),
              std::vector<std::string>{beschaedigt +
                                       "Ein Start über den Eintrag „DOVO-Wendrasol“ im Anwendungsmenü stellt sie "
                                       "wieder her."});
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});

    // The menu entry restores it: the same press then goes on to the annual course.
    ASSERT_EQ(Starten().status, 0);
    lauf = Rechnen_im_Datenordner();
    EXPECT_TRUE(lauf.Meldungen().empty()) << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Fenster(), (std::vector<std::string>{"Projektdaten", "JahresGang"}));

    WriteBytes(installiert + "/PROPAN.DAT", DamagedPropaneTable());
    WriteBytes(daten + "/PROPAN.DAT", DamagedPropaneTable());
    lauf = Rechnen_im_Datenordner();
    EXPECT_EQ(lauf.Meldungen(),
              std::vector<std::string>{beschaedigt + "Auch die Installation in " + installiert +
                                       " hat sie nicht wie geliefert: eine neue Installation von Wendrasol (durch Ihren "
                                       "Systemverwalter) stellt sie dort wieder her, danach ein Start über den Eintrag "
                                       "„DOVO-Wendrasol“ im Anwendungsmenü in Ihrem Datenordner."});
}

}  // namespace
