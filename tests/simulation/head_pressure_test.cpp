// The head-pressure control of the year's hours: an hour condenses at least at the lowest condensing pressure that
// the expansion valve and the compressor allow at the hour's own evaporating pressure, whatever the air or the
// cooling water gives and however high floating evaporation lifts the evaporation; CO2 whose compressor needs more
// than its critical pressure runs transcritical. Plants that lost hours without it run whole years.
#include <string>
#include <vector>

#include "platform/runtime/number_text.h"
#include "plant/field_table.h"
#include "refrigerant/co2_gas_cooler.h"
#include "platform/runtime/str.h"
#include "rules/co2_rules.h"
#include "rules/condenser_rules.h"
#include "rules/headless_rules.h"
#include "rules/plant_type_rules.h"
#include "year_fixture.h"
#include "year_run.h"

namespace {

using plant::Anlage;
using plant::Wahl;

constexpr double K = 273.15;

struct HeldHour : CalculationTest {
    // One hour at the load `last` (%) and the condensing temperature the air or the water gives.
    bool Hour(const Anlage& form, double last, double tc) {
        simulation::Punktvorgabe stunde;
        stunde.x = last / 100;
        stunde.last = last;
        stunde.Tc_Stunde = tc;
        return Run(3, form, stunde);
    }
    // The lowest condensing temperature the winter block finds for a plant evaporating at t0 (°C).
    double Lowest(Anlage form, double t0) {
        form.t0.text = rt::CStr(t0);
        EXPECT_TRUE(Run(0, form));
        return werte.tcWinter_min.value_or(0) - 0.5;
    }
};

TEST_F(HeldHour, AnHourCondensesAtLeastAtTheLowestPressureOfItsOwnEvaporation) {
    const Anlage propane = Plant("R290", -10, 35, 20);
    const double lowest = Lowest(propane, -10);  // 3.45 + 7 + 1 + 1 bar: about 36 °C
    ASSERT_GT(lowest, 35);

    // Cold air: the hour condenses at the lowest temperature, not at the air's.
    ASSERT_TRUE(Hour(propane, 50, 28.5));
    EXPECT_DOUBLE_EQ(werte.tc_Punkt, lowest);
    EXPECT_DOUBLE_EQ(kreis.Kreis_Zustand.tc_K, lowest + K);
    EXPECT_NEAR(kreis.Satt_t0.pc, werte.pc_min.value_or(kreis.Satt_t0.p0 + 9), 0.05);

    // Floating evaporation at 10 % load lifts the evaporation by the design difference less 2.5 K, to -4.5 °C,
    // above cooling water of -6 °C: the condensing pressure follows it up, to the lowest of -4.5 °C evaporation.
    Anlage floating = propane;
    floating.Gleitopt = true;
    const double lowest_floating = Lowest(floating, -4.5);
    dtV_K = 8;
    ASSERT_TRUE(Hour(floating, 10, -6)) << messages.front();
    EXPECT_DOUBLE_EQ(kreis.Kreis_Zustand.t0_K, -10 + K);  // the t0 box, as every point leaves it
    EXPECT_NEAR(werte.tc_Punkt, lowest_floating, 1e-9);
    EXPECT_GT(werte.EER_Std, 0);
    EXPECT_LT(werte.EER_Std, werte.EER_Carnot);
    EXPECT_TRUE(messages.empty());
}

// CO2 evaporating at 10 °C and more: the compressor's least pressure ratio of 1.86 asks for more than the critical
// pressure. An hour whose air would let it condense near its critical point (where the compressor model gives a
// negative power) runs transcritical at 31 °C; a transcritical hour whose optimal gas-cooler pressure lies below
// the compressor's least pressure runs at that pressure.
TEST_F(HeldHour, CO2WhoseCompressorNeedsMoreThanTheCriticalPressureRunsTranscritical) {
    const struct {
        double t0, tc_Luft;
        double tc;  // the hour's gas-cooler outlet
    } cases[] = {{10, 29.1, 31}, {12, 26.9, 31}, {10, 20, 31}, {15, 33, 33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t0);
        SCOPED_TRACE(c.tc_Luft);
        const Anlage co2 = Plant("R744", c.t0, c.tc_Luft, 50);
        if (c.tc_Luft > 30) Transcritical(refrigerant::CO2_pGK_opt(c.tc_Luft, c.t0 + K).value_or(0));
        ASSERT_TRUE(Hour(co2, 100, c.tc_Luft));
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(werte.tc_Punkt, c.tc);
        EXPECT_EQ(einstellungen.CO2_Transkrit, 1);
        const double pc_min = 1.86 * kreis.Satt_t0.p0;
        EXPECT_GE(einstellungen.pGasK_bar, pc_min - 1e-9);
        EXPECT_EQ(kreis.Satt_t0.pc, einstellungen.pGasK_bar);
        EXPECT_GT(werte.EER_Std, 0);
        EXPECT_LT(werte.EER_Std, werte.EER_Carnot);
    }
}

struct HeldYear : YearTest {
    // The year as the year-run tool runs it; every hour's condensing temperature from the hourly file.
    simulation::SimulationResults Year(const plant::Anlage& plant, std::vector<double>& tc) {
        const simulation::SimulationResults e = year_run::Jahr_rechnen(plant);
        tc.clear();
        for (const std::string& zeile : Ergebnisdatei()) {
            if (zeile.find("h\",") == std::string::npos) continue;
            const std::size_t a = zeile.find("\",\"", zeile.find("\",\"") + 3) + 3;
            tc.push_back(rt::NumberOf(zeile.substr(a, zeile.find('"', a) - a)));
        }
        return e;
    }
};

// The CO2 reference plant for air conditioning: evaporating at 10, 12 and 15 °C with its winter control of 20 °C,
// and picked as a chilled-water or an air-conditioning (DX) plant with the design-point question answered as the
// form answers it by default. Every hour runs above the critical point.
TEST_F(HeldYear, CO2ForAirConditioningComputesEveryHour) {
    std::vector<plant::Anlage> plants;
    for (int t0 : {10, 12, 15}) {
        plant::Anlage a = Anlage("co2_transcritical");
        a.t0.text = std::to_string(t0);
        a.t_nutz.text = std::to_string(t0 + 6);
        plants.push_back(a);
    }
    for (plant::Anlagentyp typ : {plant::Anlagentyp::Rechart1, plant::Anlagentyp::Rechart5}) {
        plant::Anlage a = Anlage("co2_transcritical");
        rules::RegelnOhneFenster regeln;
        a.PumpCap.text = "2";  // the pumps a chilled-water plant counts
        a.Rechart_combo = Wahl::Eintrag(typ);
        rules::Rechart_combo_Click(a, regeln);
        plants.push_back(a);
    }
    for (const plant::Anlage& a : plants) {
        SCOPED_TRACE(a.t0.text + " " + plant::Text(a, &Anlage::Rechart_combo));
        messages.clear();
        std::vector<double> tc;
        const simulation::SimulationResults e = Year(a, tc);
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(e.Fehlstunden, 0);
        EXPECT_TRUE(e.Saisonwert_gueltig);
        ASSERT_EQ(tc.size(), 288u);
        for (double t : tc) EXPECT_GT(t, 30);
    }
}

// A water-cooled plant for air conditioning on cooling water of 10 °C (an entry of its list), with floating
// evaporation: CO2 computes every hour, its condensing pressure held above the evaporation; propane's cooling water
// (its winter control counts for no water-cooled condenser) is refused with the temperature its compressor needs,
// and with that temperature the year computes whole.
TEST_F(HeldYear, WaterCooledAirConditioningOnColdWaterWithFloatingEvaporation) {
    const auto plant = [&](const std::string& refrigerant) {
        plant::Anlage a = Anlage("propane_air_cooled");
        rules::RegelnOhneFenster regeln;
        a.KaelteM = refrigerant;
        rules::KaelteM_Click(a);
        a.PumpCap.text = "2";  // the pumps a chilled-water plant counts
        a.Rechart_combo = Wahl::Eintrag(plant::Anlagentyp::Rechart1);
        rules::Rechart_combo_Click(a, regeln);
        a.Vfl_typ = Wahl::Eintrag(plant::Kondensator::Wasser);
        rules::Vfl_typ_Click(a, regeln);
        a.t_K_wasser.text = "10";
        rules::t_K_wasser_Click(a, regeln);
        a.Gleitopt = true;
        return a;
    };
    std::vector<double> tc;
    const simulation::SimulationResults co2 = Year(plant("R744"), tc);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(co2.Fehlstunden, 0);
    EXPECT_TRUE(co2.Saisonwert_gueltig);
    for (double t : tc) EXPECT_GT(t, 30);

    plant::Anlage propane = plant("R290");
    EXPECT_EQ(propane.Tc.text, "12");
    year_run::Jahr_rechnen(propane);
    ASSERT_EQ(messages.size(), 1u);
    const std::string& meldung = messages[0];
    EXPECT_NE(meldung.find("Temperatur Vorlauf (Kühlwasser): \"10\""), std::string::npos) << meldung;
    const std::size_t a = meldung.find(" auf ") + 5;
    const std::string noetig = meldung.substr(a, meldung.find(" °C", a) - a);
    EXPECT_GT(rt::NumberOf(noetig), 10) << meldung;

    messages.clear();
    rules::RegelnOhneFenster regeln;
    propane.t_K_wasser.text = noetig;
    rules::t_K_wasser_Click(propane, regeln);
    const simulation::SimulationResults e = Year(propane, tc);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(e.Fehlstunden, 0);
    EXPECT_TRUE(e.Saisonwert_gueltig);
    for (double t : tc) EXPECT_GT(t, 12);
}

}  // namespace
