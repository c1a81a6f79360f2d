// The cycle calculation's modes, its set-up of the operating point and the stops outside the tables.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "calculation_fixture.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "refrigerant/co2_table.h"
#include "refrigerant/fluid.h"
#include "refrigerant/isentropic_compression.h"
#include "shell/language_texts.h"
#include "shell/settings.h"

namespace {

using plant::Anlage;
using plant::Wahl;
using simulation::PointResults;

struct CycleCalculation : CalculationTest {
    Anlage propane = Plant("R290", -10, 35, 20);
};

TEST_F(CycleCalculation, ModeOneAnsweredNoGivesThePowerAtTheT0Text) {
    // The question its caller asks, with the refrigerant as the registry names it.
    EXPECT_EQ(simulation::Winterfrage::Text(), "Berechnung Temperatur Winterregelung ?");
    EXPECT_EQ(simulation::Winterfrage::Titel("R290"), "Dovo Wendrasol 10.01.1 : Kältemittel R290");
    EXPECT_EQ(simulation::Winterfrage::Titel("ETHAN"), "Dovo Wendrasol 10.01.1 : Kältemittel R170");
    EXPECT_TRUE(Run(1, propane));
    EXPECT_EQ(host.pointer, (std::vector<bool>{true, false}));
    EXPECT_DOUBLE_EQ(kreis.Kreis_Zustand.t0_K, 263.15);
    EXPECT_TRUE(results.LeistZ && results.tSLeit && results.kWstunden);
    EXPECT_EQ(results.WinterRGart, std::nullopt);
}

TEST_F(CycleCalculation, WinterModesWriteTheLimitAndOnlyTheInteractiveOnesTheBox) {
    winter_ja = true;
    EXPECT_TRUE(Run(1, propane));
    EXPECT_EQ(results.WinterRGart, " 36 °C");  // 3.45 + 7 + 1 + 1 bar: 36.4 °C in the table
    EXPECT_EQ(results.LeistZ, std::nullopt);
    EXPECT_EQ(results.tSLeit, std::nullopt);
    EXPECT_NEAR(werte.pc_min.value_or(0), 3.4528 + 9, 1e-12);
    const double tcWinter_min = werte.tcWinter_min.value_or(0);

    winter_ja = false;
    EXPECT_TRUE(Run(2, propane));
    EXPECT_EQ(results.WinterRGart, " 36 °C");

    EXPECT_TRUE(Run(0, propane));
    EXPECT_EQ(results.WinterRGart, std::nullopt);
    EXPECT_EQ(results.LeistZ, std::nullopt);
    EXPECT_EQ(werte.tcWinter_min, tcWinter_min);

    EXPECT_TRUE(Run(7, propane));  // a point without the winter block finds neither
    EXPECT_EQ(werte.pc_min, std::nullopt);
    EXPECT_EQ(werte.tcWinter_min, std::nullopt);
}

TEST_F(CycleCalculation, DiagramModeOnlyAppliesTheRefrigerantFactorAndFanRuleModeNone) {
    EXPECT_TRUE(Run(7, propane));
    const double P7 = kreis.Kreis_Zustand.P_Verd_kW;
    EXPECT_DOUBLE_EQ(werte.EER_Punkt, 20 / P7);
    EXPECT_TRUE(results.LeistZ && results.co2consum);

    EXPECT_TRUE(Run(6, propane));
    EXPECT_DOUBLE_EQ(kreis.Kreis_Zustand.P_Verd_kW, 0.9 * P7);
    EXPECT_TRUE(results.tSLeit);
    EXPECT_EQ(results.LeistZ, std::nullopt);
    EXPECT_EQ(results.kWstunden, std::nullopt);
}

TEST_F(CycleCalculation, SuperheatFollowsTheExpansionKindAndTheLoad) {
    using enum plant::Expansion;
    propane.RGart = Wahl::Eintrag(plant::Regelung::RGart3);  // 0.98 of the design difference at any load
    const double d = 0.98 * 8;
    const struct {
        plant::Expansion kind;
        std::int16_t modus;
        double point_t0, a0, a1;  // evaporating temperature of the point, superheats
    } cases[] = {
        {Verdampf1, 7, -2, 0, 0},
        {Verdampf1, 1, -10, 0, 5},  // at the t0 box: the suction-line superheat keeps its unscaled value
        {Verdampf1, 3, -10 + 8 - d, d, 5 * d / 8},
        {Verdampf2, 3, -10 + 8 - d, 0.85 * d, 5 * 0.85 * d / 8},
        {Verdampf2, 1, -10, 0, 5},
        {Teilueberflutet, 7, -2, 2, 0},
        {Teilueberflutet, 1, -10, 2, 5},
        {Teilueberflutet, 3, -10 + 8 - d, 2, 5 * d / 8},
        {Verdampf4, 3, -10 + 8 - d, 1, 4},
    };
    for (const auto& c : cases) {
        dtV_K = 8;
        propane.Combo1 = Wahl::Eintrag(c.kind);
        EXPECT_TRUE(Run(c.modus, propane));
        const double tSaug = c.point_t0 + c.a0 + c.a1;
        const int kind = static_cast<int>(c.kind);
        EXPECT_NEAR(kreis.Kreis_Vorgabe.tSaugEnd, tSaug, 1e-12) << kind << " mode " << c.modus;
        EXPECT_NEAR(kreis.Kreis_Vorgabe.Ueberh_K, c.modus == 3 ? d : 0, 1e-12) << kind << " mode " << c.modus;
        EXPECT_EQ(kreis.Kreis_Vorgabe.Unterk_K, 2);
        EXPECT_EQ(results.tSLeit, rt::CStr(std::floor(10 * kreis.Kreis_Vorgabe.tSaugEnd) / 10));
        EXPECT_DOUBLE_EQ(kreis.Kreis_Zustand.t0_K, 263.15);  // the t0 text, whatever the point used
    }
}

TEST_F(CycleCalculation, HourlyModeTakesTheHoursCondensingTemperatureWithoutWinterLowering) {
    dtV_K = 8;
    propane.Tc.text = "40";
    EXPECT_TRUE(Run(0, propane));
    EXPECT_EQ(energie.Verd_Faktor, 1);

    results = {};
    simulation::Punktvorgabe stunde;
    stunde.x = 0.5;
    stunde.last = 50;
    stunde.Tc_Stunde = 38.5;  // above the lowest condensing temperature of the hour, 35.6 °C
    EXPECT_TRUE(Run(3, propane, stunde));
    EXPECT_EQ(werte.dtc_Winter, 0);
    EXPECT_DOUBLE_EQ(kreis.Kreis_Zustand.tc_K, 38.5 + 273.15);
    EXPECT_FALSE(werte.gehalten);
    EXPECT_EQ(kreis.Q0_kW, 20);  // the full capacity: the load enters through the temperature differences
    EXPECT_NEAR(kreis.dp_SL_mbar, 1000 * kreis.Satt_tc.dpdT_t0 * 0.25, 1e-9);
    EXPECT_TRUE(results.LeistZ);
    EXPECT_EQ(werte.EER_Std, werte.EER_Punkt);
}

TEST_F(CycleCalculation, DesignModesLowerTheCondensingTemperatureForWinterControl) {
    propane.WinterRGart = Wahl::Eintrag(plant::Winterregelung::Grad25);
    propane.Tc.text = "40";
    propane.RGart = Wahl::Eintrag(plant::Regelung::RGart4);
    EXPECT_TRUE(Run(5, propane));
    const double w = 1.2 * std::pow(17.0, 0.833);
    EXPECT_NEAR(werte.dtc_Winter, w, 1e-12);
    EXPECT_NEAR(kreis.Kreis_Zustand.tc_K, 40 - w + 273.15, 1e-9);

    EXPECT_TRUE(Run(7, propane));  // the fan rule's design point is not lowered
    EXPECT_EQ(werte.dtc_Winter, 0);
    EXPECT_DOUBLE_EQ(kreis.Kreis_Zustand.tc_K, 40 + 273.15);
}

TEST_F(CycleCalculation, EnergyFactorIsTakenTimesTheCompressorFactor) {
    energie.Energie_Faktor = 0.9;
    EXPECT_TRUE(Run(7, propane));  // before any mode 0, 3 or 5 the compressor factor is still 0
    EXPECT_EQ(energie.Verd_Faktor, 0);
    EXPECT_EQ(energie.Energie_Faktor, 0);

    energie.Energie_Faktor = 0.9;
    EXPECT_TRUE(Run(5, propane));
    EXPECT_EQ(energie.Verd_Faktor, 1);
    EXPECT_EQ(energie.Energie_Faktor, 0.9);
}

TEST_F(CycleCalculation, SuctionLineHeatExchangerAddsItsSubcoolingAndWarmsTheSuctionGas) {
    EXPECT_TRUE(Run(7, propane));
    const double cpFl = kreis.Stoffwerte.cpFl, cpU = kreis.Stoffwerte.cpDa_Ueberh;
    propane.Check3D1 = 1;
    EXPECT_TRUE(Run(7, propane));
    EXPECT_EQ(kreis.WT_SLFL_flag, 1);
    EXPECT_EQ(kreis.Kreis_Vorgabe.Unterk_K, 2 + 5);
    EXPECT_NEAR(kreis.Kreis_Vorgabe.tSaugEnd, -10 + 5 + 5 * cpFl / cpU, 1e-12);
}

TEST_F(CycleCalculation, CO2FarBelowItsCondensingTemperatureFloatsWithTheEvaporator) {
    Anlage co2 = Plant("R744", -10, 20, 30);
    co2.Gleitopt = true;
    dtV_K = 8;
    EXPECT_TRUE(Run(3, co2));
    const double d = 8 * 1.15 * 1;  // floating, first kind, full load
    EXPECT_NEAR(kreis.Kreis_Zustand.tc_K, 20 + 8 - d + 273.15, 1e-9);
    EXPECT_EQ(kreis.Kreis_Vorgabe.Unterk_K, 3);  // subcritical CO2
    EXPECT_EQ(kreis.p_MD, 0);                     // no intermediate pressure below the critical point
}

TEST_F(CycleCalculation, ParallelCompressorRunsAboveTwentyThreeDegrees) {
    Anlage co2 = Plant("R744", -10, 35, 30);
    Transcritical(89.6);
    einstellungen.ParaL_flag = 1;
    const auto hour = [&](double tc) {
        co2.Tc.text = rt::CStr(tc);
        EXPECT_TRUE(Run(7, co2));
        return kreis.Kreis_Zustand.P_Verd_kW;
    };
    hour(23);
    EXPECT_DOUBLE_EQ(kreis.Kreis_Zustand.m_KM, kreis.Mitteldruck.m_MD + kreis.Mitteldruck.m_ND);
    const double P = hour(30);
    EXPECT_DOUBLE_EQ(kreis.Kreis_Zustand.m_KM, kreis.Mitteldruck.m_ND);
    co2.ECO_OPT = 1;
    EXPECT_NEAR(hour(30), 0.98 * P, 1e-12 * P);
    einstellungen.ParaL_flag = 0;
    hour(30);
    EXPECT_DOUBLE_EQ(kreis.Kreis_Zustand.m_KM, kreis.Mitteldruck.m_MD + kreis.Mitteldruck.m_ND);
}

// A gas cooler at 95 bar leaving CO2 at 59.6 °C, hotter than the vapour of the intermediate pressure over an
// evaporation at 5 °C: the balance gave the flash gas a flow below 0, the parallel compressor counted the law's work
// on it, and the evaporator was fed the intermediate pressure's liquid. No flash gas forms: the outlet expands directly
// into the evaporator, with or without parallel compression, and the main compressor alone draws the evaporator's
// flow. That outlet lies above the evaporator's saturated vapour as well: nothing evaporates, and the refrigerating
// effect is the suction superheat alone. Such an hour is held, its gas-cooler pressure raised to the lowest whole bar
// at which the outlet lies below that vapour, where the flash gas forms again.
TEST_F(CycleCalculation, WhereNoFlashGasFormsTheGasCoolerOutletExpandsDirectlyAndAnHourStandsOnlyWhereItEvaporates) {
    const Anlage co2 = Plant("R744", 5, 59.6, 80);
    dtV_K = 6;
    for (const std::int16_t parallel : {1, 0}) {
        SCOPED_TRACE(parallel);
        einstellungen.ParaL_flag = parallel;
        // An hour at full load, whose evaporator superheats by its difference.
        Transcritical(95);
        EXPECT_TRUE(Run(3, co2));
        EXPECT_TRUE(messages.empty()) << messages.front();
        ASSERT_TRUE(punkt.Vor_dem_Halten);
        const simulation::Eigener_Kreislauf& eigen = *punkt.Vor_dem_Halten;
        EXPECT_EQ(eigen.Mangel, simulation::Stundenmangel::Kein_Kaeltemittel);
        EXPECT_GT(eigen.Kaelteeffekt, 0);
        EXPECT_LT(eigen.Verdampft, 0);
        const refrigerant::Kreislauf& k = kreis;
        EXPECT_TRUE(werte.gehalten);
        const double pGK = k.Satt_t0.pc;
        EXPECT_GT(pGK, 95);
        EXPECT_EQ(pGK, std::floor(pGK));
        EXPECT_LT(k.Satt_tc.hDa_tc, k.Satt_t0.hDa_t0);  // the outlet below the evaporation's vapour
        EXPECT_GT(werte.Verdampft, 0);
        EXPECT_GT(k.Mitteldruck.m_MD, 0);

        // Without parallel compression the hour stands at the lowest such pressure: a bar less, the gas cooler's
        // outlet lies at or above the saturated vapour. (With it, the parallel compressor's law gives the flash gas no
        // positive work up to a higher pressure.)
        if (parallel == 1) continue;
        refrigerant::Kreislauf bar_weniger;
        refrigerant::CO2_Tabelle(bar_weniger, 59.6 + 273.15, pGK - 1, 1);
        EXPECT_GE(bar_weniger.Satt_tc.hDa_tc, k.Satt_t0.hDa_t0);
    }
}

// The texts a calculation writes into the form.
std::string Texts(const PointResults& r) {
    std::string s;
    for (const auto* field : {&r.LeistZ, &r.Kaelte_P, &r.BetrKo, &r.kWstunden, &r.co2consum, &r.tSLeit, &r.WinterRGart})
        s += field->value_or("-") + "|";
    return s;
}

// The state points and results a calculation leaves, byte for byte.
std::string Snapshot(const simulation::Punktergebnis& punkt, const refrigerant::Kreislauf& kreis) {
    const simulation::Punktwerte& werte = punkt.Werte;
    std::string s;
    const auto add = [&s](const auto& value) { s.append(reinterpret_cast<const char*>(&value), sizeof value); };
    add(kreis.Satt_t0);
    add(kreis.Satt_tc);
    add(kreis.Stoffwerte);
    add(kreis.Kreis_Zustand);
    add(kreis.Kreis_Vorgabe);
    for (double v : {werte.EER_Punkt, werte.EER_Std, werte.tEnd_Verd, werte.Betr_Kosten,
                     werte.tcWinter_min.value_or(0), werte.dtc_Winter})
        add(v);
    return s + Texts(punkt.Felder);
}

TEST_F(CycleCalculation, SameInputsGiveTheSameResultsBitForBit) {
    Anlage co2 = Plant("R744", -10, 35, 30);
    const auto once = [&](const Anlage& form, std::int16_t modus, bool transcritical) {
        Refrigerant(form.KaelteM);
        einstellungen.CO2_Transkrit = transcritical ? 1 : 0;
        einstellungen.pGasK_bar = 89.6;
        einstellungen.ParaL_flag = transcritical ? 1 : 0;
        EXPECT_TRUE(Run(modus, form));
        return Snapshot(punkt, kreis);
    };
    for (std::int16_t modus : {0, 3, 5, 6, 7}) {
        const std::string a = once(propane, modus, false);
        EXPECT_EQ(once(propane, modus, false), a) << modus;
        const std::string b = once(co2, modus, true);
        EXPECT_EQ(once(co2, modus, true), b) << modus;
        EXPECT_EQ(once(propane, modus, false), a) << modus;  // the CO2 plant in between leaves nothing behind
    }
}

TEST_F(CycleCalculation, MissingDesignDefaultsAreRebuiltBeforeTheyAreRead) {
    for (const char* inhalt : {static_cast<const char*>(nullptr), ""}) {
        std::filesystem::remove(folder / "SubAct.dat");
        if (inhalt) testing_files::WriteBytes(folder / "SubAct.dat", inhalt);
        EXPECT_TRUE(Run(1, propane));
        EXPECT_EQ(kreis.Kreis_Vorgabe.tSaugEnd, -5);  // 5 K in the suction line
        EXPECT_EQ(kreis.Kreis_Vorgabe.Unterk_K, 2);
        EXPECT_TRUE(std::filesystem::file_size(folder / "SubAct.dat") > 0);
    }
}

TEST_F(CycleCalculation, RefrigerantWithoutTableStopsWithTheMessageOncePerCalculation) {
    std::filesystem::remove(folder / "R22.DAT");
    const Anlage r22 = Plant("R22", -10, 35, 20);
    const PointResults leer;
    EXPECT_FALSE(Run(7, r22));
    EXPECT_FALSE(Run(7, r22));
    const std::string meldung = "Die Stofftabelle R22.DAT für das Kältemittel R22 im Datenordner " + folder.path() +
                                " fehlt. Ohne sie wird nicht gerechnet. Eine neue Installation von Wendrasol stellt sie "
                                "wieder her.";
    EXPECT_EQ(messages, (std::vector<std::string>{meldung, meldung}));
    EXPECT_EQ(Texts(results), Texts(leer));
    EXPECT_EQ(host.pointer.back(), false);

    messages.clear();
    kreis.Tabelle_gemeldet = false;  // the start of the year simulation's run
    simulation::Punktvorgabe stunde;
    stunde.Tc_Stunde = 30;
    for (int hour = 0; hour < 3; ++hour)
        EXPECT_FALSE(Run(3, r22, stunde));
    EXPECT_EQ(messages, std::vector<std::string>{meldung});  // the year simulation's run reports it once
}

// A point beyond the refrigerant's table, or where the compressor model gives no positive work, stops with a message
// in the program's language that names the refrigerant as the form's list shows it; a value just beyond the table's
// end is said with the digits that show it beyond.
TEST_F(CycleCalculation, PointsNoPlantCanHaveStopWithAMessage) {
    const struct {
        const char* refrigerant;
        double t0, tc, pGasK;
        const char* sprache;
        const char* message;  // none: the point is calculated
    } cases[] = {
        {"ETHYLEN", -30, 20, 0, "GER",
         "Die Verflüssigungstemperatur 20 °C liegt außerhalb der Tabelle von ETHYLEN (-120 °C bis 5 °C)."},
        {"ETHYLEN", -30, 33.395589646343, 0, "GER",  // an hour's condensing temperature: said to a tenth
         "Die Verflüssigungstemperatur 33.4 °C liegt außerhalb der Tabelle von ETHYLEN (-120 °C bis 5 °C)."},
        {"R1150", -30, 5.04, 0, "GER",  // to a tenth it would read as the table's end
         "Die Verflüssigungstemperatur 5.04 °C liegt außerhalb der Tabelle von R1150 (-120 °C bis 5 °C)."},
        {"R1150", -30, 5.000002, 0, "ENG",
         "The condensing temperature 5.000002 °C lies outside the table of R1150 (-120 °C to 5 °C)."},
        {"R717", -85, 80, 0, "ENG",
         "The evaporating temperature -85 °C lies outside the table of R717 (-80 °C to 75 °C)."},
        {"R717", -80, 75, 0, "GER",  // inside the table, but over a pressure ratio of 741 in one stage
         "Der Betriebspunkt (Verdampfung -80 °C, Verflüssigung 75 °C) liegt außerhalb des Bereichs des "
         "Verdichtermodells: es ergibt keine positive Verdichterarbeit."},
        {"R170", -6, 26, 0, "ENG",  // close under the critical point
         "The operating point (evaporating at -6 °C, condensing at 26 °C) lies outside the range of the compressor "
         "model: it gives no positive compression work."},
        {"R717", -40, 45, 0, "GER", nullptr},
        {"R744", -10, 35, 180, "GER",
         "Der Gaskühlerdruck 180 bar liegt außerhalb der transkritischen Tabelle von R744 (30 bar bis 170 bar)."},
        {"R744", -10, 35, 171, "ENG",
         "The gas-cooler pressure 171 bar lies outside the transcritical table of R744 (30 bar to 170 bar)."},
        {"R744", -10, 35, 170, "GER", nullptr},
        {"R744", -10, 30, 0, "GER", nullptr},  // the state points look 1 K past the table's end: that stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.refrigerant) + " " + rt::CStr(c.tc));
        shell::kparam.Sprache = c.sprache;
        messages.clear();
        const Anlage form = Plant(c.refrigerant, c.t0, c.tc, 20);
        if (c.pGasK > 0) Transcritical(c.pGasK);
        EXPECT_EQ(Run(7, form), c.message == nullptr);
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (!c.message) {
            EXPECT_GT(kreis.Kreis_Zustand.P_Verd_kW, 0);
        }
    }
}

// The annual summary after the year's hours takes the year's energies; a design point the tables cannot give does
// not leave an earlier plant's annual energy, cost and CO2 in the fields, and is not said: no hour ran at it.
TEST_F(CycleCalculation, TheAnnualSummaryStandsWhenTheDesignPointCannotBeComputed) {
    const Anlage ethylen = Plant("ETHYLEN", -30, 20, 20);  // condensing above the table's 5 °C
    energie.Strompreis = 0.2;
    energie.CO2_Faktor = 0.5;
    jahr.kWh_Verd = 400;
    jahr.kWh_Abtau = 30;
    jahr.kWh_Verfl = 50;
    jahr.kWh_VerDa = 20;
    jahr.kWh_Pumpe = 10;
    EXPECT_FALSE(Run(5, ethylen));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(results.kWstunden, " 510");
    EXPECT_EQ(results.BetrKo, "102");
    EXPECT_EQ(results.co2consum, rt::CStr(0.255));
}

// Close under the critical point the compressor model's discharge state gives less work than isentropic compression
// of the same mass flow: the annual summary's point of a CO2 plant with floating evaporation lies an evaporator
// difference above both design temperatures (0 / 26 °C). The point takes the isentropic work from CO2's table, the
// method's factors on it; a point far from the critical point keeps the model's work. Closer still (4 / 30 °C) the
// law gives no positive work at all: no compression the floor could mend, the point stops.
TEST_F(CycleCalculation, ACompressorNeverWorksBelowIsentropicCompression) {
    Anlage co2 = Plant("R744", -6, 20, 80);
    co2.Gleitopt = true;
    dtV_K = 6;
    const auto isentrop = [&] {
        const refrigerant::Kreislauf& k = kreis;
        // The suction gas of the point's own evaporation (the cycle leaves the t0 box in its t0_K).
        const auto w = refrigerant::Isentrope_Arbeit(*refrigerant::Fluid_von("R744"),
                                                     refrigerant::Sauggas_des_Kreises(k, werte.t0 + 273.15),
                                                     k.Satt_t0.pc);
        EXPECT_TRUE(w);
        return k.Kreis_Zustand.m_KM * w.value_or(0);
    };
    // Mode 7: the compressor type's factor 1.01 of the first type, no refrigerant factor.
    EXPECT_TRUE(Run(7, co2));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_GT(werte.P_Gesetz, 0);
    EXPECT_LT(werte.P_Gesetz, isentrop());
    EXPECT_NEAR(kreis.Kreis_Zustand.P_Verd_kW, 1.01 * isentrop(), 1e-9);
    EXPECT_GT(werte.EER_Punkt, 0);

    energie.Strompreis = 0.2;
    jahr.kWh_Verd = 400;
    EXPECT_TRUE(Run(5, co2));
    EXPECT_EQ(results.kWstunden, " 400");
    EXPECT_EQ(results.BetrKo, "80");

    const Anlage weit = Plant("R744", -30, 0, 80);
    EXPECT_TRUE(Run(7, weit));
    EXPECT_GT(kreis.Kreis_Zustand.P_Verd_kW, 1.01 * isentrop() * 1.1);
    EXPECT_TRUE(messages.empty());

    dtV_K = 10;
    EXPECT_FALSE(Run(7, co2));
    EXPECT_LT(werte.P_Gesetz, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("keine positive Verdichterarbeit"), std::string::npos) << messages[0];
}

// Above its critical pressure the model's discharge temperature of CO2 collapses towards the gas cooler's outlet: a
// main and a parallel compressor evaporating at 12 °C under a gas cooler at 35 °C and 90 bar get less work from the
// law than isentropic compression of their flows to that pressure. Each takes its isentropic work from CO2's
// single-phase table, the method's factors on it; far from the critical point (-10 °C under 40 °C and 100 bar) the
// law's work stands. At 85 bar the law gives the parallel compressor no positive work: the point stops, saying so.
TEST_F(CycleCalculation, ATranscriticalCompressorNeverWorksBelowIsentropicCompression) {
    const auto isentrop = [&] {
        const refrigerant::Kreislauf& k = kreis;
        const double cp = k.Stoffwerte.cpDa_Ueberh;
        const auto co2 = refrigerant::Fluid_von("R744");
        const auto haupt =
            refrigerant::Isentrope_Arbeit(*co2, refrigerant::Sauggas_des_Kreises(k, werte.t0 + 273.15), k.Satt_t0.pc);
        const auto parallel = refrigerant::Isentrope_Arbeit_ab_Taupunkt(*co2, k.p_MD, 2, cp, k.Satt_t0.pc);
        EXPECT_TRUE(haupt && parallel);
        EXPECT_GT(k.Mitteldruck.m_MD, 0);
        return k.Kreis_Zustand.m_KM * haupt.value_or(0) + k.Mitteldruck.m_MD * parallel.value_or(0);
    };
    const struct {
        double t0, tc, pGasK;
        bool gehalten;  // the law gives less than isentropic compression
    } cases[] = {{12, 35, 90, true}, {-10, 40, 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tc);
        const Anlage co2 = Plant("R744", c.t0, c.tc, 80);
        Transcritical(c.pGasK);
        einstellungen.ParaL_flag = 1;
        // Mode 7: the compressor type's factor 1.01 of the first type, no refrigerant factor.
        EXPECT_TRUE(Run(7, co2));
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_GT(werte.P_Gesetz, 0);
        ASSERT_TRUE(werte.P_Isentrop);
        EXPECT_NEAR(*werte.P_Isentrop, isentrop(), 1e-9);
        if (c.gehalten) {
            EXPECT_LT(werte.P_Gesetz, isentrop());
            EXPECT_NEAR(werte.P_Kreislauf, isentrop(), 1e-9);
        } else {
            EXPECT_GT(werte.P_Kreislauf, 1.05 * isentrop());
        }
        EXPECT_NEAR(kreis.Kreis_Zustand.P_Verd_kW, 1.01 * werte.P_Kreislauf, 1e-9);
        EXPECT_LT(werte.EER_Punkt, werte.EER_Carnot);
    }

    const Anlage co2 = Plant("R744", 12, 35, 80);
    Transcritical(85);
    EXPECT_FALSE(Run(7, co2));
    EXPECT_LT(werte.P_Gesetz, 0);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Der Betriebspunkt (Verdampfung 12 °C, Verflüssigung 35 °C) liegt außerhalb des Bereichs "
                            "des Verdichtermodells: es ergibt keine positive Verdichterarbeit."}));
}

