// The starter of a system-wide installation run as its menu entry runs it: a real process, with a person at the
// screen who reads its windows. What fails while it prepares the user's data folder is shown in a window; the
// program starts only in a folder that holds all its data; a table that differs from the installation's is
// refreshed, and the program refuses to calculate with a damaged one, naming the menu entry that restores it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_dates.h"
#include "program_run.h"
#include "platform/files/folder_owner.h"
#include "setup/install_run.h"
#include "temp_folder.h"
#include "writer_processes.h"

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
    // The administrator installs for every user again, from the shipped data, into the install folder.
    setup::Installation Neu_installieren() {
        setup::Installation lauf;
        lauf.Setup_Ordner = WENDRASOL_DATA_DIR;
        lauf.Programm = installiert + "/Wendrasol";
        lauf.Starter = installiert + "/Wendrasol-start";
        lauf.Ziel_Ordner = installiert;
        lauf.Systemweit = true;
        setup::Installations_Anzeige anzeige;
        setup::Dateien_Kopieren(lauf, anzeige);
        return lauf;
    }
    testing_program::Lauf Starten(long dateigroesse = 0, const std::string& bilder = "") {
        return testing_program::Starten(Start(dateigroesse, bilder));
    }
    testing_program::Start Start(long dateigroesse = 0, const std::string& bilder = "") {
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
        return start;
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
          // The system's reason in the language of each part.
          std::string("Was fehlschlug:\nnicht kopiert (die Datei wäre größer, als der Datenträger oder das System "
                      "erlaubt): CO2_sh01.dat, "),
          std::string("What failed:\nnot copied (the file would be larger than the disk or the system allows): "
                      "CO2_sh01.dat, ")})
        EXPECT_TRUE(Enthaelt(meldung, teil)) << teil << "\n" << meldung;
    // The installer's own pictures are not the program's: no copy of them is tried.
    for (const char* bild : {"backg", "slide", "iceCube"}) EXPECT_FALSE(Enthaelt(meldung, bild)) << meldung;
    EXPECT_FALSE(Exists(daten + "/started.txt"));
}

// A data folder the user may not make: the program starts read-only with the complete installation, as a start there
// does, and its one message gives the system's reason.
TEST_F(StarterTest, AFolderThatCannotBeMadeStartsTheProgramReadOnlyWithTheInstallation) {
    Mit_Programm();
    const struct {
        const char* was;
        std::function<void()> vorbereiten;
        const char* deutsch;
        const char* englisch;
    } faelle[] = {
        {"a home folder without write permission", [&] { ::chmod(home.c_str(), 0555); }, "keine Berechtigung",
         "permission denied"},
        {"a file where a folder should be", [&] { WriteBytes(home + "/.local", "a file"); },
         "ein Teil des Pfads ist eine Datei, kein Ordner", "a part of the path is a file, not a folder"},
    };
    // The installation cannot be written by the user either.
    ::chmod(installiert.c_str(), 0555);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        fall.vorbereiten();
        Als_Benutzer();
        const std::string vorher = testing_files::State(installiert);

        // The person leaves the form with O.K., which saves.
        testing_program::Start start = Start(0, "starter_no_folder");
        start.umgebung["WENDRASOL_TEST_PRESS"] = "Projektdaten/Abbrechen_l";
        const testing_program::Lauf lauf = testing_program::Starten(start);

        EXPECT_EQ(lauf.status, 0);
        // One box before the form: the starter adds none of its own.
        ASSERT_GE(lauf.bildschirm.size(), 2u);
        ASSERT_EQ(lauf.bildschirm[0][0], "box");
        ASSERT_EQ(lauf.bildschirm[1][0], "window");
        const std::string meldung = lauf.Meldungen()[0];
        for (const std::string& teil :
             {"Wendrasol arbeitet im Ordner " + installiert + ", in dem es nichts speichern kann",
              "Ihr eigener Datenordner " + daten + " kann nicht angelegt werden (" + fall.deutsch + ")",
              "Wendrasol works in the folder " + installiert + ", where it cannot save anything",
              "Your own data folder " + daten + " cannot be created (" + fall.englisch + ")"})
            EXPECT_TRUE(Enthaelt(meldung, teil)) << teil << "\n" << meldung;
        EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
        // The exit, which cannot save, gives the start's reason and remedy, not only the reason.
        ASSERT_EQ(lauf.Meldungen().size(), 2u) << testing::PrintToString(lauf.Meldungen());
        EXPECT_TRUE(Enthaelt(lauf.Meldungen()[1],
                             "Wendrasol kann im Ordner " + installiert + " nichts speichern (es ist die Installation für "
                             "alle Benutzer, in der niemand arbeitet). Ihr eigener Datenordner " + daten + " kann nicht "
                             "angelegt werden (" + fall.deutsch + "). Damit Wendrasol speichern kann, sorgen Sie dafür, "
                             "dass er angelegt werden kann"))
            << lauf.Meldungen()[1];
        EXPECT_EQ(testing_files::State(installiert), vorher);
        ::chmod(home.c_str(), 0755);
    }
    ::chmod(installiert.c_str(), 0755);
}

