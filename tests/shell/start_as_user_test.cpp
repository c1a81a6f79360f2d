// The program started as a user starts it: a real process in a data folder (as its menu entry or a file manager
// starts it), with a person at the screen who reads every message, presses its default button and closes the
// input form (which writes nothing) or leaves it with O.K. What the person read and what the folders hold afterwards
// show what the user met.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/runtime/cp1252.h"
#include "program_in_folder_fixture.h"

namespace {

using testing_files::ReadBytes;
using testing_files::WriteBytes;

// The shipped settings file with another language item.
std::string Einstellungen(const std::string& sprache) {
    return "\"\",\"\",\"\",\"" + sprache +
           "\",\"EUR\",\"Arial\",\"\",0,\"\",\"\",\"\",0,\"C:\\\",0\r\n"
           "0,35,\" 2.5\",\"\",\"\",0,\"\",1\r\n\"\",\" 1\",\"\",\"12\",\"\",\"A4\",\"1\",\"10.01.1\"\r\n";
}

// Item 4 of a settings file: its language.
std::string Sprache_in(const std::string& datei) {
    const std::string text = ReadBytes(datei);
    std::size_t anfang = 0;
    for (int i = 0; i < 3; ++i) anfang = text.find(',', anfang) + 1;
    return text.substr(anfang + 1, text.find('"', anfang + 1) - anfang - 1);
}

using testing_program::Enthaelt;

struct StartAsUserTest : testing_program::ProgramInFolderTest {};

TEST_F(StartAsUserTest, ALanguageThatCannotBeLoadedGivesGermanAndSaysWhyOnce) {
    struct Fall {
        const char* name;
        const char* sprache;
        const char* datei;    // a file of the language made unusable: "" removes nothing
        const char* inhalt;   // its new content; nullptr removes it
        const char* deutsch;  // the reason in the German part of the message
        const char* englisch;
    };
    const Fall faelle[] = {
        {"not shipped", "FRA", "", nullptr, "die Datei „Caption.FRA“ fehlt im Datenordner",
         "the file \"Caption.FRA\" is missing from the data folder"},
        {"no language", "XYZ", "", nullptr, "„XYZ“ ist keine Sprache von Wendrasol",
         "\"XYZ\" is not a language of Wendrasol"},
        {"garbage captions", "ENG", "Caption.ENG", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0",
         "die Datei „Caption.ENG“ im Datenordner ", "holds no text"},
        {"one file missing", "ENG", "TalvCap.ENG", nullptr, "die Datei „TalvCap.ENG“ fehlt im Datenordner",
         "the file \"TalvCap.ENG\" is missing"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::filesystem::remove_all(daten);
        std::filesystem::create_directory(daten);
        testing_files::CopyDataFolder(daten);
        WriteBytes(daten + "/kparam.dat", Einstellungen(fall.sprache));
        if (*fall.datei) {
            if (fall.inhalt)
                WriteBytes(daten + "/" + fall.datei, std::string(fall.inhalt, 20));
            else
                std::filesystem::remove(daten + "/" + fall.datei);
        }
        testing_program::Start start = Start_in(daten, std::string("start_language_") + fall.sprache);
        start.umgebung["WENDRASOL_TEST_PRESS"] = "Projektdaten/Abbrechen_l";
        const testing_program::Lauf lauf = testing_program::Starten(start);
        EXPECT_EQ(lauf.status, 0);
        ASSERT_EQ(lauf.Meldungen().size(), 1u);
        const std::string meldung = lauf.Meldungen()[0];
        EXPECT_TRUE(Enthaelt(meldung, std::string("Die Sprache „") + fall.sprache + "“ kann nicht geladen werden: "))
            << meldung;
        EXPECT_TRUE(Enthaelt(meldung, fall.deutsch)) << meldung;
        EXPECT_TRUE(Enthaelt(meldung, "Wendrasol zeigt seine Texte auf Deutsch.")) << meldung;
        EXPECT_TRUE(Enthaelt(meldung, std::string("The language \"") + fall.sprache + "\" cannot be loaded: "))
            << meldung;
        EXPECT_TRUE(Enthaelt(meldung, fall.englisch)) << meldung;
        // The input form speaks German, its buttons are captioned.
        ASSERT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
        EXPECT_EQ(lauf.Text("Projektdaten", "Rechbutt_l"), "Berechnung");
        // The language's files did not come back: the settings that O.K. writes name German.
        EXPECT_EQ(Sprache_in(daten + "/kparam.dat"), "GER");
    }
}

TEST_F(StartAsUserTest, StartedInAReadOnlyFolderItWorksInTheUsersDataFolder) {
    // A system-wide installation's folder, as a file manager starts the program in it.
    const std::string installiert = folder / "opt";
    std::filesystem::rename(daten, installiert);
    Als_Benutzer();
    for (const auto& datei : std::filesystem::directory_iterator(installiert)) {
        ::lchown(datei.path().c_str(), 0, 0);
        ::chmod(datei.path().c_str(), 0444);
    }
    ::chown(installiert.c_str(), 0, 0);
    ::chmod(installiert.c_str(), 0555);
    const std::string vorher = testing_files::Listing(installiert);

    // No data folder of the user yet: it says at once that nothing can be saved there, and where to start it.
    testing_program::Lauf lauf = Starten(installiert);
    ASSERT_GE(lauf.Meldungen().size(), 1u);
    const std::string meldung = lauf.Meldungen()[0];
    for (const std::string& teil : {"Wendrasol arbeitet im Ordner " + installiert + ", in dem es nichts speichern kann",
                                    std::string("Eintrag „DOVO-Wendrasol“ im Anwendungsmenü"), nutzer,
                                    "Wendrasol works in the folder " + installiert + ", where it cannot save anything",
                                    std::string("entry \"DOVO-Wendrasol\" in the applications menu")})
        EXPECT_TRUE(Enthaelt(meldung, teil)) << teil << "\n" << meldung;
    EXPECT_FALSE(Enthaelt(meldung, "scripts/")) << meldung;
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});

