// Lookups in the saturation tables: bracket rows, unit fixes, key columns, table ends.
#include "refrigerant/saturation_table.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "table_folder.h"

namespace refrigerant {

namespace {

class SaturationTable : public TableFolder {
protected:
    bool Suche(const char* name, double x, int mode = 0) {
        fluid_ = Fluid_von(name);
        const std::optional<Satt_Klammer> klammer = KM_Tabelle(*fluid_, x, mode);
        if (klammer) {
            unten = klammer->unten;
            oben = klammer->oben;
        }
        return klammer.has_value();
    }
    std::shared_ptr<const Fluid> fluid_;
    Satt_Zeile unten, oben;
};

TEST_F(SaturationTable, BracketsATemperatureAndTakesTheRowOfAnEqualKeyAsUpper) {
    Kopiere({"R22.DAT"});
    ASSERT_TRUE(Suche("R22", 255));
    EXPECT_EQ(fluid_->Satt_Zeilen, 31);
    EXPECT_DOUBLE_EQ(unten.t_K, 253.15);
    EXPECT_DOUBLE_EQ(oben.t_K, 258.15);
    // record order: h'' before h'
    EXPECT_DOUBLE_EQ(unten.hDa, 405);
    EXPECT_DOUBLE_EQ(unten.hFl, 160);
    EXPECT_DOUBLE_EQ(unten.rhoFl, 598);

    ASSERT_TRUE(Suche("R22", 258.15));
    EXPECT_DOUBLE_EQ(unten.t_K, 253.15);
    EXPECT_DOUBLE_EQ(oben.t_K, 258.15);
}

TEST_F(SaturationTable, DensitiesAreCutToHundredths) {
    Kopiere({"R22.DAT"});
    ASSERT_TRUE(Suche("R22", 245));
    EXPECT_DOUBLE_EQ(unten.rhoDa, 12.34);  // 12.3456
    EXPECT_DOUBLE_EQ(oben.rhoDa, 12.34);   // 12.349
}

TEST_F(SaturationTable, EndRowEndsTheTableAndOutsideTheNearestRowsBracket) {
    Kopiere({"R22.DAT"});
    ASSERT_TRUE(Suche("R22", 275));  // beyond the end row 0, 7, 0; the row after it is not read
    EXPECT_DOUBLE_EQ(unten.t_K, 263.15);
    EXPECT_DOUBLE_EQ(oben.t_K, 268.15);

    ASSERT_TRUE(Suche("R22", 230));  // below the first row
    EXPECT_DOUBLE_EQ(unten.t_K, 243.15);
    EXPECT_DOUBLE_EQ(oben.t_K, 248.15);
    ASSERT_TRUE(Suche("R22", 243.15));  // at the first row
    EXPECT_DOUBLE_EQ(unten.t_K, 243.15);
    EXPECT_DOUBLE_EQ(oben.t_K, 248.15);

    ASSERT_TRUE(Suche("R22", 10, 1));  // above the last pressure
    EXPECT_DOUBLE_EQ(unten.t_K, 1.8);
    EXPECT_DOUBLE_EQ(oben.t_K, 2);
}

TEST_F(SaturationTable, LookupsByPressureSwapKeyAndTemperature) {
    Kopiere({"R404A.DAT"});
    ASSERT_TRUE(Suche("R404A", 4.7, 1));  // dew-point pressure, column 2
    EXPECT_DOUBLE_EQ(unten.t_K, 4.6);
    EXPECT_DOUBLE_EQ(unten.pFl, 263.15);
    EXPECT_DOUBLE_EQ(unten.pDa, 5.0);
    EXPECT_DOUBLE_EQ(oben.t_K, 5.6);
    EXPECT_DOUBLE_EQ(oben.pFl, 268.15);

    ASSERT_TRUE(Suche("R404A", 4.7, 2));  // bubble-point pressure, column 3
    EXPECT_DOUBLE_EQ(unten.t_K, 4.0);
    EXPECT_DOUBLE_EQ(unten.pDa, 258.15);
    EXPECT_DOUBLE_EQ(unten.pFl, 3.6);
    EXPECT_DOUBLE_EQ(oben.t_K, 5.0);
    EXPECT_DOUBLE_EQ(oben.pDa, 263.15);
}

TEST_F(SaturationTable, AmmoniaVolumesAndSigns) {
    Kopiere({"AMMONIAK.DAT"});
    ASSERT_TRUE(Suche("R717", 270));
    EXPECT_DOUBLE_EQ(unten.hFl, -190);  // row 8
    EXPECT_DOUBLE_EQ(oben.hFl, 210);    // row 9
    EXPECT_DOUBLE_EQ(unten.rhoFl, 1428.57);
    EXPECT_DOUBLE_EQ(unten.rhoDa, 2.25);
    EXPECT_DOUBLE_EQ(unten.hDa, 1435);
}

TEST_F(SaturationTable, R123HoldsCelsius) {
    Kopiere({"R123.DAT"});
    ASSERT_TRUE(Suche("R123", 273.15));
    EXPECT_DOUBLE_EQ(unten.t_K, -5 + 273.15);
    EXPECT_DOUBLE_EQ(oben.t_K, 273.15);
    EXPECT_DOUBLE_EQ(oben.hFl, 190);
}

TEST_F(SaturationTable, WithoutATableNoRowsAndTheFileLookedFor) {
    Schreibe("R404A.DAT", "");
    struct Fall {
        const char* name;
        const char* datei;
        int16_t zeilen;
    };
    // Unregistered; registered with its file missing; registered with an empty file.
    for (const Fall& f : {Fall{"R999", "R999.DAT", 0}, Fall{"PROPAN", "PROPAN.DAT", 38}, Fall{"R404A", "R404A.DAT", 27}}) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(Suche(f.name, 300));
        EXPECT_FALSE(fluid_->hat_Tabelle());
        EXPECT_EQ(fluid_->Satt_Zeilen, f.zeilen);
        EXPECT_EQ(fluid_->Tabelle_gesucht(), f.datei);
    }
}

TEST_F(SaturationTable, RangeFromTheFirstRowToTheRowBeforeTheEndRow) {
    Kopiere({"R22.DAT"});
    double erste = 0, letzte = 0;
    ASSERT_TRUE(KM_Tabelle_Bereich(*Fluid_von("R22"), erste, letzte));
    EXPECT_DOUBLE_EQ(erste, 243.15);
    EXPECT_DOUBLE_EQ(letzte, 268.15);
    EXPECT_FALSE(KM_Tabelle_Bereich(*Fluid_von("R999"), erste, letzte));
    EXPECT_DOUBLE_EQ(erste, 243.15);
}

TEST_F(SaturationTable, AFileThatIsNoTableIsNoTable) {
    Kopiere({"R404A.DAT"});
    const struct {
        const char* fixture;
        const char* name;
        const char* datei;
    } faelle[] = {
        {"R22_density_1e307.DAT", "R22", "R22.DAT"},        // infinity after cutting to hundredths
        {"AMMONIAK_volume_1e-310.DAT", "R717", "AMMONIAK.DAT"},  // infinity after 1000 / volume
        {"R22_text_item.DAT", "R22", "R22.DAT"},            // "18O" would read as 18
        {"R22_overflow.DAT", "R22", "R22.DAT"},             // "1e400" would read as 0
        {"R22_row_of_six.DAT", "R22", "R22.DAT"},           // shifts every row after it
        {"R22_count_not_seven.DAT", "R22", "R22.DAT"},      // the tail would be dropped
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fixture);
        std::filesystem::copy_file(std::filesystem::path(WENDRASOL_FIXTURES_DIR) / "refrigerant/faulty" / fall.fixture,
                                   fall.datei, std::filesystem::copy_options::overwrite_existing);
        for (const double x : {245.0, 255.0, 265.0}) EXPECT_FALSE(Suche(fall.name, x));
        EXPECT_EQ(fluid_->Tabelle_gesucht(), fall.datei);
        std::filesystem::remove(fall.datei);
    }
    EXPECT_FALSE(Suche("R22", 255));
}