TEST_F(StarterTest, AFileThatCouldNotBeRefreshedIsSaidAndTheProgramStartsWithTheFilesThere) {
    ASSERT_EQ(Starten().status, 0);
    EXPECT_EQ(ReadBytes(daten + "/started.txt"), daten + "\n");
    std::filesystem::remove(daten + "/started.txt");
    // What the program reads is there, the installer's own pictures are not.
    EXPECT_TRUE(Exists(daten + "/QZ_Bk00.jpg"));
    for (const char* bild : {"backg01.bmp", "slide01.bmp", "iceCube.bmp", "wendrasol.ico"})
        EXPECT_FALSE(Exists(daten + "/" + bild)) << bild;
    // A damaged table the user made read-only: the shipped one cannot replace it, and the window says so without
    // calling it out of date.
    WriteBytes(daten + "/R22.DAT", "old table");
    Datum(daten + "/R22.DAT", 1'000'000'000);
    ::chmod((daten + "/R22.DAT").c_str(), 0444);

    const testing_program::Lauf lauf = Starten(0, "starter_not_refreshed");
    EXPECT_EQ(lauf.status, 0);
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    for (const std::string& teil :
         {"Wendrasol konnte in Ihrem Datenordner " + daten + " nicht jede gelieferte Datei so einrichten, wie sie "
          "geliefert ist; es startet mit den Dateien, die dort sind. Was fehlschlug:",
          "Wendrasol could not set up every shipped file in your data folder " + daten + " as it is shipped; it starts "
          "with the files there. What failed:",
          std::string("\nschreibgeschützt, nicht ersetzt: R22.DAT\n"),
          std::string("\nMachen Sie die schreibgeschützten Dateien mit „chmod u+w“ beschreibbar oder löschen Sie sie; "
                      "danach stellt ein Start über seinen Eintrag „DOVO-Wendrasol“ im Anwendungsmenü sie wie geliefert "
                      "wieder her."),
          std::string("\nwrite-protected, not replaced: R22.DAT"),
          std::string("\nMake the write-protected files writable with \"chmod u+w\" or delete them; then starting "
                      "Wendrasol from its entry \"DOVO-Wendrasol\" in the applications menu restores them as "
                      "shipped.")})
        EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], teil)) << teil << "\n" << lauf.Meldungen()[0];
    for (const char* wort : {"neuesten Stand", "up to date"}) EXPECT_FALSE(Enthaelt(lauf.Meldungen()[0], wort));
    EXPECT_EQ(ReadBytes(daten + "/started.txt"), daten + "\n");
    EXPECT_EQ(ReadBytes(daten + "/R22.DAT"), "old table");
}

// A data folder the user cannot write is said once, by the program, with why and what the user can do.
TEST_F(StarterTest, AReadOnlyDataFolderIsSaidOnceWithWhatTheUserCanDo) {
    Mit_Programm();
    Als_Benutzer();
    ASSERT_EQ(Starten().status, 0);
    ASSERT_TRUE(Exists(daten + "/Caption.GER"));
    ::chmod(daten.c_str(), 0555);
    const std::string vorher = testing_files::State(daten);

    const testing_program::Lauf lauf = Starten(0, "starter_read_only");

    EXPECT_EQ(lauf.status, 0);
    ASSERT_GE(lauf.Meldungen().size(), 1u);
    ASSERT_EQ(lauf.bildschirm[0][0], "box");
    for (const std::string& teil :
         {"Wendrasol arbeitet im Ordner " + daten + ", in dem es nichts speichern kann (keine Berechtigung)",
          std::string("machen Sie diesen Ordner für sich beschreibbar"),
          "Wendrasol works in the folder " + daten + ", where it cannot save anything (permission denied)",
          std::string("make this folder writable for you")})
        EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], teil)) << teil << "\n" << lauf.Meldungen()[0];
    // No second box before the form says the same; never back to the menu entry the user has just used.
    ASSERT_GE(lauf.bildschirm.size(), 2u);
    EXPECT_EQ(lauf.bildschirm[1][0], "window");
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

