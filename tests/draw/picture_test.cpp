#include "platform/draw/picture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

TEST(Picture, LoadsOnlyFromARegularFile) {
    const std::string shipped = std::string(WENDRASOL_DATA_DIR) + "/qzsample.jpg";
    EXPECT_FALSE(draw::LoadPicture(shipped).Empty());
    EXPECT_TRUE(draw::LoadPicture(shipped + ".missing").Empty());
    EXPECT_TRUE(draw::LoadPicture(WENDRASOL_DATA_DIR).Empty());

    // A FIFO named as the logo would block the loader for ever; it gives no picture at once.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("picture_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string fifo = (folder / "logo.jpg").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(draw::LoadPicture(fifo).Empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
