// The slideshow's choice among the setup folder's pictures and the side picture's fallback.
#include <gtest/gtest.h>

#include <filesystem>

#include "recording_display.h"
#include "setup/slideshow.h"
#include "temp_folder.h"

namespace setup {

namespace {


using testing_files::WriteBytes;

// Fixture for the tests of Bild_waehlen and Seitenbild_Pfad: each test fills a temporary folder,
// feeds Bild_waehlen a fixed sequence of numbers through Folge, and checks the chosen file name
// and how many numbers were drawn; ziehungen lives in the fixture and grows across calls.
struct SlideshowTest : ::testing::Test {
    // A generator that hands out the given numbers in turn and counts the draws.
    std::function<double()> Folge(std::vector<double> zahlen) {
        // Taking the count modulo the list length repeats the list, so {0.5} returns 0.5 at every
        // draw while each draw is still counted.
        return [this, zahlen] { return zahlen[ziehungen++ % zahlen.size()]; };
    }
    std::string Name(const std::string& pfad) { return std::filesystem::path(pfad).filename().string(); }
    testing_files::TempFolder folder;
    Aufzeichnung anzeige;
    int ziehungen = 0;
};

TEST_F(SlideshowTest, TheLastOfSeveralPicturesIsNeverDrawn) {
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) WriteBytes(folder / name, std::string(50000, 'x'));
    // With three files, 0.0 picks the first and even 0.999 reaches only the second, so c.bmp is
    // never chosen.
    EXPECT_EQ(Name(Bild_waehlen(folder.path(), Folge({0.0}), anzeige)), "a.bmp");
    EXPECT_EQ(Name(Bild_waehlen(folder.path(), Folge({0.999}), anzeige)), "b.bmp");
}

TEST_F(SlideshowTest, OnlyFilesBetween40000And70000BytesAreShown) {
    struct Fall {
        std::size_t laenge;
        bool gezeigt;
        int ziehungen;
    };
    // 69999 is shown after one draw; 70000 and 40000 are not shown and take one draw; 100000 uses
    // up all ten draws.
    for (const Fall& f : {Fall{69999, true, 1}, Fall{70000, false, 1}, Fall{40000, false, 1}, Fall{100000, false, 10}}) {
        WriteBytes(folder / "only.bmp", std::string(f.laenge, 'x'));
        // Reset for each case because the counter is shared by the whole test.
        ziehungen = 0;
        const std::string pfad = Bild_waehlen(folder.path(), Folge({0.5}), anzeige);
        EXPECT_EQ(!pfad.empty(), f.gezeigt) << f.laenge;
        EXPECT_EQ(ziehungen, f.ziehungen) << f.laenge;
    }
}

TEST_F(SlideshowTest, NoPictureMeansTenDrawsAndNoChange) {
    EXPECT_EQ(Bild_waehlen(folder.path(), Folge({0.3}), anzeige), "");
    EXPECT_EQ(ziehungen, 10);
}

TEST_F(SlideshowTest, AMissingOrEmptySidePictureFallsBackToTheFirstBackground) {
    WriteBytes(folder / "backg01.bmp", "x");
    WriteBytes(folder / "BackG17.bmp", "y");
    WriteBytes(folder / "empty.bmp", "");
    // The name match ignores case, so the lowercase request finds BackG17.bmp.
    EXPECT_EQ(Name(Seitenbild_Pfad(folder.path(), "backg17.bmp")), "BackG17.bmp");
    // A zero-byte file falls back like the absent name below.
    EXPECT_EQ(Name(Seitenbild_Pfad(folder.path(), "empty.bmp")), "backg01.bmp");
    EXPECT_EQ(Name(Seitenbild_Pfad(folder.path(), "backg10.bmp")), "backg01.bmp");
}

}  // namespace

}  // namespace setup
