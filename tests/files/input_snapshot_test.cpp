#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/file_io.h"
#include "platform/files/input_snapshot.h"
#include "temp_folder.h"

namespace {

using testing_files::TempFolder;
using testing_files::WriteBytes;

// The first item of a file, "" when it cannot be opened.
std::string Erstes(const std::string& name) {
    std::string item;
    files::Open_Input(name, 1);
    files::Input(1, item);
    files::Close(1);
    return item;
}

TEST(InputSnapshot, HeldFilesComeFromMemoryUntilTheSnapshotEnds) {
    TempFolder dir;
    WriteBytes(dir / "a.dat", "\"eins\"\r\n");
    EXPECT_EQ(files::InputSnapshotGeneration(), 0u);
    {
        const files::InputSnapshot halten;
        EXPECT_NE(files::InputSnapshotGeneration(), 0u);
        EXPECT_EQ(Erstes("a.dat"), "eins");
        EXPECT_EQ(Erstes("b.dat"), "");
        // Changed behind the file layer's back: the snapshot keeps what it read, a missing file stays missing.
        WriteBytes(dir / "a.dat", "\"zwei\"\r\n");
        WriteBytes(dir / "b.dat", "\"neu\"\r\n");
        EXPECT_EQ(Erstes("a.dat"), "eins");
        EXPECT_EQ(Erstes("b.dat"), "");
    }
    EXPECT_EQ(files::InputSnapshotGeneration(), 0u);
    EXPECT_EQ(Erstes("a.dat"), "zwei");
    EXPECT_EQ(Erstes("b.dat"), "neu");
}

TEST(InputSnapshot, AFileWrittenThroughTheHelpersIsReadAfresh) {
    TempFolder dir;
    WriteBytes(dir / "a.dat", "\"eins\"\r\n");
    const files::InputSnapshot halten;
    EXPECT_EQ(Erstes("a.dat"), "eins");
    const auto generation = files::InputSnapshotGeneration();
    files::Open_Output("a.dat", 2);
    files::Write(2, {"zwei"});
    files::Close(2);
    EXPECT_NE(files::InputSnapshotGeneration(), generation);
    EXPECT_EQ(Erstes("a.dat"), "zwei");
}

}  // namespace
