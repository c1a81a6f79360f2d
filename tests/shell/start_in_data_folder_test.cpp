// The program started as a real process in a data folder, as a user starts it, on the roads where a start used to
// leave the user stuck or lose what was saved: a second start in the same folder, a shipped file missing, a
// folder that lacks shipped files beside one that holds them all, files the user cannot write, and a settings
// file of other bytes than text. A person at the screen reads every message and closes every window.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "program_in_folder_fixture.h"

namespace {

using testing_files::ReadBytes;
using testing_files::WriteBytes;

using testing_program::Enthaelt;

struct StartInDataFolderTest : testing_program::ProgramInFolderTest {};

TEST_F(StartInDataFolderTest, ASecondStartInTheSameFolderSaysSoAndLeavesTheFolderAsItIs) {
    {
        testing_program::Laufendes_Programm erstes(Start_in(daten));
        ASSERT_TRUE(erstes.Warten_auf_Fenster("Projektdaten"));
        const std::string vorher = testing_files::State(daten);

        const testing_program::Lauf zweites = Starten(daten);
        EXPECT_EQ(zweites.status, 0);
        ASSERT_EQ(zweites.Meldungen().size(), 1u);
        const std::string meldung = zweites.Meldungen()[0];
        for (const std::string& teil : {"Wendrasol läuft bereits im Datenordner " + daten + ".",
                                        "Wendrasol is already running in the data folder " + daten + "."})
            EXPECT_TRUE(Enthaelt(meldung, teil)) << teil << "\n" << meldung;
        EXPECT_TRUE(zweites.Fenster().empty());
        EXPECT_EQ(testing_files::State(daten), vorher);

        // The first program crashes: what it held goes with it.
        erstes.Abstuerzen();
    }
    const testing_program::Lauf danach = Starten(daten);
    EXPECT_EQ(danach.status, 0);
    EXPECT_TRUE(danach.Meldungen().empty()) << danach.Meldungen()[0];
    EXPECT_EQ(danach.Fenster(), std::vector<std::string>{"Projektdaten"});
}

// What restores a picture the form cannot load is named: the menu entry only where its starter can copy the file from
// the installation (a damaged copy in the user's own folder, which the start names, once; a missing one there sends
// the program to the complete installation); installing again where the installation lacks it too, by the
// administrator for an installation for every user.
TEST_F(StartInDataFolderTest, AMissingPictureOfTheFormIsNamedWithWhatRestoresItAndClosingTheStartScreenEnds) {
    struct Fall {
        const char* name;
        bool eigener_Ordner;  // the user's own data folder of an installation for every user
        bool installation_hat_sie;
        const char* zustand;  // the file in the folder: missing or damaged
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        {"install folder", false, false, "missing", "Eine neue Installation von Wendrasol stellt sie wieder her.",
         "Installing Wendrasol again restores it."},
        {"user's folder", true, true, "damaged",
         "Ein Start über den Eintrag „DOVO-Wendrasol“ im Anwendungsmenü stellt sie wieder her.",
         "Starting Wendrasol from its entry \"DOVO-Wendrasol\" in the applications menu restores it."},
        {"user's folder of an installation that lacks it", true, false, "missing",
         "Bitten Sie Ihren Systemverwalter, Wendrasol neu zu installieren (",
         "Please ask your system administrator to install Wendrasol again ("},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::string ordner = daten, installiert;
        testing_program::Start start = Start_in(daten);
        if (fall.eigener_Ordner) {
            if (!fall.installation_hat_sie) std::filesystem::remove(daten + "/QZ_Bk00.jpg");
            installiert = Installation_fuer_alle();
            Eigener_Datenordner();
            start = Start_in(nutzer);
            start.programm = installiert + "/Wendrasol";
            ordner = nutzer;
        }
        const bool fehlt = fall.zustand == std::string("missing");
        if (fehlt)
            std::filesystem::remove(ordner + "/QZ_Bk00.jpg");
        else
            WriteBytes(ordner + "/QZ_Bk00.jpg", "no picture");

        const testing_program::Lauf lauf = testing_program::Starten(start);
        // The start screen's close box ends the program: it does not stay behind without a window.
        EXPECT_EQ(lauf.status, 0);
        ASSERT_EQ(lauf.Meldungen().size(), 1u) << testing::PrintToString(lauf.Meldungen());
        const std::string meldung = lauf.Meldungen()[0];
        for (const std::string& teil :
             {fehlt ? "Wendrasol kann die Datei „QZ_Bk00.jpg“ aus seinem Datenordner " + ordner + " nicht laden: sie fehlt."
                    : "Im Datenordner " + ordner + " ist die mit Wendrasol gelieferte Datei „QZ_Bk00.jpg“ beschädigt",
              std::string(fall.deutsch),
              fehlt ? "Wendrasol cannot load the file \"QZ_Bk00.jpg\" from its data folder " + ordner + ": it is missing."
                    : "In the data folder " + ordner + " the file \"QZ_Bk00.jpg\" shipped with Wendrasol is damaged",
              std::string(fall.englisch)})
            EXPECT_TRUE(Enthaelt(meldung, teil)) << teil << "\n" << meldung;
        EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Start"});
        // The start screen shows the version the input form shows.
        EXPECT_EQ(lauf.bildschirm.at(1).at(2).rfind("Dovo Wendrasol 10.01.1 : ", 0), 0u) << lauf.bildschirm[1][2];
        if (!installiert.empty()) {
            ::chmod(installiert.c_str(), 0755);
            std::filesystem::rename(installiert, daten);
        }
        std::filesystem::remove_all(home);
        std::filesystem::remove_all(daten);
        std::filesystem::create_directories(daten);
        std::filesystem::create_directories(home);
        testing_files::CopyDataFolder(daten);
    }
}

TEST_F(StartInDataFolderTest, AFolderThatLacksShippedFilesIsPassedOverForOneThatHoldsThemAll) {
    // The user's own folder half copied, as a starter run on a full disk leaves it.
    const std::string installiert = Installation_fuer_alle();
    Eigener_Datenordner();
    std::filesystem::remove(nutzer + "/DrawCap.GER");
    const std::string vorher = testing_files::State(nutzer);

    testing_program::Start start = Start_in(nutzer);
    start.programm = installiert + "/Wendrasol";
    const testing_program::Lauf lauf = testing_program::Starten(start);

    EXPECT_EQ(lauf.status, 0);
    ASSERT_GE(lauf.Meldungen().size(), 1u);
    EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], "Wendrasol arbeitet im Ordner " + installiert + ", in dem es nichts "
                                              "speichern kann"))
        << lauf.Meldungen()[0];
    for (const std::string& meldung : lauf.Meldungen()) EXPECT_FALSE(Enthaelt(meldung, "DrawCap")) << meldung;
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
    EXPECT_EQ(lauf.Text("Projektdaten", "Rechbutt_l"), "Berechnung");
    EXPECT_EQ(testing_files::State(nutzer), vorher);
    ::chmod(installiert.c_str(), 0755);
}

