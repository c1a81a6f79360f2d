// Files the helpers refuse or guard against: files too large to hold, FIFOs, record numbers out of reach,
// temporary files left behind, and the file-size limit of the process.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/file_io.h"
#include "platform/files/helper_state.h"
#include "platform/files/file_messages.h"
#include "message_recorder.h"
#include "temp_folder.h"
#include "writer_processes.h"

namespace {

using testing_files::Listing;
using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::WriteBytes;

// A file of the given length that holds data only at its start (the rest is a hole on disk).
void MakeLongFile(const std::string& path, std::int64_t length) {
    WriteBytes(path, "\"first\"\r\n");
    ASSERT_EQ(::truncate(path.c_str(), length), 0);
}

TEST(FileLimits, AFileTooLargeToHoldIsRefusedWithOneMessage) {
    TempFolder dir;
    MessageRecorder messages;
    MakeLongFile(dir / "huge.dat", files::kLargestFile + 1);
    files::Open_Input("huge.dat", 1);
    EXPECT_FALSE(files::IsOpen(1));
    files::Open_Input("huge.dat", 1);
    ASSERT_EQ(messages.texts.size(), 1u);  // once per file and run
    EXPECT_EQ(messages.texts[0], "The file is too large to be read:\r\n" + dir / "huge.dat");

    files::Open_Append("huge.dat", 2);  // appending would write it back cut short
    EXPECT_FALSE(files::IsOpen(2));
    EXPECT_FALSE(files::LastWriteSucceeded());
    files::Open_Random("huge.dat", 3, 0);
    EXPECT_FALSE(files::IsOpen(3));
    EXPECT_EQ(std::filesystem::file_size(dir / "huge.dat"), static_cast<std::uintmax_t>(files::kLargestFile + 1));
    EXPECT_EQ(Listing(dir.path()), "huge.dat");

    MakeLongFile(dir / "large.dat", files::kLargestFile);  // the largest file that is still read
    files::Open_Input("large.dat", 4);
    std::string item;
    EXPECT_TRUE(files::Input(4, item));
    EXPECT_EQ(item, "first");
    files::CloseAll();
}

TEST(FileLimits, AFifoIsNeverReadAndNeverBlocks) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "kparam.dat").c_str(), 0600), 0);
    files::Open_Input("kparam.dat", 1);
    EXPECT_FALSE(files::IsOpen(1));
    files::Open_Random("kparam.dat", 1, 0);
    EXPECT_FALSE(files::IsOpen(1));
    EXPECT_EQ(files::Datei_Laenge(dir / "kparam.dat"), -1);
}

TEST(FileLimits, RecordsBeyondReachAreNeitherReadNorWritten) {
    TempFolder dir;
    files::Open_Random("cat.rdm", 1, 0);
    ASSERT_TRUE(files::Put(1, 1, "record one"));
    files::Close(1);
    const std::string before = ReadBytes(dir / "cat.rdm");
    files::Open_Random("cat.rdm", 1, 0);
    // (n - 1) x 128 of this number is 2^64, which wraps round to record 1 without the check.
    const std::int64_t wrapsToFirst = (std::int64_t{1} << 57) + 1;
    for (const std::int64_t n : {wrapsToFirst, std::int64_t{1} << 62, files::kLargestFile / 128 + 1}) {
        std::string record = "unchanged";
        EXPECT_TRUE(files::Get(1, n, record)) << n;
        EXPECT_EQ(record, std::string(128, '\0')) << n;
        EXPECT_TRUE(files::Eof(1)) << n;
        EXPECT_FALSE(files::Put(1, n, "overwritten")) << n;
        EXPECT_FALSE(files::LastWriteSucceeded()) << n;
    }
    EXPECT_TRUE(files::Put(1, files::kLargestFile / 128, "last record in reach"));
    files::Close(1);
    const std::string after = ReadBytes(dir / "cat.rdm");
    EXPECT_EQ(after.substr(0, 128), before);
    EXPECT_EQ(static_cast<std::int64_t>(after.size()), files::kLargestFile);
}

// A write removes the program's temporary files of its target whose writer no longer writes: one that has ended, a
// zombie, or a process of another program that took the number. Files without the program's mark stay, however
// much they look like its temporary files: a user's own and those of the naming before the mark.
TEST(SafeWrites, OnlyTheProgramsOwnTemporaryFilesOfEndedWritersAreRemoved) {
    using testing_files::Temp_file_name;
    using testing_files::Writer_process;
    TempFolder dir;
    const std::string ended = testing_files::Ended_process();
    const Writer_process zombie(Writer_process::Art::Zombie);
    const Writer_process running(Writer_process::Art::Running);
    const Writer_process other(Writer_process::Art::Other_program);
    const struct {
        std::string name;
        bool stays;
    } faelle[] = {
        {Temp_file_name("kparam.dat", ended), false},
        {Temp_file_name("kparam.dat", zombie.Number(), "z0mb1e"), false},
        {Temp_file_name("kparam.dat", other.Number(), "0th3r1"), false},
        {Temp_file_name("kparam.dat", running.Number(), "x9Y8z7"), true},
        {Temp_file_name("other.dat", ended), true},  // of another target
        {".kparam.dat." + ended + ".a1B2c3", true},  // named as before the mark
        {".kparam.dat.2026.backup", true},
        {".kparam.dat.4711.Kopie1", true},
        {".kparam.dat." + ended + ".a1B2c3.wendrasol-tmp.txt", true},
        {".kparam.dat.x" + ended + ".a1B2c3.wendrasol-tmp", true},
    };
    for (const auto& fall : faelle) WriteBytes(dir / fall.name, "half written");
    files::Open_Output("kparam.dat", 1);
    files::Write(1, {"saved"});
    files::Close(1);
    EXPECT_TRUE(files::LastWriteSucceeded());
    EXPECT_EQ(ReadBytes(dir / "kparam.dat"), "\"saved\"\r\n");
    for (const auto& fall : faelle) EXPECT_EQ(testing_files::Exists(dir / fall.name), fall.stays) << fall.name;
}

