// Starting another program in a given working folder, beside this process or in its place.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/system/process_start.h"
#include "temp_folder.h"

namespace {

using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

struct ProcessStartTest : ::testing::Test {
    ProcessStartTest() {
        std::filesystem::create_directory(arbeit);
        // The program notes the folder it runs in.
        WriteBytes(programm, "#!/bin/sh\npwd > started.txt\n");
        ::chmod(programm.c_str(), 0755);
    }
    std::string Warten_auf(const std::string& datei) {
        for (int i = 0; i < 250 && !Exists(datei); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return Exists(datei) ? ReadBytes(datei) : std::string();
    }
    testing_files::TempFolder folder;
    std::string programm = folder / "program with blanks $HOME";
    std::string arbeit = folder / "work; folder";
};

TEST_F(ProcessStartTest, AProgramStartsInItsWorkingFolderWithoutAShell) {
    EXPECT_TRUE(sys::Programm_starten(programm, arbeit));
    EXPECT_EQ(Warten_auf(arbeit + "/started.txt"), arbeit + "\n");
}

TEST_F(ProcessStartTest, AProgramThatCannotStartIsReported) {
    WriteBytes(folder / "not executable", "#!/bin/sh\n");
    EXPECT_FALSE(sys::Programm_starten(folder / "missing", arbeit));
    EXPECT_FALSE(sys::Programm_starten(folder / "not executable", arbeit));
    EXPECT_FALSE(sys::Programm_starten(programm, folder / "no such folder"));
}

TEST_F(ProcessStartTest, AProgramRunsInPlaceOfThisProcess) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        sys::Programm_ausfuehren(programm, arbeit);
        ::_exit(99);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(arbeit + "/started.txt"), arbeit + "\n");
}

}  // namespace