// The program that works in the user's folder, or that was started there and went to the complete installation
// because the folder lacks a shipped file, keeps a second start there out: it does not open beside the first in the
// installation's folder.
TEST_F(StartInDataFolderTest, ASecondStartInTheUsersFolderThatLacksAFileLeavesTheFirstAlone) {
    const std::string installiert = Installation_fuer_alle();
    for (const bool vor_dem_ersten : {false, true}) {
        SCOPED_TRACE(vor_dem_ersten ? "the file missing at the first start" : "the file gone while the first runs");
        std::filesystem::remove_all(nutzer);
        Eigener_Datenordner();
        testing_program::Start start = Start_in(nutzer);
        start.programm = installiert + "/Wendrasol";
        if (vor_dem_ersten) std::filesystem::remove(nutzer + "/DrawCap.GER");
        testing_program::Laufendes_Programm erstes(start);
        ASSERT_TRUE(erstes.Warten_auf_Fenster("Projektdaten"));
        std::filesystem::remove(nutzer + "/DrawCap.GER");

        const testing_program::Lauf zweites = testing_program::Starten(start);
        EXPECT_EQ(zweites.status, 0);
        ASSERT_EQ(zweites.Meldungen().size(), 1u);
        EXPECT_TRUE(Enthaelt(zweites.Meldungen()[0], "Wendrasol läuft bereits im Datenordner " + nutzer + "."))
            << zweites.Meldungen()[0];
        EXPECT_TRUE(zweites.Fenster().empty());
    }
    ::chmod(installiert.c_str(), 0755);
}

// A folder nobody can write needs no hold: a program working read-only in the installation's folder keeps no other
// user out, and each is told that nothing can be saved there.
TEST_F(StartInDataFolderTest, AProgramInAReadOnlyFolderKeepsNoOtherUserOut) {
    const std::string installiert = Installation_fuer_alle();
    testing_program::Start erster = Start_in(installiert);
    erster.programm = installiert + "/Wendrasol";
    testing_program::Laufendes_Programm laeuft(erster);
    ASSERT_TRUE(laeuft.Warten_auf_Fenster("Projektdaten"));

    // Another user, with a home folder of their own (as root; otherwise the same user starts again).
    testing_program::Start anderer = erster;
    const std::string home2 = folder / "home2";
    std::filesystem::create_directories(home2);
    if (benutzer) {
        anderer.benutzer = benutzer - 1;
        ::chown(home2.c_str(), anderer.benutzer, anderer.benutzer);
    }
    anderer.umgebung["HOME"] = home2;
    const testing_program::Lauf lauf = testing_program::Starten(anderer);

    EXPECT_EQ(lauf.status, 0);
    ASSERT_GE(lauf.Meldungen().size(), 1u);
    EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], "Wendrasol arbeitet im Ordner " + installiert + ", in dem es nichts "
                                              "speichern kann"))
        << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
    ::chmod(installiert.c_str(), 0755);
}

