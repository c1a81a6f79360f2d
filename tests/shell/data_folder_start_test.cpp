// The data folder found at the start: where the program looks for it and what it says when it finds none.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "environment_variable.h"
#include "platform/runtime/msgbox.h"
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

TEST_F(DatenordnerStartTest, TheCurrentFolderThenTheWritableProgramFolderThenTheUsersFolder) {
    EXPECT_EQ(Datenordner_suchen(programm), "");
    Daten_in(nutzer);
    EXPECT_EQ(Datenordner_suchen(programm), nutzer);
    Daten_in(programm);
    EXPECT_EQ(Datenordner_suchen(programm), programm);
    ::chmod(programm.c_str(), 0555);  // an installation for every user: the shipped data stay read-only
    EXPECT_EQ(Datenordner_suchen(programm), nutzer);
    ::chmod(programm.c_str(), 0755);
    Daten_in(start.path());
    EXPECT_EQ(Datenordner_suchen(programm), start.path());
}

TEST_F(DatenordnerStartTest, WithoutAnyItSaysWhichFolderItNeedsAndWhereItLooked) {
    std::vector<rt::MsgBoxRequest> boxen;
    const rt::MsgBoxHandler vorher = rt::SetMsgBoxHandler([&](const rt::MsgBoxRequest& r) {
        boxen.push_back(r);
        return rt::vbOK;
    });
    EXPECT_FALSE(Haelt_Daten(leer));
    EXPECT_FALSE(Haelt_Daten(""));
    Datenordner_fehlt(leer);
    rt::SetMsgBoxHandler(vorher);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].title, "Dovo Wendrasol");
    EXPECT_EQ(boxen[0].buttons, rt::vbCritical);
    for (const std::string& teil : {start.path(), leer, nutzer, std::string("scripts/run"),
                                    std::string("findet seinen Datenordner nicht"),
                                    std::string("cannot find its data folder")})
        EXPECT_NE(boxen[0].prompt.find(teil), std::string::npos) << teil;
}

}  // namespace

}  // namespace shell