// On a file system without locks the starter's hold is a lock file, which the program it starts in its place takes
// over: the program starts without a word, a second start meets it, and its end lets the folder go.
TEST_F(StarterTest, OnAFileSystemWithoutLocksTheStartersHoldGoesOnInTheProgram) {
    Mit_Programm();
    testing_program::Start start = Start();
    start.bibliotheken = {WENDRASOL_TEST_LOCK_REFUSED};
    {
        testing_program::Laufendes_Programm erstes(start);
        ASSERT_TRUE(erstes.Warten_auf_Fenster("Projektdaten"));
        EXPECT_TRUE(Exists(daten + "/.Wendrasol.lock"));
        const testing_program::Lauf zweites = testing_program::Starten(start);
        ASSERT_EQ(zweites.Meldungen().size(), 1u);
        EXPECT_TRUE(Enthaelt(zweites.Meldungen()[0], "Wendrasol läuft bereits im Datenordner " + daten + "."))
            << zweites.Meldungen()[0];
    }
    const testing_program::Lauf lauf = testing_program::Starten(start);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_TRUE(lauf.Meldungen().empty()) << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
    EXPECT_FALSE(Exists(daten + "/.Wendrasol.lock"));
}

TEST_F(StarterTest, AReinstallRepairsADamagedTableSoThatNoUsersFolderGetsIt) {
    ASSERT_EQ(Starten().status, 0);
    const std::string gut = ReadBytes(daten + "/R22.DAT");
    // The installed table damaged after the installation.
    WriteBytes(installiert + "/R22.DAT", "damaged");
    Datum(installiert + "/R22.DAT", ::time(nullptr) + 86400);

    EXPECT_EQ(Neu_installieren().Fehler, 0);
    EXPECT_EQ(ReadBytes(installiert + "/R22.DAT"), ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/R22.DAT"));
    EXPECT_EQ(Starten().status, 0);
    EXPECT_EQ(ReadBytes(daten + "/R22.DAT"), gut);
}

// A shipped file is sound or damaged whatever its date: a table, a list with two lines swapped, a button picture cut
// short in the user's folder that differs from the installation's is refreshed, even when it is newer; a damaged copy
// of the installation never replaces the user's sound one, and the window names it.
TEST_F(StarterTest, ShippedFilesAreRefreshedByContentAndOnlyFromASoundInstallation) {
    const std::string knopf = ShippedBytes("brcap.bmp");
    const struct {
        const char* datei;
        std::string beschaedigt;
    } faelle[] = {
        {"PROPAN.DAT", DamagedPropaneTable()},
        {"TalvCap.GER", testing_files::SwappedGermanList()},
        {"brcap.bmp", knopf.substr(0, knopf.size() - 100)},
    };
    ASSERT_EQ(Starten().status, 0);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        const std::string datei = std::string("/") + fall.datei;
        WriteBytes(daten + datei, fall.beschaedigt);
        Datum(daten + datei, ::time(nullptr) + 86400);

        testing_program::Lauf lauf = Starten();
        EXPECT_EQ(lauf.status, 0);
        EXPECT_TRUE(lauf.Meldungen().empty()) << lauf.Meldungen()[0];
        EXPECT_EQ(ReadBytes(daten + datei), ShippedBytes(fall.datei));

        WriteBytes(installiert + datei, fall.beschaedigt);
        Datum(installiert + datei, ::time(nullptr) + 2 * 86400);
        std::filesystem::remove(daten + "/started.txt");
        lauf = Starten();
        EXPECT_EQ(lauf.status, 0);
        ASSERT_EQ(lauf.Meldungen().size(), 1u);
        EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], "\ndamaged in the installation (it differs from the one shipped), not "
                                                  "copied: " + installiert + datei))
            << lauf.Meldungen()[0];
        EXPECT_EQ(ReadBytes(daten + datei), ShippedBytes(fall.datei));
        EXPECT_EQ(ReadBytes(daten + "/started.txt"), daten + "\n");
        WriteBytes(installiert + datei, ShippedBytes(fall.datei));
    }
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

    // The start names it in both languages, the press refuses the calculation.
    testing_program::Lauf lauf = Rechnen_im_Datenordner();
    ASSERT_EQ(lauf.Meldungen().size(), 2u) << testing::PrintToString(lauf.Meldungen());
    EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], "Datei „PROPAN.DAT“ beschädigt: ihr Inhalt ist nicht der gelieferte. Ein "
                                              "Start über den Eintrag „DOVO-Wendrasol“ im Anwendungsmenü stellt sie "
                                              "wieder her."))
        << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Meldungen()[1], beschaedigt + "Ein Start über den Eintrag „DOVO-Wendrasol“ im Anwendungsmenü stellt "
                                                 "sie wieder her.");
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});

    // The menu entry restores it: the same press then goes on to the annual course.
    ASSERT_EQ(Starten().status, 0);
    lauf = Rechnen_im_Datenordner();
    EXPECT_TRUE(lauf.Meldungen().empty()) << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Fenster(), (std::vector<std::string>{"Projektdaten", "JahresGang"}));

    WriteBytes(installiert + "/PROPAN.DAT", DamagedPropaneTable());
    WriteBytes(daten + "/PROPAN.DAT", DamagedPropaneTable());
    lauf = Rechnen_im_Datenordner();
    ASSERT_EQ(lauf.Meldungen().size(), 2u) << testing::PrintToString(lauf.Meldungen());
    EXPECT_EQ(lauf.Meldungen()[1], beschaedigt + "Auch die Installation in " + installiert +
                                       " hat sie nicht wie geliefert: eine neue Installation von Wendrasol (durch Ihren "
                                       "Systemverwalter) stellt sie dort wieder her, danach ein Start über den Eintrag "
                                       "„DOVO-Wendrasol“ im Anwendungsmenü in Ihrem Datenordner.");

    // Her copy write-protected too: neither a start nor installing again replaces it until it is freed.
    testing_files::MakeReadOnly(daten + "/PROPAN.DAT");
    lauf = Rechnen_im_Datenordner();
    ASSERT_EQ(lauf.Meldungen().size(), 2u) << testing::PrintToString(lauf.Meldungen());
    EXPECT_EQ(lauf.Meldungen()[1], beschaedigt + "Sie ist schreibgeschützt: machen Sie sie mit „chmod u+w“ beschreibbar "
                                                 "oder löschen Sie sie; danach stellt eine neue Installation von "
                                                 "Wendrasol (durch Ihren Systemverwalter) sie in der Installation " +
                                       installiert + " wieder her, die sie auch nicht wie geliefert hat, und dann ein "
                                                     "Start über den Eintrag „DOVO-Wendrasol“ im Anwendungsmenü in "
                                                     "Ihrem Datenordner.");
}

}  // namespace

