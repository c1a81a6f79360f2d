/*
 * Checks that the about box takes its title and middle text from the language's .dat file when one
 * exists, and otherwise shows a fixed box. Each call records one box in the test folder.
 */
#include <gtest/gtest.h>

#include "shell/about_box.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "shell_test_folder.h"

namespace shell {

namespace {

TEST(AboutBox, ShowsTheLanguagesAboutFileOrTheFixedBox) {
    ShellTestFolder folder;
    prog.CrLf = "\r\n";
    kparam.Sprache = "GER";
    folder.Datei("GER.dat", {"\"Über das Programm\"", "\"Jahressimulation\""});
    Info_Box_zeigen();
    ASSERT_EQ(folder.boxen.size(), 1u);
    EXPECT_EQ(folder.boxen[0].title, "Über das Programm");
    EXPECT_EQ(folder.boxen[0].buttons, rt::vbOKOnly + rt::vbInformation);
    EXPECT_EQ(folder.boxen[0].prompt.rfind("Dovo Wendrasol\r\n\r\nJahressimulation\r\n\r\nWendrasol-Team", 0), 0u);

    // There is no ENG.dat, so the fixed box is expected, and its prompt still begins with German
    // text.
    kparam.Sprache = "ENG";
    Info_Box_zeigen();
    ASSERT_EQ(folder.boxen.size(), 2u);
    EXPECT_EQ(folder.boxen[1].title, "The things, that you ever want to know about Dovo Wendrasol...");
    EXPECT_EQ(folder.boxen[1].prompt.rfind("Programm Simulation Energieverbrauch\r\nKonzept + Ausführung: \r\n", 0), 0u);
}

}  // namespace

}  // namespace shell
