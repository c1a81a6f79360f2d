#include "platform/draw/picture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>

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

// A copy broken off on its way (a logo copied from a stick pulled too early) would be drawn in part, its lower rows
// grey: it is told as cut short and gives no picture, in each format a logo comes in; a whole one, even with padding
// after its end, is drawn.
TEST(Picture, APictureCutShortIsToldAndNotDrawnInPart) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("picture_cut_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto made = [](const char* format) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return data.toStdString();
    };
    const struct {
        const char* name;
        std::string whole;
    } pictures[] = {
        {"logo.jpg", bytes(std::string(WENDRASOL_DATA_DIR) + "/qzsample.jpg")},
        {"button.bmp", bytes(std::string(WENDRASOL_DATA_DIR) + "/brcap.bmp")},
        {"logo.png", made("PNG")},
        // Qt writes no GIF: the smallest one there is, one pixel.
        {"logo.gif", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00"
                                 "\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                                 43)},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const std::string path = (folder / picture.name).string();
        for (const std::string& padding : {std::string(), std::string("\0\0\r\n", 4)}) {
            std::ofstream(path, std::ios::binary) << picture.whole << padding;
            EXPECT_EQ(draw::FaultOf(path), draw::PictureFault::None);
            EXPECT_FALSE(draw::LoadPicture(path).Empty());
        }
        std::ofstream(path, std::ios::binary) << picture.whole.substr(0, picture.whole.size() * 2 / 3);
        EXPECT_EQ(draw::FaultOf(path), draw::PictureFault::CutShort);
        EXPECT_TRUE(draw::LoadPicture(path).Empty());
    }
    std::filesystem::remove_all(folder);
}

// A logo emptied to 0 bytes or replaced by other bytes was drawn as nothing without a word: each is told by its fault.
TEST(Picture, AFileThatIsNoPictureIsToldByItsFault) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("picture_fault_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "logo.jpg").string();
    EXPECT_EQ(draw::FaultOf(path), draw::PictureFault::Missing);
    EXPECT_EQ(draw::FaultOf(folder.string()), draw::PictureFault::Missing);
    std::ofstream(path, std::ios::binary).flush();
    EXPECT_EQ(draw::FaultOf(path), draw::PictureFault::Empty);
    std::ofstream(path, std::ios::binary) << "Firmenlogo folgt";
    EXPECT_EQ(draw::FaultOf(path), draw::PictureFault::Unreadable);
    EXPECT_TRUE(draw::LoadPicture(path).Empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