TEST_F(SaturationTable, ARewriteOfTheSameSizeAndTimeIsReadAgain) {
    const std::string erste = "250,1,1,10,20,30,40\r\n260,2,2,11,21,31,41\r\n";
    const std::string zweite = "250,1,1,10,20,30,40\r\n260,2,2,19,21,31,41\r\n";
    Schreibe("R22.DAT", erste);
    const auto zeit = std::filesystem::last_write_time("R22.DAT");
    ASSERT_TRUE(Suche("R22", 255));
    EXPECT_DOUBLE_EQ(oben.hFl, 11);
    // Replaced by a new file (another inode) of the same size, with the same modification time.
    Schreibe("R22.neu", zweite);
    std::filesystem::last_write_time("R22.neu", zeit);
    std::filesystem::rename("R22.neu", "R22.DAT");
    ASSERT_TRUE(Suche("R22", 255));
    EXPECT_DOUBLE_EQ(oben.hFl, 19);
    // Written over in place (the same inode), the modification time set back: the change time tells.
    {
        std::fstream datei("R22.DAT", std::ios::in | std::ios::out | std::ios::binary);
        datei.write(erste.data(), static_cast<std::streamsize>(erste.size()));
    }
    std::filesystem::last_write_time("R22.DAT", zeit);
    ASSERT_TRUE(Suche("R22", 255));
    EXPECT_DOUBLE_EQ(oben.hFl, 11);
}

// A fluid obtained before the change keeps the table it was read with.
TEST_F(SaturationTable, AChangedFileIsReadAgain) {
    Schreibe("R22.DAT", "250,1,1,10,20,30,40\r\n260,2,2,11,21,31,41\r\n");
    ASSERT_TRUE(Suche("R22", 255));
    EXPECT_DOUBLE_EQ(oben.hFl, 11);
    const std::shared_ptr<const Fluid> vorher = fluid_;
    Schreibe("R22.DAT", "250,1,1,10,20,30,40\r\n260,2,2,12.5,21,31,41\r\n");
    ASSERT_TRUE(Suche("R22", 255));
    EXPECT_DOUBLE_EQ(oben.hFl, 12.5);
    EXPECT_DOUBLE_EQ(KM_Tabelle(*vorher, 255, 0)->oben.hFl, 11);
}

}  // namespace

}  // namespace refrigerant
