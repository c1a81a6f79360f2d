// Three reference plants, read from their project files as the input form reads them, run a whole year without a
// window, as the year-run tool runs them, and write the hourly result file and the annual figures of their golden
// files (tests/fixtures/year_simulation). The key figures are checked by hand below, from the plants' inputs, the
// load profiles and the heat-recovery defaults.
//
// Load-hours of the year, sum over the months of D x (24 L5 + 9 (L15 - L5)) / 100 (the design day's load curve
// adds up to 900 %; D = 28 in February, 30.63 otherwise):
//   food retail profile, L5/L15 40/50, 45/55, 50/60, 55/65, 60/70, 65/80, 80/100, 65/80, 60/70, 55/65, 50/60,
//   45/55 %: 161.7 x 30.63 + 11.7 x 28 = 5280.471 h
//   industrial process profile, 65/75, 65/75, 70/80, 70/85, 75/90, 85/95, 90/100, 80/95, 85/90, 75/85, 70/80,
//   65/75 %: 210 x 30.63 + 16.5 x 28 = 6894.3 h
//
// Propane, 25 kW, -6/40 °C, on/off, air-cooled outdoors, electric defrost, hot water 300 l/d at 55 °C:
//   evaporator fans 0.8 kW x 5280.471 h = 4224.38 kWh/a
//   defrost: e = 2 - 8 = -6 °C, dtV_K = 8 x 0.92 = 7.36 K, d_E = 1.09 x 7.36 = 8.0224 K, a = 6 K:
//     (6/8) x 30 x 8.0224 / 8 x 0.9 x 0.8 x 0.67 = 10.884 min a day; 2.2 x 25 kW x 10.884/60 / 24 = 0.4157 kW
//     per 100 % load, x 5280.471 h = 2195.21 kWh/a
//   hot water: 4.19 x 300 x (55 - 15) / 3600 = 13.967 kWh a day, 5097.83 kWh/a, covered whole (100 %); fuel 1
//     of the defaults (0.55 a unit of 10.5 kWh, 2.66 kg CO2): 485.5 units, 267.02 a year, 1.291 t CO2
//   MEPS class -6 °C: 5.3 - (700/25)^0.144 = 5.3 - 1.6158 = 3.684, no corrections: 3.68
//   compressors 22381.6 kWh/a, total 32747 kWh/a: the load-weighted mean hourly EER 5.958 times 22381.6/32747
//     gives SEPR 4.07 > 3.68
// Ammonia brine, 400 kW, -13/35 °C, screw compressors (type efficiency 0.91), adiabatic condenser, regulated
// 7.5 kW brine pumps, heating, free cooling:
//   pumps: 7.5 kW x (L/100)^2.5 (at least 0.075) over the 288 hours and their days = 36969.93 kWh/a
//   no evaporator fans and no defrost: 0 kWh/a
//   MEPS: 5.3 - (700/400)^0.144 = 4.216; no fans x 1.1, indirect x 0.9, adiabatic x 1.05, use temperature -2 °C:
//     x (1 + 0.021 x (-2 - 2)) = 4.01
//   SEPR: the load-weighted mean hourly EER 6.866 times (compressors 363404 + free-cooling saving 44928 kWh/a)
//     over the total 430348 kWh/a gives 6.51 > 4.01
// CO2, 80 kW, -6 °C, gas cooler 35 °C / 89 bar, parallel compression, hot water 500 l/d at 60 °C and heating:
//   evaporator fans 2.5 kW x 5280.471 h = 13201.18 kWh/a
//   defrost: dtV_K = 6 x 0.88 = 5.28 K, d_E = 1.04 x 5.28 = 5.4912 K, a = 5.28 K: 6.556 min a day,
//     2.2 x 80 x 6.556/60 / 24 x 5280.471 h = 4231.29 kWh/a
//   hot water 4.19 x 500 x 45 / 3600 x 365 = 9558.44 kWh/a, covered whole
//   MEPS: 5.3 - (700/80)^0.144 = 3.933, x (1 + 0.021 x (0 - 2)) = 3.77
//   SEPR: the load-weighted mean hourly EER 4.172 times compressors 103571 over the total 130684 kWh/a gives
//     3.31 < 3.77: fails
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/runtime/str.h"
#include "year_fixture.h"
#include "year_run.h"

using year_run::Jahr_rechnen;
using year_run::Jahresbericht;

