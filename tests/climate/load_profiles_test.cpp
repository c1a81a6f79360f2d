/*
 * These tests cover loading and saving load profiles with a JahresGangModell in a temporary
 * folder. Profil_laden maps the application-range text to a ProfilN.prf file, creating that file
 * with the profile's default loads when it is missing. It then fills grid columns 4 and 5 for the
 * twelve months and sets the designation from the file. Profil_schreib writes the 24 loads
 * followed by the designation. Each test starts from ResetClimate, so the profile captions hold
 * known German texts.
 */
#include "climate/load_profiles.h"

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "climate_files_support.h"
#include "message_recorder.h"
#include "shell/language_texts.h"

namespace climate {

namespace {

using climate_test::Lines;
using testing_files::TempFolder;

class LoadProfiles : public ::testing::Test {
protected:
    void SetUp() override { climate_test::ResetClimate(); }
    // Joining rows 1 to 12 with "|" makes empty cells visible as "||".
    std::string Loads(int col) const {
        std::string out;
        for (int m = 1; m <= 12; ++m) out += dialog.Spread1.TextMatrix(m, col) + "|";
        return out;
    }
    TempFolder folder;
    JahresGangModell dialog;
};

TEST_F(LoadProfiles, FirstUseCreatesTheDefaultFileAndSavingAddsTheDesignation) {
    dialog.AnwendBereich = "Benutzer 2";
    dialog.Bez_Profil = "old";
    dialog.Spread1.SetTextMatrix(1, 2, "-9.2");
    Profil_laden(dialog);
    const auto created = Lines(folder / "Profil12.prf");
    // A created file holds only the twelve column-4 loads and then the twelve column-5 loads, each
    // with a leading blank, and no designation line.
    ASSERT_EQ(created.size(), 24u);
    EXPECT_EQ(created[0], "\" 50\"");
    EXPECT_EQ(Loads(4), " 50| 55| 60| 65| 70| 80| 100| 80| 70| 65| 60| 55|");
    EXPECT_EQ(Loads(5), " 40| 45| 50| 55| 60| 65| 80| 65| 60| 55| 50| 45|");
    // With no designation line in the file, the old designation is cleared.
    EXPECT_EQ(dialog.Bez_Profil, "");
    EXPECT_EQ(dialog.Spread1.TextMatrix(12, 0), "12");
    // Column 0 gets the month numbers, while column 2 is left as it was.
    EXPECT_EQ(dialog.Spread1.TextMatrix(1, 2), "-9.2");

    dialog.Bez_Profil = "Kühlhaus Süd";
    dialog.Spread1.SetTextMatrix(7, 4, "95,5");
    Profil_schreib(dialog, dialog.AnwendBereich);
    const auto saved = Lines(folder / "Profil12.prf");
    ASSERT_EQ(saved.size(), 25u);
    EXPECT_EQ(saved[6], "\"95,5\"");
    EXPECT_EQ(saved[24], "\"Kühlhaus Süd\"");

    JahresGangModell reread;
    reread.AnwendBereich = "Benutzer 2";
    // A fresh model reads back both the saved designation and the typed load.
    Profil_laden(reread);
    EXPECT_EQ(reread.Bez_Profil, "Kühlhaus Süd");
    EXPECT_EQ(reread.Spread1.TextMatrix(7, 4), "95,5");
}

TEST_F(LoadProfiles, NameTableChoosesFileAndDefaults) {
    const struct {
        std::string text, file, firstAt15, lastAt5;
    } cases[] = {
        {"Klima", "Profil1.prf", " 0", " 0"},
        {"Industrie", "Profil7.prf", " 75", " 65"},
        {"Wärmepumpe", "Profil20.prf", " 23", " 86"},
        {"Heizung", "Profil21.prf", " 50", " 45"},
        {"Benutzer 5", "Profil15.prf", " 65", " 35"},
        {"Benutzer 6", "Profil16.prf", " 75", " 65"},
    };
    for (const auto& c : cases) {
        dialog.AnwendBereich = c.text;
        Profil_laden(dialog);
        EXPECT_TRUE(testing_files::Exists(folder / c.file)) << c.text;
        EXPECT_EQ(dialog.Spread1.TextMatrix(1, 4), c.firstAt15) << c.text;
        EXPECT_EQ(dialog.Spread1.TextMatrix(12, 5), c.lastAt5) << c.text;
    }
}

TEST_F(LoadProfiles, UnknownTextEmptiesTheLoads) {
    dialog.AnwendBereich = "Klima";
    Profil_laden(dialog);
    dialog.Bez_Profil = "x";
    dialog.AnwendBereich = "Klima ";  // a trailing blank names no profile
    Profil_laden(dialog);
    // An unknown text empties both load columns and the designation, but the month numbers stay.
    EXPECT_EQ(Loads(4), "||||||||||||");
    EXPECT_EQ(Loads(5), "||||||||||||");
    EXPECT_EQ(dialog.Bez_Profil, "");
    EXPECT_EQ(dialog.Spread1.TextMatrix(3, 0), "3");
}

TEST_F(LoadProfiles, ProfilesOfTheApplicationRangeAreNeverSaved) {
    dialog.AnwendBereich = "Wärmepumpe";
    Profil_laden(dialog);
    const std::string before = testing_files::ReadBytes(folder / "Profil20.prf");
    dialog.Bez_Profil = "changed";
    // Neither the Wärmepumpe profile nor an unknown text is saved, and the unknown text creates no
    // file.
    Profil_schreib(dialog, "Wärmepumpe");
    Profil_schreib(dialog, "Nothing");
    EXPECT_EQ(testing_files::ReadBytes(folder / "Profil20.prf"), before);
    EXPECT_EQ(testing_files::Listing(folder.path()), "Profil20.prf");

    // A save looks past those two: a text they share with a savable profile saves that one.
    shell::texte.Profil20_Txt = "Klima";
    // Once Profil20_Txt reads "Klima", the save still finds Profil1.prf for "Klima" and leaves
    // Profil20.prf untouched.
    Profil_schreib(dialog, "Klima");
    const auto saved = Lines(folder / "Profil1.prf");
    ASSERT_EQ(saved.size(), 25u);
    EXPECT_EQ(saved[24], "\"changed\"");
    EXPECT_EQ(testing_files::ReadBytes(folder / "Profil20.prf"), before);
}

TEST_F(LoadProfiles, AProfileThatCannotBeWrittenStaysAndIsReported) {
    testing_files::WriteBytes(folder / "Profil12.prf", "\" 50\"\r\n");
    // Making the file read-only causes the write to fail; the file keeps its old bytes, and
    // exactly one message reports the path and the denied permission.
    testing_files::MakeReadOnly(folder / "Profil12.prf");
    dialog.Bez_Profil = "Halle 2";
    MessageRecorder meldungen;
    Profil_schreib(dialog, "Benutzer 2");
    EXPECT_EQ(testing_files::ReadBytes(folder / "Profil12.prf"), "\" 50\"\r\n");
    EXPECT_EQ(meldungen.texts, std::vector<std::string>{"The file could not be saved:\r\n" + folder / "Profil12.prf" +
                                                        "\r\n\r\nWendrasol may not write it (permission denied). Check "
                                                        "the access rights of the file and its folder, or have your "
                                                        "system administrator check them."});
}

TEST_F(LoadProfiles, ShortFileLeavesMissingItemsEmpty) {
    testing_files::WriteBytes(folder / "Profil3.prf", climate_test::QuotedLines({"10", "20"}));
    dialog.AnwendBereich = "Prozess";
    dialog.Bez_Profil = "x";
    Profil_laden(dialog);
    // A two-item file fills only January and February of column 4. Every other cell and the
    // designation end up empty.
    EXPECT_EQ(Loads(4), "10|20|||||||||||");
    EXPECT_EQ(Loads(5), "||||||||||||");
    EXPECT_EQ(dialog.Bez_Profil, "");
}

}  // namespace

}  // namespace climate