namespace {

// The installation's reference climate with one value changed by a flipped bit: "32" of Eschborn read as "22".
std::string Beschaedigtes_Klima() {
    std::string klima = ShippedBytes("AC_CITY.DAT");
    const std::string vor = "\"Eschborn\"\r\n\"";
    klima[klima.find(vor) + vor.size()] ^= 0x01;
    return klima;
}

// A damaged copy of the installation (the reference climate, a list with two lines swapped) reached a user's new
// folder without a word, and a re-install that put the shipped file back with its older date left her damaged copy in
// place: the program the starter starts names what both copies carry, with what to do, and after installing again the
// starter repairs her copy whatever its date.
TEST_F(StarterTest, ADamagedFileOfTheInstallationIsSaidAndInstallingAgainRepairsTheUsersCopy) {
    Mit_Programm();
    const struct {
        const char* datei;
        std::string beschaedigt;
    } faelle[] = {{"AC_CITY.DAT", Beschaedigtes_Klima()}, {"TalvCap.GER", testing_files::SwappedGermanList()}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        std::filesystem::remove_all(daten);
        const std::string datei = std::string("/") + fall.datei;
        WriteBytes(installiert + datei, fall.beschaedigt);
        Datum(installiert + datei, ::time(nullptr) + 86400);
        const std::vector<std::string> teile = {
            "Im Datenordner " + daten + " ist die mit Wendrasol gelieferte Datei „" + fall.datei + "“ beschädigt",
            "Auch die Installation in " + installiert + " hat sie nicht wie geliefert: eine neue Installation von "
            "Wendrasol (durch Ihren Systemverwalter) stellt sie dort wieder her, danach ein Start über den Eintrag "
            "„DOVO-Wendrasol“ im Anwendungsmenü in Ihrem Datenordner.",
            "In the data folder " + daten + " the file \"" + fall.datei + "\" shipped with Wendrasol is damaged",
            "The installation in " + installiert + " does not hold it as shipped either"};

        // Copied where her folder had none, then carried alike: said once at each start, by the program.
        for (const char* bilder : {"starter_damaged_copied", "starter_damaged_alike"}) {
            SCOPED_TRACE(bilder);
            const testing_program::Lauf lauf = Starten(0, bilder);
            EXPECT_EQ(lauf.status, 0);
            ASSERT_EQ(lauf.Meldungen().size(), 1u) << testing::PrintToString(lauf.Meldungen());
            for (const std::string& teil : teile)
                EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], teil)) << teil << "\n" << lauf.Meldungen()[0];
            EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
            EXPECT_EQ(ReadBytes(daten + datei), fall.beschaedigt);
        }

        // The administrator installs again: the shipped file, older than both damaged copies.
        Neu_installieren();
        EXPECT_EQ(ReadBytes(installiert + datei), ShippedBytes(fall.datei));
        Datum(daten + datei, ::time(nullptr) + 2 * 86400);

        const testing_program::Lauf lauf = Starten();
        EXPECT_EQ(lauf.status, 0);
        EXPECT_TRUE(lauf.Meldungen().empty()) << lauf.Meldungen()[0];
        EXPECT_EQ(ReadBytes(daten + datei), ShippedBytes(fall.datei));
    }
}

