// The head-pressure control of the year's hours: an hour runs as its air or its cooling water gives it, and only an
// hour that cannot stand so (no result, an efficiency that shows as 0 or reaches the ideal cycle, a condensation at
// or below the evaporation, CO2 whose compressor needs more than its critical pressure) is held at the lowest
// condensing pressure that the expansion valve and the compressor allow at the hour's own evaporating pressure. A
// transcritical hour whose gas-cooler pressure gives no refrigerating effect is held at the lowest pressure at which
// it does.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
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

// A propane plant with the lowest winter control the calculation start accepts at its design point (-10 °C): an
// hour at that temperature whose evaporation floats up lies below the lowest condensing temperature of its own
// evaporating pressure, yet it stands, and runs as the air gives it. An hour whose floating evaporation rises above
// its cooling water cannot stand: it is held at the lowest condensing temperature of its own evaporation.
TEST_F(HeldHour, OnlyAnHourThatCannotStandIsHeld) {
    Anlage propane = Plant("R290", -10, 35, 20);
    propane.Gleitopt = true;
    const double winter = rt::Int(Lowest(propane, -10) + 0.5);  // about 36 °C: 3.45 + 7 + 1 + 1 bar
    propane.WinterRGart = Wahl::Getippt(rt::CStr(winter) + " °C");

    // At 10 % load the evaporation floats up to -10 + 8 - 2.5 = -4.5 °C.
    dtV_K = 8;
    const double lowest_floating = Lowest(propane, -4.5);
    ASSERT_GT(lowest_floating, winter);
    ASSERT_TRUE(Hour(propane, 10, winter));
    EXPECT_FALSE(werte.gehalten);
    EXPECT_FALSE(werte.tc_gehalten);
    EXPECT_DOUBLE_EQ(kreis.Kreis_Zustand.tc_K, winter + K);
    EXPECT_LT(werte.EER_Std, werte.EER_Carnot);

    // Cooling water of -6 °C, below the evaporation of -4.5 °C.
    ASSERT_TRUE(Hour(propane, 10, -6)) << messages.front();
    EXPECT_TRUE(werte.gehalten);
    EXPECT_NEAR(werte.tc_gehalten.value_or(0), lowest_floating, 1e-9);
    EXPECT_DOUBLE_EQ(kreis.Kreis_Zustand.t0_K, -10 + K);  // the t0 box, as every point leaves it
    EXPECT_GT(werte.EER_Std, 0);
    EXPECT_LT(werte.EER_Std, werte.EER_Carnot);
    EXPECT_TRUE(messages.empty());
}

// CO2 evaporating at 0 °C on water that would let it condense 0.02 K above: with its superheat the dew line, read as
// the cycle reads it, gave the compression no isentropic work above 0, and the hour was held for it at the lowest
// condensing pressure of its evaporation. The tables give that work (the gas's volume times the lift's pressure): the
// hour stands as its water gives it, its compressor's law above that floor.
TEST_F(HeldHour, AnHourIsNotHeldForWantOfItsIsentropicWork) {
    const Anlage co2 = Plant("R744", 0, 0.02, 400);
    ASSERT_TRUE(Hour(co2, 75, 0.02));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(werte.gehalten);
    EXPECT_GT(werte.P_Isentrop.value_or(0), 0);
    EXPECT_GE(werte.P_Kreislauf, werte.P_Isentrop.value_or(0));
    EXPECT_LT(werte.EER_Std, werte.EER_Carnot);
}

