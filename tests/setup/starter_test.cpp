// The starter of a system-wide installation run as its menu entry runs it: a real process, with a person at the
// screen who reads its windows. What fails while it prepares the user's data folder is shown in a window; the
// program starts only in a folder that holds all its data.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "file_dates.h"
#include "program_run.h"
#include "temp_folder.h"

namespace {

using testing_files::Exists;
using testing_files::ReadBytes;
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
        return testing_program::Starten(start);
    }

    testing_files::TempFolder folder;
    std::string installiert = folder / "opt/DOVO-Ostrevel";
    std::string home = folder / "home";
    std::string daten = home + "/.local/share/Wendrasol";
};

TEST_F(StarterTest, OnAFullDiskItSaysWhatFailedAndDoesNotStartTheProgram) {
    const testing_program::Lauf lauf = Starten(30000, "starter_full_disk");
    EXPECT_EQ(lauf.status, 1);
    ASSERT_EQ(lauf.Meldungen().size(), 1u);
    const std::string meldung = lauf.Meldungen()[0];
    for (const std::string& teil :
         {"Wendrasol kann Ihren Datenordner " + daten + " nicht vollständig einrichten (ist der Datenträger voll?).",
          std::string("Wendrasol wird nicht gestartet."),
          "Wendrasol cannot set up your data folder " + daten + " completely (is the disk full?).",
          std::string("Wendrasol is not started."), std::string("\nCO2_sh01.dat:  File not copied.")})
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

}  // namespace