// An installation's logo emptied to 0 bytes reached a new user's folder without a word, and the page heads printed
// no logo: the program the starter starts names it and the installation's, with what helps; installing again and
// deleting her copy bring the logo back.
TEST_F(StarterTest, ALogoOfTheInstallationThatCannotBeShownIsNamedInTheNewUsersFolder) {
    Mit_Programm();
    WriteBytes(installiert + "/qzsample.jpg", "");

    const testing_program::Lauf lauf = Starten(0, "starter_logo_empty");

    EXPECT_EQ(lauf.status, 0);
    ASSERT_EQ(lauf.Meldungen().size(), 1u) << testing::PrintToString(lauf.Meldungen());
    for (const std::string& teil :
         {"Das Logo „" + daten + "/qzsample.jpg“, das die Seitenköpfe drucken, ist leer: die Datei hat 0 Bytes.",
          "Auch das Logo „" + installiert + "/qzsample.jpg“ der Installation lässt sich nicht zeigen: bitten Sie Ihren "
          "Systemverwalter, Wendrasol neu zu installieren; löschen Sie danach Ihre Kopie, so bringt ein Start über den "
          "Eintrag „DOVO-Wendrasol“ im Anwendungsmenü das Logo der Installation in Ihren Datenordner.",
          "The logo \"" + daten + "/qzsample.jpg\" that the page heads print is empty: the file has 0 bytes.",
          "The installation's logo \"" + installiert + "/qzsample.jpg\" cannot be shown either: please ask your system "
          "administrator to install Wendrasol again"})
        EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], teil)) << teil << "\n" << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});

    Neu_installieren();
    std::filesystem::remove(daten + "/qzsample.jpg");
    const testing_program::Lauf danach = Starten();
    EXPECT_EQ(danach.status, 0);
    EXPECT_TRUE(danach.Meldungen().empty()) << danach.Meldungen()[0];
    EXPECT_EQ(ReadBytes(daten + "/qzsample.jpg"), ShippedBytes("qzsample.jpg"));
}