// CO2 evaporating at 10 °C and more: the compressor's least pressure ratio of 1.86 asks for more than the critical
// pressure. An hour whose air would let it condense near its critical point runs transcritical at 31 °C; a
// transcritical hour whose optimal gas-cooler pressure lies below the compressor's least pressure runs at that
// pressure, at the gas-cooler outlet temperature its air gives.
TEST_F(HeldHour, CO2WhoseCompressorNeedsMoreThanTheCriticalPressureRunsTranscritical) {
    const struct {
        double t0, tc_Luft;
        std::optional<double> tc;  // the hour's gas-cooler outlet as held; none: the air's
    } cases[] = {{10, 29.1, 31}, {12, 26.9, 31}, {10, 20, 31}, {15, 33, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t0);
        SCOPED_TRACE(c.tc_Luft);
        const Anlage co2 = Plant("R744", c.t0, c.tc_Luft, 50);
        if (c.tc_Luft > 30) Transcritical(refrigerant::CO2_pGK_opt(c.tc_Luft, c.t0 + K).value_or(0));
        ASSERT_TRUE(Hour(co2, 100, c.tc_Luft));
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(werte.gehalten);
        EXPECT_EQ(werte.tc_gehalten, c.tc);
        EXPECT_EQ(einstellungen.CO2_Transkrit, 1);
        const double pc_min = 1.86 * kreis.Satt_t0.p0;
        EXPECT_GE(einstellungen.pGasK_bar, pc_min - 1e-9);
        EXPECT_EQ(kreis.Satt_t0.pc, einstellungen.pGasK_bar);
        EXPECT_GT(werte.EER_Std, 0);
        EXPECT_LT(werte.EER_Std, werte.EER_Carnot);
    }
}

// At 74 bar a gas cooler leaving CO2 at 46 °C gives no refrigerating effect to evaporation at 0 °C: the point's
// compression work comes out negative, and as a design point it is refused. An hour of the year at that pressure is
// held by the high-pressure valve at the lowest whole bar at which the hour shows an efficiency.
TEST_F(HeldHour, ATranscriticalHourWithoutRefrigeratingEffectRunsAtTheLowestPressureThatGivesOne) {
    Anlage co2 = Plant("R744", 0, 46, 50);
    Transcritical(74);
    co2.P_gasK.text = "74";
    EXPECT_FALSE(Run(7, co2));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("keine positive Verdichterarbeit"), std::string::npos) << messages[0];

    messages.clear();
    kreis = {};
    Transcritical(74);
    ASSERT_TRUE(Hour(co2, 100, 46));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(werte.gehalten);
    EXPECT_FALSE(werte.tc_gehalten);
    const double pGK = einstellungen.pGasK_bar;
    EXPECT_GT(pGK, 74);
    EXPECT_EQ(pGK, std::floor(pGK));
    EXPECT_GT(rt::Round2(werte.EER_Std), 0);

    // A bar less gives none.
    Transcritical(pGK - 1);
    co2.P_gasK.text = rt::CStr(pGK - 1);
    const bool eine_weniger = Run(7, co2);
    EXPECT_TRUE(!eine_weniger || !(rt::Round2(werte.EER_Punkt) > 0));
}

// An hour the hold cannot raise and that does not stand has no result, and says why: ethane evaporating at 8 °C above
// water that would let it condense at 5 °C (its compressor's least condensing pressure lies above the table's end at
// 30 °C), ethane at 0 / 24 °C close under its critical point, where the compressor model's law gives no positive work.
// Such hours stood with the figures they gave before.
TEST_F(HeldHour, AnHourThatStillDoesNotStandHasNoResult) {
    using enum simulation::Stundenmangel;
    const struct {
        double t0, tc;
        simulation::Stundenmangel mangel;
    } cases[] = {{8, 5, Keine_Verfluessigung}, {0, 24, Keine_Arbeit}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tc);
        const Anlage ethane = Plant("R170", c.t0, 12, 20);
        EXPECT_FALSE(Hour(ethane, 100, c.tc));
        EXPECT_EQ(werte.Mangel, c.mangel);
        EXPECT_FALSE(werte.tc_gehalten);
    }
}

struct HeldYear : YearTest {
    // The year as the year-run tool runs it; every hour's condensing temperature, efficiency and load from the hourly
    // file.
    struct Stunde {
        double tc, EER, L;
    };
    simulation::SimulationResults Year(const plant::Anlage& plant, std::vector<Stunde>& stunden) {
        const simulation::SimulationResults e = year_run::Jahr_rechnen(plant);
        stunden.clear();
        for (const std::string& zeile : Ergebnisdatei()) {
            const std::vector<std::string> items = Items(zeile);
            if (items.size() == 16)
                stunden.push_back({rt::NumberOf(items[2]), rt::NumberOf(items[3]), rt::NumberOf(items[6])});
        }
        return e;
    }
};