// A zeotropic blend condenses at the mean of its dew and bubble pressure; its compression ends at the dew point of
// that pressure, so that its efficiency stays below the Carnot limit at a small lift.
TEST_F(CycleCalculation, BlendStaysBelowTheCarnotLimit) {
    for (double tc : {5.0, 10.0, 20.0}) {
        EXPECT_TRUE(Run(7, Plant("R290_600", 0, tc, 10)));
        EXPECT_LT(werte.EER_Punkt, 273.15 / tc) << tc;
    }
}

// The plant-kind, compressor and refrigerant factors are the method's credits: on a compressor rack of R600a, every
// value from the form's own lists, they rate the point at 0 / 10 °C and 0 / 20 °C above the ideal cycle of its
// temperatures, where the cycle model alone stays below it. The point keeps the method's figure in every mode that
// computes one: the power of the mode without the refrigerant's factor times that factor (0.9).
TEST_F(CycleCalculation, TheMethodsFactorsRateAPointAboveTheIdealCycleAndItsFigureStands) {
    for (double tc : {10.0, 20.0}) {
        Anlage rack = Plant("R600A", 0, tc, 200);
        rack.Anlagenart_Combo = Wahl::Eintrag(plant::Anlagenart::Einstufig);
        const double carnot = 273.15 / tc;
        EXPECT_TRUE(Run(7, rack));
        const double P7 = kreis.Kreis_Zustand.P_Verd_kW;
        EXPECT_LT(200 / (P7 / 0.8 / 1.01), carnot);  // the cycle model before the factors
        for (std::int16_t modus : {6, 1}) {
            EXPECT_TRUE(Run(modus, rack));
            EXPECT_NEAR(kreis.Kreis_Zustand.P_Verd_kW, 0.9 * P7, 1e-9) << tc;
            EXPECT_GT(200 / kreis.Kreis_Zustand.P_Verd_kW, carnot) << tc;
        }
        EXPECT_EQ(results.LeistZ, rt::CStr(rt::Int(200 / (0.9 * P7) * 100) / 100)) << tc;
        EXPECT_NEAR(werte.EER_Carnot, carnot, 1e-12);
    }
    EXPECT_TRUE(messages.empty());
}