// Where the file system gives no lock (a network mount whose lock service is down), the folder is held by a lock
// file that names the program: a second start there is kept out, and a lock file left by a program that crashed
// keeps no one out.
TEST_F(StartInDataFolderTest, AFolderTheFileSystemCannotLockIsHeldByALockFile) {
    const std::string sperrdatei = daten + "/.Wendrasol.lock";
    for (const int fehler : {ENOLCK, EOPNOTSUPP}) {
        SCOPED_TRACE(fehler);
        testing_program::Start start = Start_in(daten);
        start.bibliotheken = {WENDRASOL_TEST_LOCK_REFUSED};
        start.umgebung["WENDRASOL_TEST_FLOCK_ERRNO"] = std::to_string(fehler);
        {
            testing_program::Laufendes_Programm erstes(start);
            ASSERT_TRUE(erstes.Warten_auf_Fenster("Projektdaten"));
            ASSERT_TRUE(testing_files::Exists(sperrdatei));
            const std::string vorher = testing_files::State(daten);

            const testing_program::Lauf zweites = testing_program::Starten(start);
            EXPECT_EQ(zweites.status, 0);
            ASSERT_EQ(zweites.Meldungen().size(), 1u);
            EXPECT_TRUE(Enthaelt(zweites.Meldungen()[0], "Wendrasol läuft bereits im Datenordner " + daten + "."))
                << zweites.Meldungen()[0];
            EXPECT_TRUE(zweites.Fenster().empty());
            EXPECT_EQ(testing_files::State(daten), vorher);
            erstes.Abstuerzen();
        }
        // The crashed program's lock file is left, and holds nothing; the next program takes the folder and lets
        // it go at its end.
        ASSERT_TRUE(testing_files::Exists(sperrdatei));
        const testing_program::Lauf danach = testing_program::Starten(start);
        EXPECT_EQ(danach.status, 0);
        EXPECT_TRUE(danach.Meldungen().empty()) << danach.Meldungen()[0];
        EXPECT_EQ(danach.Fenster(), std::vector<std::string>{"Projektdaten"});
        EXPECT_FALSE(testing_files::Exists(sperrdatei));
    }
}

// A crash between making the lock file and writing it left an empty one, which a start within 10 s took for a running
// program ("go on in its window") where no window was: a lock file that names no program holds nothing, and the one a
// program makes is whole from the moment it is there.
TEST_F(StartInDataFolderTest, AnEmptyLockFileHoldsNothingAndTheProgramsOwnIsWhole) {
    const std::string sperrdatei = daten + "/.Wendrasol.lock";
    WriteBytes(sperrdatei, "");
    testing_program::Start start = Start_in(daten);
    start.bibliotheken = {WENDRASOL_TEST_LOCK_REFUSED};
    {
        testing_program::Laufendes_Programm laeuft(start);
        ASSERT_TRUE(laeuft.Warten_auf_Fenster("Projektdaten"));
        EXPECT_EQ(ReadBytes(sperrdatei).rfind("Wendrasol ", 0), 0u) << ReadBytes(sperrdatei);
        // Nothing but the lock file itself: no draft of it beside.
        EXPECT_EQ(testing_files::Listing(daten).find(".Wendrasol.lock."), std::string::npos);
    }
    WriteBytes(sperrdatei, "");
    const testing_program::Lauf lauf = testing_program::Starten(start);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_TRUE(lauf.Meldungen().empty()) << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
    EXPECT_FALSE(testing_files::Exists(sperrdatei));
}

// Where neither the file system nor a lock file can hold the folder, the program says at start that nothing keeps a
// second one out, and why.
TEST_F(StartInDataFolderTest, AFolderThatCannotBeHeldAtAllIsSaidAtStart) {
    // A disk that takes no more data: not even the lock file can be made.
    testing_program::Start start = Start_in(daten);
    start.bibliotheken = {WENDRASOL_TEST_LOCK_REFUSED};
    start.umgebung["WENDRASOL_TEST_LOCK_FILE_ERRNO"] = std::to_string(ENOSPC);
    const testing_program::Lauf lauf = testing_program::Starten(start);
    EXPECT_EQ(lauf.status, 0);
    // Said before the input form opens.
    ASSERT_GE(lauf.bildschirm.size(), 2u);
    ASSERT_EQ(lauf.bildschirm[0][0], "box");
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    for (const std::string& teil :
         {"Wendrasol kann im Datenordner " + daten + " kein zweites Wendrasol fernhalten",
          std::string("(auf dem Datenträger ist kein Platz mehr)"),
          "Wendrasol cannot keep a second Wendrasol out of the data folder " + daten})
        EXPECT_TRUE(Enthaelt(lauf.Meldungen()[0], teil)) << teil << "\n" << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
}

