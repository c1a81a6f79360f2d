/*
 * Tests Sprache_wechseln, which moves texte to another language code, runs the given callback to
 * caption the start screen, and returns whether it switched. Also tests Text_uebersetz, which maps
 * a text from one language's list to another's.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/runtime/number_text.h"
#include "shell/language_loaders.h"
#include "shell/language_switch.h"
#include "shell/language_texts.h"
#include "shell/settings.h"
#include "shell_test_folder.h"

namespace shell {

namespace {

struct SwitchTest : ::testing::Test {
    SwitchTest() {
        folder.Alle_Sprachdateien("GER");
        kparam.Sprache = "GER";
        Texte_beim_Start_laden();
    }
    ShellTestFolder folder;
    std::vector<std::string> titel;  // StartTitel_Cap each time the start screen is captioned
    bool wechseln(const std::string& code) {
        // The callback records StartTitel_Cap at the moment Sprache_wechseln calls it.
        return Sprache_wechseln(code, [this] { titel.push_back(texte.StartTitel_Cap); });
    }
};

TEST_F(SwitchTest, CodeWithoutAUsableCaptionFileIsRefusedInTheCurrentLanguage) {
    folder.Datei("Caption.FRA", {});
    testing_files::WriteBytes(folder / "Caption.ITA", std::string("\0\x01\x02 \"Projekt\"\r\n", 14));  // no text
    // Each of these is refused with one warning box built from German entries 91 and 157: an empty
    // Caption.FRA, a Caption.ITA with no text, a code with no file, and a path-like code.
    // Language, texts and start screen stay as they were.
    for (const char* code : {"ESP", "FRA", "ITA", "../GER"}) {
        folder.boxen.clear();
        EXPECT_FALSE(wechseln(code));
        ASSERT_EQ(folder.boxen.size(), 1u) << code;
        EXPECT_EQ(folder.boxen[0].prompt, Eintrag("Caption", "GER", 91) + " " + Eintrag("Caption", "GER", 157));
        EXPECT_EQ(folder.boxen[0].buttons, rt::vbOKOnly + rt::vbExclamation);
    }
    EXPECT_EQ(kparam.Sprache, "GER");
    EXPECT_TRUE(titel.empty());
    EXPECT_EQ(texte.Hilfe_Cap, Eintrag("Caption", "GER", 21));
}

TEST_F(SwitchTest, OrderOfTheCodeDecidesTheStartTitle) {
    folder.Alle_Sprachdateien("FRA");
    folder.Alle_Sprachdateien("ENG");
    ASSERT_TRUE(wechseln("FRA"));
    // When the callback runs the title is still German HEATCAP 1. Afterwards texte holds FRA
    // entries, StartTitel_Cap coming from TalvCap, while Monat1_Txt stays German AirCoCap 65.
    EXPECT_EQ(titel.back(), Eintrag("HEATCAP", "GER", 1));
    EXPECT_EQ(texte.StartTitel_Cap, Eintrag("TalvCap", "FRA", 1));
    EXPECT_EQ(texte.Anzahl_Cap, Eintrag("VerbCapt", "FRA", 2));
    EXPECT_EQ(texte.Stufe4_2, Eintrag("TalvCap", "FRA", 15));
    EXPECT_EQ(texte.Monat1_Txt, Eintrag("AirCoCap", "GER", 65));
    ASSERT_TRUE(wechseln("ENG"));
    // On the second switch the callback already sees ENG's TalvCap title.
    EXPECT_EQ(titel.back(), Eintrag("TalvCap", "ENG", 1));
    // Neither switch writes kparam.dat.
    EXPECT_FALSE(testing_files::Exists(folder / "kparam.dat"));
}

TEST_F(SwitchTest, SwedishWritesTheSettingsAtOnce) {
    folder.Alle_Sprachdateien("SWE");
    // Switching to SWE writes kparam.dat at once, and reading its header back gives SWE.
    ASSERT_TRUE(wechseln("SWE"));
    kparam = {};
    kparam_Kopf_lesen();
    EXPECT_EQ(kparam.Sprache, "SWE");
}

TEST(TextUebersetz, FindsThePositionInTheFirstListAndGivesTheSecondListsItem) {
    ShellTestFolder folder;
    for (const char* sprache : {"GER", "ENG"})
        std::filesystem::copy_file(std::string(WENDRASOL_FIXTURES_DIR) + "/shell/TalvCap." + sprache,
                                   folder / (std::string("TalvCap.") + sprache));
    const struct {
        const char* von;
        const char* nach;
        const char* text;
        const char* ergebnis;
    } faelle[] = {
        {"GER", "ENG", "  verflüssigersatz ", "Condensing unit"},
        {"GER", "ENG", "Tiefkühlung, Lager", "Freezing, storage"},
        {"ENG", "GER", "COLD ROOM", "Kühlraum"},
        {"GER", "ENG", "  Eismaschine  ", "Eismaschine"},
    };
    // The text is trimmed and matched in the first list regardless of case, and the item at the
    // same position in the second list is returned. A text that matches nothing comes back trimmed
    // but otherwise unchanged.
    for (const auto& fall : faelle)
        EXPECT_EQ(Text_uebersetz("TalvCap", fall.von, fall.nach, fall.text), fall.ergebnis) << fall.text;
}

}  // namespace

}  // namespace shell