    // With the user's own data folder (as the menu entry's starter prepares it) it works there without a word, and
    // O.K. saves there.
    std::filesystem::create_directories(nutzer);
    testing_files::CopyDataFolder(nutzer);
    Als_Benutzer();
    ::chown(installiert.c_str(), 0, 0);
    testing_program::Start start = Start_in(installiert);
    start.umgebung["WENDRASOL_TEST_PRESS"] = "Projektdaten/Abbrechen_l";
    lauf = testing_program::Starten(start);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_TRUE(lauf.Meldungen().empty()) << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
    EXPECT_EQ(testing_files::Listing(installiert), vorher);
    EXPECT_TRUE(testing_files::Exists(nutzer + "/SPEZBK.DAT"));
    EXPECT_EQ(ReadBytes(nutzer + "/kparam.dat").rfind("\"\",\"" + nutzer + "\",", 0), 0u);
    ::chmod(installiert.c_str(), 0755);
}

TEST_F(StartAsUserTest, WithoutAnyDataFolderItNamesTheFoldersAndTheMenuEntry) {
    const std::string leer = folder / "leer";
    std::filesystem::create_directory(leer);
    const testing_program::Lauf lauf = Starten(leer);
    EXPECT_EQ(lauf.status, 1);
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    const std::string meldung = lauf.Meldungen()[0];
    for (const std::string& teil : {std::string("Wendrasol findet seinen Datenordner nicht"), leer, nutzer,
                                    std::string("Eintrag „DOVO-Wendrasol“ im Anwendungsmenü"),
                                    std::string("Wendrasol cannot find its data folder"),
                                    std::string("entry \"DOVO-Wendrasol\" in the applications menu")})
        EXPECT_TRUE(Enthaelt(meldung, teil)) << teil << "\n" << meldung;
    EXPECT_FALSE(Enthaelt(meldung, "scripts/")) << meldung;
    EXPECT_TRUE(lauf.Fenster().empty());
}

TEST_F(StartAsUserTest, ASettingsFileWithABadItemIsReportedAtStartAndKept) {
    const std::string datei = daten + "/kparam.dat";
    const std::string kaputt = "\"\",\"\",\"\",\"ENG\",\"EUR\",\"Arial\",\"\",0,\"\",\"\",\"\",7,\"C:\\\",0\r\n";
    WriteBytes(datei, kaputt);
    const testing_program::Lauf lauf = Starten(daten);
    EXPECT_EQ(lauf.status, 0);
    // Said before the input form opens, once, in the user's language; the file stays for the user to mend.
    ASSERT_GE(lauf.bildschirm.size(), 2u);
    EXPECT_EQ(lauf.bildschirm[0][0], "box");
    EXPECT_EQ(lauf.Meldungen(), std::vector<std::string>{"The file holds entries that could not be read; it is left "
                                                         "unchanged, and changed settings are not saved:\r\n" +
                                                         datei});
    EXPECT_EQ(ReadBytes(datei), kaputt);
}

TEST_F(StartAsUserTest, ItemsBeyondTheSettingsAreIgnoredAndTheFileIsWrittenInItsOwnForm) {
    const std::string datei = daten + "/kparam.dat";
    WriteBytes(datei, Einstellungen("ENG") + "\"Zusatz\",42\r\n");
    // Cancel leaves the file as it is; O.K. writes it in its own form.
    EXPECT_TRUE(Starten(daten).Meldungen().empty());
    EXPECT_EQ(ReadBytes(datei), Einstellungen("ENG") + "\"Zusatz\",42\r\n");
    testing_program::Start start = Start_in(daten);
    start.umgebung["WENDRASOL_TEST_PRESS"] = "Projektdaten/Abbrechen_l";
    const testing_program::Lauf lauf = testing_program::Starten(start);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_TRUE(lauf.Meldungen().empty()) << lauf.Meldungen()[0];
    const std::string neu = rt::AnsiToUtf8(ReadBytes(datei));
    EXPECT_EQ(std::count(neu.begin(), neu.end(), '\n'), 3) << neu;
    EXPECT_FALSE(Enthaelt(neu, "Zusatz")) << neu;
    EXPECT_EQ(Sprache_in(datei), "ENG");
}

TEST_F(StartAsUserTest, ASettingsFileTheUserMayNotReadIsNamedAsSuchAtStart) {
    const std::string datei = daten + "/kparam.dat";
    const std::string inhalt = ReadBytes(datei);
    Als_Benutzer();
    if (benutzer) ::chown(datei.c_str(), 0, 0);  // root's, as another user's file is
    ::chmod(datei.c_str(), benutzer ? 0600 : 0);
    const testing_program::Lauf lauf = Starten(daten);
    EXPECT_EQ(lauf.status, 0);
    ASSERT_GE(lauf.bildschirm.size(), 1u);
    EXPECT_EQ(lauf.bildschirm[0][0], "box");
    EXPECT_EQ(lauf.Meldungen(), std::vector<std::string>{"Die Datei darf nicht gelesen werden (keine "
                                                         "Leseberechtigung); sie bleibt unverändert, und geänderte "
                                                         "Einstellungen werden nicht gespeichert:\r\n" +
                                                         datei});
    ::chmod(datei.c_str(), 0600);
    EXPECT_EQ(ReadBytes(datei), inhalt);
}

}  // namespace
