// The table of the hourly results: where the blocks, head rows and hour rows land, which item each column
// shows, the decimal separator the settings choose, and a missing file.
#include <gtest/gtest.h>

#include "platform/runtime/state_reset.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "result_file_fixture.h"
#include "results/forms/results_table.h"
#include "shell/language_texts.h"
#include "shell/settings.h"
#include "temp_folder.h"

namespace results {

using shell::kparam;
using shell::texte;

namespace {

struct TabellenFenster : ui::Form {
    TabellenFenster() : ui::Form("Tabelle") { Tabelle_einrichten(grid); }
    ui::FlexGrid grid{*this, "Spread1"};
};

struct ResultsTableTest : ::testing::Test {
    ResultsTableTest() {
        rt::ResetProgramState();
        texte.AirCoCap_87 = "Monat";
        texte.AirCoCap_89 = "Stunde";
        texte.AirCoCap_35 = "Tag";
        texte.AirCoCap_115 = "Heizung";
        texte.WRG_Cap = "WRG";
        texte.Enthitzung_Cap = "Enthitzung";
    }
    ~ResultsTableTest() override { rt::ResetProgramState(); }
    std::string Zelle(int r, int c) const { return fenster.grid.TextMatrix(r, c); }

    testing_files::TempFolder folder;
    TabellenFenster fenster;
};

TEST_F(ResultsTableTest, BlocksOfThirtyRowsWithTheHourItemsInTableOrder) {
    Fixture_schreiben(folder.path(), {.monat_komma = true});
    Tabelle_fuellen(fenster.grid, Erg_Temp_lesen());

    EXPECT_EQ(Zelle(0, 1), "");
    EXPECT_EQ(Zelle(1, 0), "1");
    EXPECT_EQ(Zelle(500, 0), "500");
    EXPECT_EQ(Zelle(1, 1), "Monat");
    EXPECT_EQ(Zelle(1, 2), "t Tag /[°C]");
    EXPECT_EQ(Zelle(2, 1), "Januar");
    EXPECT_EQ(Zelle(3, 14), "Enthitzung");
    EXPECT_EQ(Zelle(4, 12), "WRG Heizung");
    EXPECT_EQ(Zelle(5, 1), "Stunde");
    EXPECT_EQ(Zelle(5, 4), "EER/COP  /[-]");
    EXPECT_EQ(Zelle(5, 12), "Q   /[kW]");
    EXPECT_EQ(Zelle(6, 1), " 1h");
    EXPECT_EQ(Zelle(29, 1), " 24h");
    for (int c = 1; c < kTabellenSpalten; ++c) EXPECT_EQ(Zelle(30, c), "") << c;
    EXPECT_EQ(Zelle(31, 1), "Monat");
    EXPECT_EQ(Zelle(32, 1), "Februar");
    EXPECT_EQ(Zelle(359, 1), " 24h");
    EXPECT_EQ(Zelle(361, 1), "");
    EXPECT_EQ(fenster.grid.Row(), 359);
    EXPECT_EQ(fenster.grid.Col(), 15);

    // Hour 10 of March (row 75): t, tc, EER/COP, compressors, fans, defrosting, load, capacity, heating
    // demand, heat to the heating, share of heating (item 15), desuperheating (item 14), share of hot water.
    const std::vector<std::string> stunde = {" 5",   " 33",  " 3", " 2.5", " 0.1", " 0.2", " 0.3",
                                             " 60",  " 120", " 10", " 2",  " 80", " 1.5", " 90.5"};
    for (int c = 2; c < kTabellenSpalten; ++c) EXPECT_EQ(Zelle(75, c), stunde[c - 2]) << c;
}

TEST_F(ResultsTableTest, NumbersShowWithTheSeparatorOfTheSettings) {
    Fixture_schreiben(folder.path(), {.monat_komma = true});
    struct Fall {
        int modus;
        const char *monat, *halb, *ganz;
    };
    // January's 15:00 temperature " 1,5"; hour 1's temperature " .5" and hour 2's " 1", shown with a 0 before the
    // separator.
    for (const Fall& f : {Fall{0, "1.5", " 0.5", " 1"}, Fall{1, " 1,5", "0,5", " 1"}}) {
        SCOPED_TRACE(f.modus);
        kparam.Dezimal_Modus = static_cast<std::int16_t>(f.modus);
        Tabelle_fuellen(fenster.grid, Erg_Temp_lesen());
        EXPECT_EQ(Zelle(2, 2), f.monat);
        EXPECT_EQ(Zelle(6, 2), f.halb);
        EXPECT_EQ(Zelle(7, 2), f.ganz);
    }
    EXPECT_EQ(Zelle(15, 5), "2,5");  // hour 10's compressor energy
}

TEST_F(ResultsTableTest, MissingFileLeavesTheValueCellsEmpty) {
    Tabelle_fuellen(fenster.grid, Erg_Temp_lesen());
    EXPECT_EQ(Zelle(331, 1), "Monat");
    EXPECT_EQ(Zelle(335, 15), " /[%]");
    EXPECT_EQ(Zelle(332, 1), "");
    EXPECT_EQ(Zelle(332, 2), "");
    EXPECT_EQ(Zelle(336, 1), "");
    EXPECT_EQ(Zelle(359, 15), "");
}

}  // namespace

}  // namespace results
