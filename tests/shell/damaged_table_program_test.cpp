// The program started as a real process in a data folder that is no user's own (an installation's), a person at
// its screen pressing the calculate button: a table there that is not as shipped is refused, in the language of the
// settings, naming the file, the folder and that installing again restores it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_in_folder_fixture.h"

namespace {

using testing_files::ReadBytes;
using testing_files::ShippedBytes;
using testing_files::WriteBytes;

struct DamagedTableProgramTest : testing_program::ProgramInFolderTest {};

TEST_F(DamagedTableProgramTest, ATableCutShortIsRefusedInEnglishUnderEnglishSettings) {
    std::string einstellungen = ReadBytes(daten + "/kparam.dat");
    einstellungen.replace(einstellungen.find("\"GER\""), 5, "\"ENG\"");
    WriteBytes(daten + "/kparam.dat", einstellungen);
    // The English propane sample as the working state the form opens with.
    const std::string beispiel = ShippedBytes("Sample propane commercial refrigeration.prj");
    WriteBytes(daten + "/Temp_Sim.dat", beispiel.substr(beispiel.find('\n') + 1));
    const std::string tabelle = ShippedBytes("PROPAN.DAT");
    WriteBytes(daten + "/PROPAN.DAT", tabelle.substr(0, tabelle.size() / 2));

    testing_program::Start start = Start_in(daten, "damaged_table_english");
    start.umgebung["WENDRASOL_TEST_PRESS"] = "Projektdaten/Rechbutt_l";
    const testing_program::Lauf lauf = testing_program::Starten(start);

    EXPECT_EQ(lauf.status, 0);
    // The start names it in both languages, the press refuses in the language of the settings.
    ASSERT_EQ(lauf.Meldungen().size(), 2u) << testing::PrintToString(lauf.Meldungen());
    EXPECT_TRUE(testing_program::Enthaelt(lauf.Meldungen()[0], "In the data folder " + daten + " the file \"PROPAN.DAT\" "
                                                               "shipped with Wendrasol is damaged"))
        << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Meldungen()[1], "The property table PROPAN.DAT of the refrigerant R290 in the data folder " + daten +
                                       " is damaged: its content is not the one shipped with Wendrasol. Wendrasol "
                                       "does not calculate with it. Installing Wendrasol again restores it.");
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
}

}  // namespace