// A kill while the starter filled the folder left its temporary file for good, one more for each kill: the next start
// removes the program's temporary files of a run that no longer writes (ended, or a zombie its parent has not reaped
// yet). Every hidden file without the program's mark stays: a user's own of whatever look, and those named before the
// mark.
TEST_F(StarterTest, TemporaryFilesOfAKilledStartAreRemovedByTheNextAndAUsersHiddenFilesStay) {
    using testing_files::Temp_file_name;
    ASSERT_EQ(Starten().status, 0);
    std::filesystem::remove(daten + "/R427A.DAT");
    const testing_files::Writer_process zombie(testing_files::Writer_process::Art::Zombie);
    const std::string tot = testing_files::Ended_process();
    const std::vector<std::string> reste = {Temp_file_name("R427A.DAT", tot, "Q0fr3s"),
                                            Temp_file_name("Caption.GER", zombie.Number(), "Zz9aB1"),
                                            Temp_file_name("Temp_Sim.dat", tot, "Kx81pQ")};
    for (const std::string& rest : reste) WriteBytes(daten + "/" + rest, "half a file");
    const std::vector<std::string> eigene = {".R427A.DAT.backup1", ".notizen.txt.abcdef", ".Notiz.4711.backup",
                                             ".Kunde E.prj.3033.Entw01", ".R427A.DAT.gwTT4g",
                                             ".R427A.DAT." + tot + ".Q0fr3s"};
    for (const std::string& datei : eigene) WriteBytes(daten + "/" + datei, "mine");

    ASSERT_EQ(Starten().status, 0);

    for (const std::string& rest : reste) EXPECT_FALSE(Exists(daten + "/" + rest)) << rest;
    for (const std::string& datei : eigene) EXPECT_EQ(ReadBytes(daten + "/" + datei), "mine") << datei;
    EXPECT_EQ(ReadBytes(daten + "/R427A.DAT"), ShippedBytes("R427A.DAT"));
}

// A first start that cannot copy everything says what to do and leaves no folder with part of the data behind.
TEST_F(StarterTest, AFailedFirstStartSaysToFreeSpaceAndLeavesNoPartlyCopiedFolder) {
    const testing_program::Lauf lauf = Starten(30000);
    EXPECT_EQ(lauf.status, 1);
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    for (const std::string& teil :
         {"Geben Sie auf dem Datenträger von " + daten + " Speicherplatz frei und starten Sie Wendrasol erneut über "
          "seinen Eintrag „DOVO-Wendrasol“ im Anwendungsmenü.",
          std::string("Der unvollständige Datenordner wurde wieder entfernt."),
          "Free space on the disk of " + daten + " and start Wendrasol again from its entry \"DOVO-Wendrasol\" in the "
          "applications menu.",
          std::string("The incomplete data folder has been removed again.")})
        EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], teil)) << teil << "\n" << lauf.Meldungen()[0];
    EXPECT_FALSE(Exists(daten));
    // With room again, the next start sets the folder up whole.
    EXPECT_EQ(Starten().status, 0);
    EXPECT_EQ(ReadBytes(daten + "/started.txt"), daten + "\n");
}

// Where the file system gives no lock, a lock file left on the folder by a program on another computer cannot be
// looked into from here: the start names the computer, the process and the file, and that deleting the file frees
// the folder when that program no longer runs there; deleted, it does.
TEST_F(StarterTest, ALockFileOfAnotherComputerIsNamedWithWhatFreesTheFolder) {
    Mit_Programm();
    testing_program::Start start = Start();
    start.bibliotheken = {WENDRASOL_TEST_LOCK_REFUSED};
    ASSERT_EQ(testing_program::Starten(start).status, 0);
    const std::string sperre = daten + "/.Wendrasol.lock";
    WriteBytes(sperre, "Wendrasol 4242 987654 arbeitsplatz-7\n");

    testing_program::Start gesehen = Start(0, "starter_foreign_lock");
    gesehen.bibliotheken = start.bibliotheken;
    testing_program::Lauf lauf = testing_program::Starten(gesehen);
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    for (const std::string& teil :
         {"Der Datenordner " + daten + " wird von Wendrasol auf dem Rechner arbeitsplatz-7 (Prozess 4242) gehalten; "
          "so steht es in der Sperrdatei " + sperre + ".",
          std::string("Läuft es dort nicht mehr (etwa nach einem Absturz), löschen Sie die Sperrdatei; damit ist der "
                      "Ordner frei."),
          "is held by Wendrasol on the computer arbeitsplatz-7 (process 4242), as the lock file " + sperre + " says.",
          std::string("delete the lock file, which frees the folder.")})
        EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], teil)) << teil << "\n" << lauf.Meldungen()[0];
    EXPECT_TRUE(lauf.Fenster().empty());
    EXPECT_EQ(ReadBytes(sperre), "Wendrasol 4242 987654 arbeitsplatz-7\n");

    std::filesystem::remove(sperre);
    lauf = testing_program::Starten(start);
    EXPECT_TRUE(lauf.Meldungen().empty()) << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
}

}  // namespace