// The CO2 reference plant for air conditioning: evaporating at 10, 12 and 15 °C with its winter control of 20 °C
// (4.76 > 4.36, 4.8 > 4.68 and 4.33 < 5.16, every hour held transcritical, its compressors at least at isentropic
// compression), and picked as a
// chilled-water or an air-conditioning (DX) plant with the design-point question answered as the form answers it by
// default. Every hour with load runs above the critical point; the air-conditioning profiles' hours without load run
// no compressor, and show the air's condensing temperature and no efficiency.
TEST_F(HeldYear, CO2ForAirConditioningComputesEveryHour) {
    const std::vector<std::string> urteile = {"4.76 SEPR > MEPS 4.36", "4.8 SEPR > MEPS 4.68",
                                              "4.33 SEPR < MEPS 5.16"};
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
        std::vector<Stunde> stunden;
        const simulation::SimulationResults e = Year(a, stunden);
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(e.Fehlstunden, 0);
        EXPECT_TRUE(e.Saisonwert_gueltig);
        const std::size_t n = &a - plants.data();
        const std::string urteil =
            e.Felder.Punkt.LeistZ.value_or("") + " " + e.Meps.MEPS_OK_Label + rt::Str(e.Meps.MEPS_Wert);
        if (n < urteile.size()) {
            EXPECT_EQ(urteil, urteile[n]);
        }
        ASSERT_EQ(stunden.size(), 288u);
        for (const Stunde& s : stunden) {
            if (s.L > 0) {
                EXPECT_GT(s.tc, 30);
            } else {
                EXPECT_EQ(s.EER, 0);
            }
        }
    }
}

// A water-cooled plant for air conditioning on cooling water of 10 °C (an entry of its list), with floating
// evaporation: CO2 computes every hour, its condensing pressure held above the evaporation; propane condenses at
// what its water gives (no winter control counts for a water-cooled condenser), and only the hours whose evaporation
// floats up to it are held.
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
    std::vector<Stunde> stunden;
    const simulation::SimulationResults co2 = Year(plant("R744"), stunden);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(co2.Fehlstunden, 0);
    EXPECT_TRUE(co2.Saisonwert_gueltig);
    for (const Stunde& s : stunden) {
        if (s.L > 0) {
            EXPECT_GT(s.tc, 30);
        }
    }

    plant::Anlage propane = plant("R290");
    EXPECT_EQ(propane.Tc.text, "12");
    const simulation::SimulationResults e = Year(propane, stunden);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(e.Fehlstunden, 0);
    EXPECT_TRUE(e.Saisonwert_gueltig);
    int gehalten = 0;
    for (const simulation::HourRow& r : e.Stunden) {
        if (r.p.L == 0) continue;
        gehalten += r.p.gehalten;
        EXPECT_GT(r.p.tc, r.p.t0);
        if (!r.p.gehalten) {
            EXPECT_NEAR(r.p.tc, 12, 0.2);  // what the water's 10 °C gives
        }
    }
    EXPECT_GT(gehalten, 0);  // the hours whose evaporation floats up to the water's temperature
}

// The CO2 reference plant with floating evaporation: its cycle condenses a whole evaporator difference above the
// gas cooler's outlet that the air gives, but no hour is held, so every hour line and the heat recovery keep the
// air's temperature: March 13h at the winter control's 20 °C, and the heating heat of those temperatures (the year
// with the hold switched off gives the same hourly file and 22038.40 kWh/a).
TEST_F(HeldYear, AnHourNotHeldKeepsTheCondensingTemperatureItsAirGives) {
    plant::Anlage co2 = Anlage("co2_transcritical");
    co2.Gleitopt = true;
    std::vector<Stunde> stunden;
    const simulation::SimulationResults e = Year(co2, stunden);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(e.Saisonwert_gueltig);
    for (const simulation::HourRow& r : e.Stunden) EXPECT_FALSE(r.p.gehalten);
    ASSERT_EQ(stunden.size(), 288u);
    EXPECT_EQ(stunden[2 * 24 + 12].tc, 20);  // März, 13h
    EXPECT_NEAR(e.Jahr.WRG_Heiz_kWh, 22038.40, 0.01);
}

}  // namespace