TEST_F(StartInDataFolderTest, SettingsFilesTheUserCannotWriteAreNamedAtStart) {
    WriteBytes(daten + "/energk.dat", "\" 0.3\",\" 0.4\"\r\n");
    Als_Benutzer();
    // Another user's files in the user's own writable folder.
    for (const char* name : {"kparam.dat", "energk.dat"}) {
        const std::string datei = daten + "/" + name;
        if (benutzer) ::chown(datei.c_str(), 0, 0);
        ::chmod(datei.c_str(), benutzer ? 0644 : 0444);
    }
    const std::string energie = ReadBytes(daten + "/energk.dat");

    // The person leaves with O.K., which writes both (cancel writes neither).
    testing_program::Start start = Start_in(daten);
    start.umgebung["WENDRASOL_TEST_PRESS"] = "Projektdaten/Abbrechen_l";
    const testing_program::Lauf lauf = testing_program::Starten(start);

    EXPECT_EQ(lauf.status, 0);
    // Said before the input form opens; the exit says again what could not be saved.
    ASSERT_GE(lauf.bildschirm.size(), 2u);
    ASSERT_EQ(lauf.bildschirm[0][0], "box");
    const std::string meldung = lauf.bildschirm[0][2];
    for (const std::string& teil : {std::string("Diese Dateien können nicht gespeichert werden; was Sie in dieser "
                                                "Sitzung an ihnen ändern, geht am Ende verloren:"),
                                    daten + "/kparam.dat", daten + "/energk.dat"})
        EXPECT_TRUE(Enthaelt(meldung, teil)) << teil << "\n" << meldung;
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
    // The end names them again with why, in words that fit a list of files on this system: another user's files
    // with their owner and that deleting them lets the program make them anew as the user's own.
    const std::string warum =
        benutzer ? "Wendrasol darf Dateien eines anderen Benutzers nicht schreiben. Löschen Sie sie (in Ihrem Ordner "
                   "dürfen Sie das); danach legt Wendrasol sie beim nächsten Speichern als Ihre eigenen wieder an."
                 : "Wendrasol darf sie nicht schreiben (keine Berechtigung). Prüfen Sie die Zugriffsrechte der Dateien "
                   "und ihres Ordners, oder lassen Sie sie von Ihrem Systemverwalter prüfen.";
    const std::string eigentuemer = benutzer ? " (gehört root)" : "";
    EXPECT_TRUE(Enthaelt(meldung, warum)) << meldung;
    ASSERT_EQ(lauf.Meldungen().size(), 2u);
    EXPECT_EQ(lauf.Meldungen()[1], "Diese Dateien konnten nicht gespeichert werden:\r\n" + daten + "/energk.dat" +
                                       eigentuemer + "\r\n" + daten + "/kparam.dat" + eigentuemer + "\r\n\r\n" + warum);
    EXPECT_EQ(ReadBytes(daten + "/energk.dat"), energie);
}

TEST_F(StartInDataFolderTest, ASettingsFileOfRandomBytesIsNamedAsUnreadableAndLeftAsItIs) {
    std::mt19937 zufall(38);
    std::string bytes;
    for (int i = 0; i < 400; ++i) bytes += static_cast<char>(zufall() & 0xFF);
    const std::string datei = daten + "/kparam.dat";
    WriteBytes(datei, bytes);

    const testing_program::Lauf lauf = Starten(daten);

    EXPECT_EQ(lauf.status, 0);
    ASSERT_GE(lauf.bildschirm.size(), 2u);
    EXPECT_EQ(lauf.bildschirm[0][0], "box");
    EXPECT_EQ(lauf.Meldungen(), std::vector<std::string>{"Die Datei kann nicht gelesen werden: sie enthält keinen "
                                                         "Text. Sie bleibt unverändert, und geänderte Einstellungen "
                                                         "werden nicht gespeichert:\r\n" +
                                                         datei});
    // The form shows the defaults: German texts, the currency EUR beside the energy price.
    EXPECT_EQ(lauf.Text("Projektdaten", "Rechbutt_l"), "Berechnung");
    EXPECT_EQ(ReadBytes(datei), bytes);
}

}  // namespace