namespace {

// The administrator starting the program in the installation for every user left its working state, settings and
// results there, which every later user's form opened on: the installation is read, never written, and the start
// works in the administrator's own folder, which the starter sets up.
TEST_F(StarterTest, TheAdministratorStartingTheProgramInTheInstallationWorksInItsOwnFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator";
    Mit_Programm();
    const std::string vorher = testing_files::State(installiert);
    testing_program::Start start = Start(0, "root_in_installation");
    start.programm = installiert + "/Wendrasol";
    start.ordner = installiert;

    const testing_program::Lauf lauf = testing_program::Starten(start);

    EXPECT_EQ(lauf.status, 0);
    EXPECT_TRUE(lauf.Meldungen().empty()) << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
    EXPECT_EQ(testing_files::State(installiert), vorher);
    // It worked in its own folder: its end wrote the heat-recovery parameters there.
    EXPECT_TRUE(Exists(daten + "/Caption.GER"));
    EXPECT_TRUE(Exists(daten + "/SPEZBK.DAT"));
}

// The administrator running the starter with a user's home folder (su without "-") left files of its own there, which
// her later starts could not save: it makes and writes nothing in her folder, whose owner decides, and says why.
TEST_F(StarterTest, TheAdministratorWithAnotherUsersHomeWritesNothingThere) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator";
    Mit_Programm();
    Als_Benutzer();
    const std::string name = files::Benutzername(benutzer);
    const unsigned sie = benutzer;
    // Her home without a data folder yet, then with the one her own first start sets up.
    for (const bool eingerichtet : {false, true}) {
        SCOPED_TRACE(eingerichtet ? "her folder set up" : "no data folder yet");
        if (eingerichtet) {
            benutzer = sie;
            ASSERT_EQ(Starten().status, 0);
        }
        benutzer = 0;
        const std::string vorher = testing_files::State(home);

        const testing_program::Lauf lauf = Starten(0, eingerichtet ? "root_in_users_folder" : "root_with_users_home");

        EXPECT_EQ(lauf.status, 0);
        ASSERT_GE(lauf.Meldungen().size(), 1u);
        const std::string meldung = lauf.Meldungen()[0];
        const std::string ordner = eingerichtet ? daten : installiert;
        for (const std::string& teil :
             {"Wendrasol arbeitet im Ordner " + ordner + ", in dem es nichts speichern kann (",
              "Der Datenordner " + daten + " liegt beim Benutzer " + name +
                  ": als Systemverwalter legt Wendrasol dort nichts an und schreibt dort nichts.",
              "The data folder " + daten + " lies with the user " + name})
            EXPECT_TRUE(Enthaelt(meldung, teil)) << teil << "\n" << meldung;
        if (eingerichtet) {
            EXPECT_TRUE(Enthaelt(meldung, "(er gehört dem Benutzer " + name)) << meldung;
        }
        EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
        EXPECT_EQ(testing_files::State(home), vorher);
    }
}

