// The data folder found at the start: where the program looks for it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "environment_variable.h"
#include "shell/data_folder_start.h"
#include "temp_folder.h"

namespace shell {

namespace {

using testing_files::EnvironmentVariable;
using testing_files::TempFolder;
using testing_files::WriteBytes;

struct DatenordnerStartTest : ::testing::Test {
    DatenordnerStartTest() {
        for (const std::string& o : {programm, nutzer, leer}) std::filesystem::create_directory(o);
    }
    static void Daten_in(const std::string& ordner) { WriteBytes(ordner + "/CAPTION.GER", "\"Projekt\"\r\n"); }

    TempFolder start;  // the current folder: where the program was started
    std::string programm = start / "programm", nutzer = start / "nutzer", leer = start / "leer";
    EnvironmentVariable eigen{"WENDRASOL_HOME", nutzer.c_str()};
};

TEST_F(DatenordnerStartTest, TheFirstWritableOfTheCurrentTheProgramAndTheUsersFolderThenAnyThatHoldsTheData) {
    EXPECT_FALSE(Haelt_Daten(leer));
    EXPECT_FALSE(Haelt_Daten(""));
    EXPECT_EQ(Datenordner_suchen(programm), "");
    Daten_in(nutzer);
    EXPECT_EQ(Datenordner_suchen(programm), nutzer);
    Daten_in(programm);
    EXPECT_EQ(Datenordner_suchen(programm), programm);
    ::chmod(programm.c_str(), 0555);  // an installation for every user: the shipped data stay read-only
    EXPECT_EQ(Datenordner_suchen(programm), nutzer);
    Daten_in(start.path());
    EXPECT_EQ(Datenordner_suchen(programm), start.path());
    // Started in a read-only folder (a file manager in the install folder): the user's folder, where it can save.
    ::chmod(start.path().c_str(), 0555);
    EXPECT_EQ(Datenordner_suchen(programm), nutzer);
    // No folder with the data can be written: the current folder all the same.
    ::chmod(nutzer.c_str(), 0555);
    EXPECT_EQ(Datenordner_suchen(programm), start.path());
    for (const std::string& o : {start.path(), programm, nutzer}) ::chmod(o.c_str(), 0755);
}

}  // namespace

}  // namespace shell