namespace {

using namespace simulation;

const std::string kGolden = std::string(WENDRASOL_FIXTURES_DIR) + "/year_simulation/";

// Compares with the golden file; a difference leaves the new file in the test output folder.
void Vergleichen(const std::string& neu, const std::string& golden_name) {
    const std::string golden = testing_files::ReadBytes(kGolden + golden_name);
    if (neu == golden) return;
    std::filesystem::create_directories(WENDRASOL_TEST_OUTPUT_DIR);
    testing_files::WriteBytes(std::string(WENDRASOL_TEST_OUTPUT_DIR) + "/" + golden_name, neu);
    ADD_FAILURE() << golden_name << " differs from its golden file; the new one is in " << WENDRASOL_TEST_OUTPUT_DIR;
}

struct ReferencePlantTest : YearTest {
    SimulationResults Jahr(const std::string& name) {
        const plant::Anlage eingaben = Anlage(name);
        const SimulationResults erg = Jahr_rechnen(eingaben);
        EXPECT_TRUE(messages.empty()) << messages.front();
        Vergleichen(testing_files::ReadBytes(folder / "ERG_TEMP.DAT"), name + ".ERG_TEMP.DAT");
        Vergleichen(Jahresbericht(erg), name + ".report.txt");
        // A second start on the same inputs, as the benchmark repeats it, leaves the same figures.
        const SimulationResults nochmal = Jahr_rechnen(eingaben);
        EXPECT_EQ(Jahresbericht(nochmal), Jahresbericht(erg));
        EXPECT_EQ(erg.Fehlstunden, 0);
        // Every consumer's energy adds up to the annual energy the form shows.
        const double gesamt = erg.Jahr.kWh_Verd + erg.Jahr.kWh_Verfl + erg.Jahr.kWh_VerDa + erg.Jahr.kWh_Abtau + erg.Jahr.kWh_Pumpe;
        EXPECT_EQ(erg.Felder.Punkt.kWstunden, rt::Str(std::floor(gesamt)));
        return erg;
    }
};

constexpr double kLasthandel = 5280.471;  // load-hours of the food retail profile

TEST_F(ReferencePlantTest, AirCooledPropaneForCommercialRefrigeration) {
    const SimulationResults erg = Jahr("propane_air_cooled");
    EXPECT_NEAR(erg.Jahr.kWh_VerDa, 0.8 * kLasthandel, 1e-6);
    EXPECT_NEAR(erg.Jahr.kWh_Abtau, 2195.21, 0.01);
    EXPECT_EQ(erg.Jahr.kWh_Pumpe, 0);
    EXPECT_NEAR(erg.Jahr.WRG_WW_kWh, 5097.83, 0.01);
    EXPECT_EQ(erg.Jahr.WRG_WW_Anteil, 100);
    EXPECT_EQ(erg.Felder.WRGspar, "267.02");
    EXPECT_EQ(erg.Meps.MEPS_Wert, 3.68);
    EXPECT_EQ(erg.Felder.Punkt.LeistZ, "4.07");
    EXPECT_EQ(erg.Meps.MEPS_OK_Label, "SEPR > MEPS");
}

TEST_F(ReferencePlantTest, IndirectAmmoniaBrinePlant) {
    const SimulationResults erg = Jahr("ammonia_brine");
    EXPECT_NEAR(erg.Jahr.kWh_Pumpe, 36969.93, 0.01);
    EXPECT_EQ(erg.Jahr.kWh_VerDa, 0);
    EXPECT_EQ(erg.Jahr.kWh_Abtau, 0);
    EXPECT_GT(erg.Jahr.kWh_FreeC, 0);
    EXPECT_GT(erg.Jahr.Wasser_kg, 0);
    EXPECT_GT(erg.Jahr.WRG_Heiz_Anteil, 0);
    EXPECT_LE(erg.Jahr.WRG_Heiz_Anteil, 100);
    EXPECT_EQ(erg.Meps.MEPS_Wert, 4.01);
    EXPECT_EQ(erg.Felder.Punkt.LeistZ, "6.51");
    EXPECT_EQ(erg.Meps.MEPS_OK_Label, "SEPR > MEPS");
}

TEST_F(ReferencePlantTest, TranscriticalCO2WithParallelCompression) {
    const SimulationResults erg = Jahr("co2_transcritical");
    EXPECT_NEAR(erg.Jahr.kWh_VerDa, 2.5 * kLasthandel, 1e-6);
    EXPECT_NEAR(erg.Jahr.kWh_Abtau, 4231.29, 0.01);
    EXPECT_NEAR(erg.Jahr.WRG_WW_kWh, 9558.44, 0.01);
    EXPECT_GT(erg.Jahr.WRG_Heiz_kWh, 0);
    EXPECT_EQ(erg.Meps.MEPS_Wert, 3.77);
    EXPECT_EQ(erg.Felder.Punkt.LeistZ, "3.31");
    EXPECT_EQ(erg.Meps.MEPS_OK_Label, "SEPR < MEPS");
    EXPECT_TRUE(erg.Meps.gezeigt && !erg.Meps.erfuellt);
}

// Plants whose hours all stand as their air or water gives them, though winter hours condense below the lowest
// condensing pressure of their own, floated-up evaporation: an R290 plant at 50 kW with speed control and the lowest
// winter control the start accepts (22 °C), R600a with its winter control of 46 °C, an ammonia plant with turbo
// compressors and an adiabatic condenser (16 °C), and a propylene air-conditioning plant on cooling water of 30 °C
// with floating evaporation (39 °C), which a water-cooled condenser does not read. No hour is held: their figures
// are the method's. The golden files are those of the year with the head-pressure hold switched off, but for the
// efficiency of the propylene plant's hours without load, which no compressor runs in and which show none.
// Holding every such hour at the lowest pressure of its evaporation gave 5.03, 3.14, 6.89 and 5.57.
TEST_F(ReferencePlantTest, PlantsWhoseHoursStandKeepTheMethodsFigures) {
    const struct {
        const char* name;
        const char* LeistZ;
    } plants[] = {{"propane_50kW_speed_control", "5.08"},
                  {"isobutane_winter_46", "3.16"},
                  {"ammonia_turbo_adiabatic", "6.9"},
                  {"propylene_water_cooled_floating", "8.93"}};
    for (const auto& p : plants) {
        SCOPED_TRACE(p.name);
        const SimulationResults erg = Jahr(p.name);
        EXPECT_EQ(erg.Felder.Punkt.LeistZ, p.LeistZ);
        EXPECT_EQ(erg.Jahr.Stunden_ueber_Carnot, 0);
        int ohne_Last = 0;
        for (const HourRow& r : erg.Stunden) {
            EXPECT_FALSE(r.p.gehalten);
            if (r.p.L > 0) continue;
            ++ohne_Last;
            EXPECT_EQ(r.p.EER, 0);
        }
        EXPECT_EQ(ohne_Last, std::string(p.name) == "propylene_water_cooled_floating" ? 98 : 0);
    }
}

}  // namespace
