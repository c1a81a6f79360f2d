/*
 * Checks that a help file's items are joined up to the first blank one. A lone z gives a line
 * break, an unquoted comma splits items, and a file that starts blank or is missing gives empty
 * text.
 */
#include <gtest/gtest.h>

#include "shell/help_texts.h"
#include "shell_test_folder.h"

namespace shell {

namespace {

TEST(HelpText, ItemsJoinUpToTheFirstBlankItemWithZAsLineBreak) {
    ShellTestFolder folder;
    folder.Datei("Simhelp.GER", {"\"  Erster Satz, mit Komma.\"", " z ", "Zweiter,Satz", "\"  \"", "\"Danach nichts\""});
    EXPECT_EQ(Simhilfe_lesen("Simhelp.GER"), "Erster Satz, mit Komma.\r\nZweiterSatz");

    folder.Datei("Simhelp2.GER", {"\"\"", "\"Text\""});
    EXPECT_EQ(Simhilfe_lesen("Simhelp2.GER"), "");
    EXPECT_EQ(Simhilfe_lesen("Simhelp.ENG"), "");
}

}  // namespace

}  // namespace shell