// Design defaults that make no sense stop the calculation with a message that names the item and repeats what the
// file holds: a superheat or subcooling beyond the refrigerant's table at the point, a pressure setting that puts
// the lowest condensing pressure above the table (never extrapolated into a temperature), an item that is no
// number or lies below 0. A subcooling of 60 K is within the table, and the power is held at the ideal power.
TEST_F(CycleCalculation, DesignDefaultsWithoutPhysicalSenseStopWithAMessageNamingTheItem) {
    const std::string kopf = "Diese Auslegungsvorgaben sind physikalisch nicht sinnvoll:\r\n";
    const std::string r290 = " geht über die Stofftabelle des Kältemittels R290 hinaus.";
    // The valve difference of dry expansion and both pressure drops put the lowest condensing pressure above the
    // table's 41.2 bar.
    const auto druck = [&](const std::string& ventil) {
        return kopf + "TalvOpt.dat, Eintrag 1 (Expansionsventil thermostatisch): \"" + ventil + "\"" + r290 +
               "\r\nTalvOpt.dat, Eintrag 3 (Druckverlust Verdampfer): \"1\"" + r290 +
               "\r\nTalvOpt.dat, Eintrag 4 (Druckverlust Verflüssiger): \"1\"" + r290;
    };
    const struct {
        std::vector<std::string> subAct, talvOpt;
        std::int16_t modus;
        std::string message;  // empty: calculated
    } cases[] = {
        {{"6", "5", "200"}, {}, 1, kopf + "SubAct.dat, Eintrag 3 (Unterkühlung): \"200\"" + r290},
        {{"6", "5", "60"}, {}, 1, ""},
        {{"6", "200", "2"}, {}, 1, kopf + "SubAct.dat, Eintrag 2 (Überhitzung Sauggas): \"200\"" + r290},
        {{"6", "-5", "2"}, {}, 1, kopf + "SubAct.dat, Eintrag 2 (Überhitzung Sauggas): \"-5\" liegt unter 0."},
        {{"6", "5", "zwei"}, {}, 1, kopf + "SubAct.dat, Eintrag 3 (Unterkühlung): \"zwei\" ist keine Zahl."},
        {{}, {"40"}, 0, druck("40")},
        {{}, {"1E+30"}, 0, druck("1E+30")},
        {{}, {"30"}, 0, ""},
        {{}, {"7", "3", "1", "x"}, 0, kopf + "TalvOpt.dat, Eintrag 4 (Druckverlust Verflüssiger): \"x\" ist keine Zahl."},
    };
    for (const auto& c : cases) {
        messages.clear();
        std::string sub = c.subAct.empty() ? "\"6\"\r\n\"5\"\r\n\"2\"\r\n" : "", talv;
        for (const std::string& item : c.subAct) sub += "\"" + item + "\"\r\n";
        for (const std::string& item : c.talvOpt) talv += "\"" + item + "\"\r\n";
        testing_files::WriteBytes(folder / "SubAct.dat", sub);
        testing_files::WriteBytes(folder / "TalvOpt.dat", talv);
        EXPECT_EQ(Run(c.modus, Plant("R290", -10, 40, 20)), c.message.empty()) << c.message;
        EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        if (c.message.empty() && c.modus == 1) {
            EXPECT_EQ(results.LeistZ, "5.85");  // the method's figure, above the ideal 263.15 / 50 K = 5.26
        }
        if (c.message.empty() && c.modus == 0) {
            EXPECT_LE(werte.tcWinter_min.value_or(0), 95.5);  // within the table's 95 °C
        }
    }

    // Close under the top of the table the compressor's own pressure ratio asks for more than the table holds: the
    // message names the evaporating temperature as typed, the refrigerant as its list shows it, and what lowers the
    // pressure.
    messages.clear();
    testing_files::WriteBytes(folder / "TalvOpt.dat", "");
    EXPECT_FALSE(Run(0, Plant("R290", 80, 90, 20)));
    EXPECT_EQ(messages, std::vector<std::string>{"Temperatur Verdampfung: \"80\" °C: dazu verlangt der Verdichter "
                                                 "einen Verflüssigungsdruck über den Stoffdaten von R290. Eine "
                                                 "niedrigere Temperatur Verdampfung oder ein anderer Verdichter (Typ) "
                                                 "mit kleinerem Mindestdruck senkt ihn."});
}

// A point's efficiency stands on a capacity above 0: a negative capacity (once shown as an efficiency of -1328.4)
// or none stops the calculation with a message that names the capacity as it stands in its box.
TEST_F(CycleCalculation, ACapacityNotAboveZeroStopsWithAMessageNamingIt) {
    for (const char* Q0 : {"-500", ""}) {
        Anlage form = propane;
        form.Q0.text = Q0;
        for (std::int16_t modus : {1, 7}) {
            messages.clear();
            EXPECT_FALSE(Run(modus, form)) << Q0;
            EXPECT_EQ(messages, std::vector<std::string>{"Kälteleistung: \"" + std::string(Q0) +
                                                         "\" liegt nicht über 0 kW: es wird nicht gerechnet."});
            EXPECT_EQ(results.LeistZ, std::nullopt);
        }
    }
}

}  // namespace