// Root working in a user's folder (su without "-") was told at start why nothing is saved and what helps; every later
// box then blamed a permission and sent root to the system administrator: the annual course's and the exit's name the
// rule and the start's remedy.
TEST_F(StarterTest, ToTheAdministratorInAUsersFolderEveryLaterBoxNamesTheRuleAndItsRemedy) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator";
    Mit_Programm();
    Als_Benutzer();
    ASSERT_EQ(Starten().status, 0);
    const std::string beispiel = ShippedBytes("Beispiel Propan Gewerbekaelte.prj");
    WriteBytes(daten + "/Temp_Sim.dat", beispiel.substr(beispiel.find('\n') + 1));
    ::lchown((daten + "/Temp_Sim.dat").c_str(), benutzer, benutzer);
    const std::string name = files::Benutzername(benutzer);
    const std::string vorher = testing_files::State(home);
    benutzer = 0;
    testing_program::Start start = Start(0, "root_later_boxes");
    start.programm = installiert + "/Wendrasol";
    start.ordner = daten;
    start.umgebung["WENDRASOL_TEST_PRESS"] = "Projektdaten/Rechbutt_l";

    const testing_program::Lauf lauf = testing_program::Starten(start);

    EXPECT_EQ(lauf.status, 0);
    ASSERT_GE(lauf.Meldungen().size(), 2u) << testing::PrintToString(lauf.Meldungen());
    const std::string regel = "Wendrasol kann im Ordner " + daten + " nichts speichern (er gehört dem Benutzer " + name +
                              ", und als Systemverwalter schreibt Wendrasol nichts in den Ordner eines anderen "
                              "Benutzers). Damit Wendrasol speichern kann, starten Sie es als " + name +
                              ", oder als Systemverwalter mit Ihrem eigenen persönlichen Ordner (etwa nach „su -“).";
    for (std::size_t i = 1; i < lauf.Meldungen().size(); ++i) {
        const std::string& meldung = lauf.Meldungen()[i];
        EXPECT_TRUE(Enthaelt(meldung, regel)) << meldung;
        for (const char* falsch : {"keine Berechtigung", "Systemverwalter prüfen"})
            EXPECT_FALSE(Enthaelt(meldung, falsch)) << meldung;
    }
    EXPECT_EQ(testing_files::State(home), vorher);
}

// Installing for every user again removes what a program left in the installation before it was kept read-only: the
// working state, results, the lock file, the temporary files runs killed while they wrote left; the first settings
// file and the shipped files come anew, and a project moves beside the installation. Hidden files without the
// program's mark stay.
TEST_F(StarterTest, InstallingForEveryUserAgainRemovesWhatIsNoPartOfTheInstallation) {
    const std::vector<std::string> weg = {
        "Temp_Sim.dat", "ERG_TEMP.DAT", "JG_Temp.dat", "energk.dat", ".Wendrasol.lock",
        testing_files::Temp_file_name("R22.DAT", testing_files::Ended_process(), "Xy12Ab")};
    for (const std::string& name : weg) WriteBytes(installiert + "/" + name, "left by a program");
    const std::string ohne_Marke = ".R22.DAT." + testing_files::Ended_process() + ".Xy12Ab";
    WriteBytes(installiert + "/" + ohne_Marke, "not the program's");
    WriteBytes(installiert + "/Anlage.prj", "a project");
    WriteBytes(installiert + "/kparam.dat", "the administrator's settings");
    const std::string katalog = "\"KPALPHA\",\"Verdichter der Firma A\"\r\n";
    WriteBytes(installiert + "/Katalg.lst", katalog);

    const setup::Installation lauf = Neu_installieren();
    EXPECT_EQ(lauf.Fehler, 0);
    for (const std::string& name : weg) EXPECT_FALSE(Exists(installiert + "/" + name)) << name;
    EXPECT_EQ(ReadBytes(installiert + "/" + ohne_Marke), "not the program's");
    EXPECT_EQ(lauf.Verschobene_Dateien, std::vector<std::string>{"Anlage.prj"});
    EXPECT_EQ(ReadBytes(lauf.Projektordner + "/Anlage.prj"), "a project");
    EXPECT_EQ(std::filesystem::path(lauf.Projektordner).parent_path(), std::filesystem::path(installiert).parent_path());
    EXPECT_NE(ReadBytes(installiert + "/kparam.dat"), "the administrator's settings");
    EXPECT_EQ(ReadBytes(installiert + "/kparam.dat").rfind("\"\",\"" + installiert + "\",", 0), 0u);
    EXPECT_EQ(ReadBytes(installiert + "/Beispiel Propan Gewerbekaelte.prj"),
              ShippedBytes("Beispiel Propan Gewerbekaelte.prj"));
    // The catalogue list stays for every user's starter, without the merge's work file.
    EXPECT_EQ(ReadBytes(installiert + "/Katalg.lst"), katalog);
    EXPECT_FALSE(Exists(installiert + "/temp.lst"));
    ASSERT_EQ(Starten().status, 0);
    EXPECT_EQ(ReadBytes(daten + "/Katalg.lst"), katalog);
}

}  // namespace