// A program started again in a process namespace of its own takes the number of the one that was killed: the
// temporary file named with this process's own number is removed unless this process is writing it.
TEST(SafeWrites, TemporaryFilesOfAnEarlierProcessWithTheSameNumberAreRemoved) {
    TempFolder dir;
    const std::string eigene = std::to_string(getpid());
    const std::string stale = testing_files::Temp_file_name("kparam.dat", eigene, "q1W2e3");
    const std::string andere = testing_files::Temp_file_name("other.dat", eigene, "q1W2e3");
    for (const std::string& name : {stale, andere}) WriteBytes(dir / name, "half written");
    // A write of this process to the same target meanwhile keeps its own temporary file.
    files::Open_Output("kparam.dat", 1);
    files::Write(1, {"first"});
    files::Open_Output("kparam.dat", 2);
    files::Write(2, {"second"});
    EXPECT_EQ(Listing(dir.path()).find(stale), std::string::npos);
    files::Close(1);
    EXPECT_TRUE(files::LastWriteSucceeded());
    files::Close(2);
    EXPECT_TRUE(files::LastWriteSucceeded());
    EXPECT_EQ(ReadBytes(dir / "kparam.dat"), "\"second\"\r\n");
    EXPECT_EQ(Listing(dir.path()), andere + " kparam.dat");
}

// Runs in a child process: lowers the file-size limit, writes past it, and ends with 0 when the write
// failed and was told.
void WriteBeyondTheLimit() {
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    files::Open_Output("kparam.dat", 1);
    files::Write(1, {std::string(10000, 'x')});
    files::Close(1);
    std::exit(files::LastWriteSucceeded() ? 1 : 0);
}

TEST(SafeWrites, AWriteBeyondTheFileSizeLimitFailsAndTheProgramGoesOn) {
    TempFolder dir;
    WriteBytes(dir / "kparam.dat", "\"old\"\r\n");
    EXPECT_EXIT(WriteBeyondTheLimit(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes(dir / "kparam.dat"), "\"old\"\r\n");
    EXPECT_EQ(Listing(dir.path()), "kparam.dat");
}

// Runs in a child process: a save the disk refuses (the file-size limit stands for a full disk) is reported as
// that, on the standard error, and ends with 0 when the message says so.
void SaveRefusedByTheDisk() {
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    MessageRecorder meldungen;
    files::Open_Output("JG_Temp.dat", 1);
    files::Write(1, {std::string(10000, 'x')});
    files::Close(1);
    const bool abgelehnt = files::LastWriteRefusedByDisk();
    files::ReportSaveFailure("JG_Temp.dat");
    const std::string& text = meldungen.texts.at(0);
    std::exit(abgelehnt && text.find(files::fileHelpers.messages.diskRefused) != std::string::npos ? 0 : 1);
}

// A save that fails because the disk refused the bytes says so; one that fails for another reason gives the
// system's reason in the language of the messages, and what the user can do where there is something.
TEST(SafeWrites, ASaveRefusedByTheDiskIsReportedAsSuch) {
    TempFolder dir;
    EXPECT_EXIT(SaveRefusedByTheDisk(), ::testing::ExitedWithCode(0), "");

    WriteBytes(dir / "JG_Temp.dat", "\"old\"\r\n");
    ASSERT_EQ(::chmod((dir / "JG_Temp.dat").c_str(), 0444), 0);
    const struct {
        const char* datei;
        files::Sprache sprache;
        const char* grund;
    } faelle[] = {
        {"JG_Temp.dat", files::Sprache::Englisch,
         "Wendrasol may not write it (permission denied). Check the access rights of the file and its folder, or have "
         "your system administrator check them."},
        {"JG_Temp.dat", files::Sprache::Deutsch,
         "Wendrasol darf sie nicht schreiben (keine Berechtigung). Prüfen Sie die Zugriffsrechte der Datei und ihres "
         "Ordners, oder lassen Sie sie von Ihrem Systemverwalter prüfen."},
        {"gone/JG_Temp.dat", files::Sprache::Deutsch,
         "Wendrasol kann sie nicht schreiben: Datei oder Ordner nicht vorhanden."},
    };
    for (const auto& fall : faelle) {
        files::fileHelpers.messages.sprache = fall.sprache;
        MessageRecorder meldungen;
        files::Open_Output(fall.datei, 1);
        files::Write(1, {"new"});
        files::Close(1);
        EXPECT_FALSE(files::LastWriteSucceeded());
        EXPECT_FALSE(files::LastWriteRefusedByDisk());
        files::ReportSaveFailure(fall.datei);
        ASSERT_EQ(meldungen.texts.size(), 1u);
        EXPECT_EQ(meldungen.texts[0],
                  "The file could not be saved:\r\n" + dir / fall.datei + "\r\n\r\n" + fall.grund);
    }
}

}  // namespace
