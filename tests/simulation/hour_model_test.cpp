// One simulated hour: the condensing temperature by condenser type, and what the hour draws and recovers once
// its cycle is known, with the line it writes into the hourly result file.
#include <cmath>
#include <filesystem>
#include <string>

#include "calculation_fixture.h"
#include "platform/runtime/str.h"
#include "simulation/condensing_temperature.h"
#include "simulation/hour_energies.h"
#include "simulation/hourly_result_output.h"
#include "simulation/result_bounds.h"

namespace {

using namespace simulation;
using enum Verfluessigerart;

CondenserHour Verfluessigung_bei(Verfluessigerart art, double t_h, double dtc, CondenserAir luft = {}) {
    luft.t_h = t_h;
    luft.dtc = dtc;
    if (luft.tc_Winter == 0) luft.tc_Winter = 25;
    CondenserHour s;
    EXPECT_EQ(Verfluessigung(art, luft, s), HumidAir::Ok);
    return s;
}

TEST_F(CalculationTest, CondensingTemperatureByCondenserType) {
    const struct {
        Verfluessigerart art;
        double t_h, dtc;
        double tc, t;
    } cases[] = {
        {LA, 10, 8, 25, 10},  {LA, 30, 8, 38, 30},  // held at the winter temperature of 25 °C
        {FA, 10, 8, 25, 10},  {FA, 30, 8, 41, 30},  // the second family runs 3 K warmer
        {LI, -5, 8, 43, 35},  {FI, 0, 8, 46, 35},   // indoors: the room at 35 °C, whatever the weather
        {W, -10, 6, 30, -10}, {W, 30, 6, 30, 30},   // water-cooled: the cooling water at 27 °C plus half of dtc
        {KB, 30, 6, 27, 30},  {KI, 30, 6, 33, 30},  // cascade: the cooling water, indirect plus dtc
        {Andere, 30, 8, 38, 30},
    };
    CondenserAir luft;
    luft.tambient = 35;
    luft.t_K_wasser = 27;
    for (const auto& c : cases) {
        const CondenserHour s = Verfluessigung_bei(c.art, c.t_h, c.dtc, luft);
        EXPECT_EQ(s.tc, c.tc) << static_cast<int>(c.art) << " " << c.t_h;
        EXPECT_EQ(s.t, c.t) << static_cast<int>(c.art) << " " << c.t_h;
        EXPECT_EQ(s.ohne_Luefter, c.art == W || c.art == KB || c.art == KI);
    }
    // A cool room keeps the indoor condenser at the winter temperature, not at the warm outdoor air's value.
    luft.tambient = 10;
    EXPECT_EQ(Verfluessigung_bei(LI, 30, 8, luft).tc, 25);
}

// A gas cooler outdoors runs closer below the critical point: its own difference dte replaces the air plus the
// condenser's difference only where the air plus dte lies above the winter temperature; where it does not, the air
// plus the condenser's difference stands wherever that lies above the winter temperature.
TEST_F(CalculationTest, TranscriticalGasCoolerRunsCloserBelowTheCriticalPoint) {
    CondenserAir luft;
    luft.t_kritisch = 31;
    luft.tc_Winter = 10;
    EXPECT_EQ(Verfluessigung_bei(LA, 20, 8, luft).tc, 26);   // t + dtc = 28: dte = min(8 + 3, 6)
    EXPECT_EQ(Verfluessigung_bei(LA, 20, 2, luft).tc, 25);   // dte = 2 + 3
    EXPECT_EQ(Verfluessigung_bei(LA, 25, 8, luft).tc, 33);   // t + dtc = 33 > 31: dte = dtc
    EXPECT_EQ(Verfluessigung_bei(LA, 3, 8, luft).tc, 11);    // t + 6 below the winter temperature, t + 8 above
    EXPECT_EQ(Verfluessigung_bei(LA, 1, 8, luft).tc, 10);    // both below it
    luft.tc_Winter = 5;
    EXPECT_EQ(Verfluessigung_bei(LA, -5, 15, luft).tc, 10);  // -5 + 6 below 5, -5 + 15 above
}

TEST_F(CalculationTest, WettedCondensersSeeTheWettedAirAndKeepToTheWinterTemperature) {
    CondenserAir luft;
    luft.phi = 40;
    luft.tc_Winter = 25;
    // Cooling tower at 30 °C and 40 %: the wet-bulb temperature, about 19.9 °C, cut to 0.1 K.
    const CondenserHour kt = Verfluessigung_bei(KT, 30, 5, luft);
    EXPECT_NEAR(kt.t, 19.9, 0.3);
    EXPECT_EQ(kt.t, std::floor(kt.t * 10 + 1e-9) / 10);
    EXPECT_EQ(kt.dtc, 8);  // 3 K more for the cooling tower
    EXPECT_EQ(kt.tc, kt.t + 8);
    EXPECT_GT(kt.wz, 0);
    EXPECT_EQ(kt.f_ad, 1);
    // The adiabatic condenser sees a mixture of wetted and outdoor air: 0.45 (t_f + t_h).
    const CondenserHour ld = Verfluessigung_bei(LD, 30, 5, luft);
    EXPECT_GT(ld.t, kt.t);
    EXPECT_LT(ld.t, 30);
    EXPECT_EQ(ld.f_ad, 1.87);
    // Wetted air plus the difference below the winter temperature: the winter temperature, not the dry outdoor
    // value of 30 + 5.
    luft.tc_Winter = 28;
    EXPECT_EQ(Verfluessigung_bei(KT, 30, 5, luft).tc, 28);
    EXPECT_EQ(Verfluessigung_bei(LD, 30, 1, luft).tc, 28);
    // At 20 °C and below the air is not wetted.
    const CondenserHour trocken = Verfluessigung_bei(LD, 20, 5, luft);
    EXPECT_EQ(trocken.t, 20);
    EXPECT_EQ(trocken.wz, 0);
}

TEST_F(CalculationTest, WettedCondenserStopsWithoutTheHumidAirCoefficients) {
    std::filesystem::remove(folder / "hxdata.dat");
    CondenserAir luft;
    luft.t_h = 30;
    luft.phi = 40;
    CondenserHour s;
    EXPECT_EQ(Verfluessigung(KT, luft, s), HumidAir::Koeffizienten_fehlen);
}

// A plant of 100 kW at 100 % load in a month of 30.63 days, EER 4, no heat recovery.
struct Stunde {
    HourPoint p{100, 30.63, 20, 20, 5, 25, 0, 0, 4, 70, 20};
    HourPlant anlage;
    HourValues v;
    YearSums s;
    Stunde() {
        anlage.w.Q0_Sim = 100;
        anlage.w.tc_Winter = 25;
        anlage.w.P_VflLuefter = 3;
        anlage.w.P_VerdaLuefter = 2;
        anlage.w.P_Pumpe = 4;
        anlage.w.t_nutz = 12;
        anlage.w.Pel_freeCool = 5;
    }
    void rechnen() { Stunde_rechnen(p, anlage, v, s); }
};

TEST_F(CalculationTest, CondenserFansHoldTheWinterTemperature) {
    const struct {
        double t, dtc, tc_Winter, share;
    } cases[] = {
        {5, 10, 25, 3.0 / 13}, {14, 5, 25, 1 - 6.0 / 13}, {20, 5, 25, 1}, {1, 10, 25, 0},
        // A winter temperature of 12 °C or less: full fans whenever they run, no division by zero, no negative
        // share.
        {5, 10, 12, 1}, {5, 10, 10, 1}, {14, 5, 10, 1}, {1, 10, 10, 0},
    };
    for (const auto& c : cases) {
        Stunde h;
        h.p.t = c.t;
        h.p.dtc = c.dtc;
        h.anlage.w.tc_Winter = c.tc_Winter;
        h.rechnen();
        EXPECT_NEAR(h.v.P_F, c.share * 3, 1e-12) << c.t << " " << c.tc_Winter;
        EXPECT_NEAR(h.s.E_F, c.share * 3 * 30.63, 1e-9);
    }
}

TEST_F(CalculationTest, PumpsOfAnIndirectPlantFollowTheLoad) {
    const struct {
        double L;
        bool geregelt;
        double f;
    } cases[] = {{50, true, std::pow(0.5, 2.5)}, {30, true, 0.075}, {50, false, 1}, {0, true, 0}, {0, false, 0}};
    for (const auto& c : cases) {
        Stunde h;
        h.p.L = c.L;
        h.anlage.Indirekt_Anlage = true;
        h.anlage.w.Pumpe_geregelt = c.geregelt;
        h.rechnen();
        EXPECT_NEAR(h.s.E_P, 4 * c.f * 30.63, 1e-9) << c.L;
    }
    Stunde direkt;
    direkt.rechnen();
    EXPECT_EQ(direkt.s.E_P, 0);
}

// Free cooling carries an hour only where the air is colder than the medium (the use temperature, 12 °C) by the
// exchanger's difference (5 K). Its compressors are off then: the hour recovers neither discharge-gas nor condenser
// heat, while its heating demand counts all the same.
TEST_F(CalculationTest, FreeCoolingCarriesOnlyHoursColdEnoughAndRecoversNoHeat) {
    const struct {
        double t;
        bool FC;
    } cases[] = {{0, true}, {6.9, true}, {7, false}, {12, false}, {20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        Stunde h;
        h.anlage.FreeC_Check = true;
        h.anlage.w.dt_FreeC = 5;
        h.anlage.w.P_Pumpe = 0;
        h.anlage.WaterCheck = true;
        h.anlage.w.Q_WW_h = 2;
        h.anlage.w.dt_WTenth = 6;
        h.anlage.HeizCheck = true;
        h.anlage.w.Q_heat = 40;  // half of it wanted at 0 °C outdoors
        h.anlage.w.T_heat = 30;
        h.anlage.w.DT_verfl = 5;
        h.p.t_h = 0;
        h.p.t = c.t;
        h.p.dtc = 20;
        h.rechnen();
        EXPECT_EQ(h.v.FC, c.FC);
        EXPECT_NEAR(h.s.Summe_Heizbedarf, 20 * 30.63, 1e-9);
        if (c.FC) {
            const double P_FC = 5 * std::pow(5 / (12 - c.t), 2.25);  // 0.14 of the fans' power at 0 °C
            EXPECT_NEAR(h.v.P_V, P_FC, 1e-12);
            EXPECT_NEAR(h.s.E_V, P_FC * 30.63, 1e-9);
            EXPECT_NEAR(h.s.kWh_FreeC, (25 - P_FC) * 30.63, 1e-9);
            EXPECT_GT(h.v.P_F, 0);  // shown in the file, but no energy
            EXPECT_EQ(h.s.E_F, 0);
            EXPECT_EQ(h.anlage.w.P_Pumpe, 3);  // 3 % of the capacity from now on
            EXPECT_EQ(h.v.Q_WWr + h.v.Q_Hr + h.v.WW + h.v.H, 0);
            EXPECT_EQ(h.s.WRG_WW_kWh + h.s.WRG_Heiz_kWh, 0);
            const HourLine z = Stundenzeile(1, h.p, h.v, 100);
            for (int i : {12, 13, 14, 15}) EXPECT_EQ(z[i], " 0") << i;
        } else {
            EXPECT_EQ(h.v.P_V, 25);
            EXPECT_EQ(h.s.kWh_FreeC, 0);
            EXPECT_EQ(h.anlage.w.P_Pumpe, 0);
            EXPECT_GT(h.v.Q_WWr, 0);
            EXPECT_GT(h.v.Q_Hr, 0);
            EXPECT_GT(h.s.WRG_Heiz_kWh, 0);
        }
    }
}

// Free cooling whose fans would draw more than the compressors saves nothing: the compressors and the
// condenser fans run as in a warm hour, and the saving stays 0, never below.
TEST_F(CalculationTest, FreeCoolingThatWouldSaveNothingLeavesTheCompressorsRunning) {
    for (const double Pel_freeCool : {200.0, 1000.0}) {  // about 28 and 140 kW of fans in this hour
        Stunde h;
        h.anlage.FreeC_Check = true;
        h.anlage.w.dt_FreeC = 5;
        h.anlage.w.Pel_freeCool = Pel_freeCool;
        h.p.t = 0;
        h.p.dtc = 20;
        h.rechnen();
        EXPECT_EQ(h.v.P_V, 25) << Pel_freeCool;
        EXPECT_NEAR(h.s.E_V, 25 * 30.63, 1e-9);
        EXPECT_EQ(h.s.kWh_FreeC, 0);
        EXPECT_NEAR(h.s.E_F, h.v.P_F * 30.63, 1e-9);
        EXPECT_GT(h.s.E_F, 0);
    }
}

TEST_F(CalculationTest, AColdHourWithoutLoadStillGivesTheFreeCoolerItsPumps) {
    Stunde h;
    h.anlage.FreeC_Check = true;
    h.anlage.Indirekt_Anlage = true;
    h.anlage.w.dt_FreeC = 5;
    h.anlage.w.P_Pumpe = 0;
    h.anlage.w.Pumpe_geregelt = false;
    h.p.L = 0;
    h.p.t = 0;
    h.rechnen();
    EXPECT_EQ(h.s.kWh_FreeC + h.s.E_P, 0);  // the hour itself books nothing
    EXPECT_EQ(h.anlage.w.P_Pumpe, 3);
    // The next hour with load, too warm for free cooling, runs the pumps.
    h.p.L = 100;
    h.p.t = 20;
    h.rechnen();
    EXPECT_NEAR(h.s.E_P, 3 * 30.63, 1e-9);
}

// Values that fall on half a hundredth come out as the formulas give them, evaluated in their own order.
TEST_F(CalculationTest, HalfHundredthsRoundAsTheHourFormulasGiveThem) {
    Stunde verdampfer;  // evaporator fans 7.5 kW x 41 / 100 = 3.075 kW
    verdampfer.p.L = 41;
    verdampfer.anlage.w.P_VerdaLuefter = 7.5;
    verdampfer.rechnen();
    EXPECT_EQ(Stundenzeile(1, verdampfer.p, verdampfer.v, 100)[8], " 3.08");

    Stunde verdichter;  // compressors (1 / 4.4) x 55 kW x 49 / 100 = 6.125 kW
    verdichter.p.L = 49;
    verdichter.p.EER = 4.4;
    verdichter.anlage.w.Q0_Sim = 55;
    verdichter.rechnen();
    EXPECT_EQ(Stundenzeile(1, verdichter.p, verdichter.v, 55)[4], " 6.13");

    Stunde warmwasser;  // 10 kW of superheat x 60 % x (50 - 8 - 20) / (50 - 20) = 4.4 kW
    warmwasser.p = {60, 30.63, 20, 20, 5, 20, 0, 0, 4, 50, 10};
    warmwasser.anlage.WaterCheck = true;
    warmwasser.anlage.w.Q_WW_h = 10;
    warmwasser.anlage.w.dt_WTenth = 8;
    warmwasser.rechnen();
    EXPECT_EQ(warmwasser.v.Q_WWr, 4.4);

    Stunde heizung;  // the whole condenser heat (1 + 3.2) / 3.2 x 80 kW x 60 % = 63 kW
    heizung.p = {60, 30.63, 0, 0, 5, 25, 0, 0, 3.2, 70, 20};
    heizung.anlage.HeizCheck = true;
    heizung.anlage.w.Q0_Sim = 80;
    heizung.anlage.w.Q_heat = 200;
    heizung.anlage.w.T_heat = 20;
    heizung.anlage.w.DT_verfl = 5;  // 25 °C, not above the condensing temperature
    heizung.rechnen();
    EXPECT_EQ(heizung.v.Q_Hr, 63);
}

TEST_F(CalculationTest, AnHourWithoutLoadBooksNoEnergy) {
    Stunde h;
    h.p.L = 0;
    h.p.t = 0;
    h.p.dtc = 20;
    h.anlage.Indirekt_Anlage = true;
    h.anlage.FreeC_Check = true;
    h.anlage.w.dt_FreeC = 5;
    h.anlage.w.VflLuefter_geregelt = false;
    h.anlage.w.Pumpe_geregelt = false;
    h.anlage.w.Abtau_Dauer = 10;
    h.rechnen();
    EXPECT_EQ(h.s.E_V + h.s.E_F + h.s.E_E + h.s.E_A + h.s.E_P, 0);
    EXPECT_EQ(h.s.kWh_FreeC, 0);
    EXPECT_EQ(h.s.Summe_Last, 0);
    EXPECT_EQ(h.s.COP_min, 38);
    EXPECT_EQ(h.v.E_h, 0);
    EXPECT_EQ(Stundenzeile(5, h.p, h.v, 100)[5], " 0");  // not .05
}

TEST_F(CalculationTest, DefrostKindWeighsTheDefrostEnergy) {
    const struct {
        std::int16_t art;
        double f;
    } cases[] = {{0, 1}, {1, 0.075}, {2, 0.075}, {3, 0.12}, {4, 0.1}, {5, 0}};
    for (const auto& c : cases) {
        Stunde h;
        h.anlage.w.Abtau_Dauer = 12;
        h.anlage.w.Abtau_Art = c.art;
        h.rechnen();
        const double P_A = 2.2 * 100 * (12.0 / 60) / 24;
        EXPECT_NEAR(h.v.P_A, P_A, 1e-12);  // written to the file whatever the kind
        EXPECT_NEAR(h.s.E_A, P_A * 30.63 * c.f, 1e-12) << c.art;
    }
}

TEST_F(CalculationTest, HoursWithLoadCountInTheSeasonalSumsAndTheEfficiencyRange) {
    Stunde h;
    h.p.L = 50;
    h.p.D = 28;  // February
    h.p.EER = 4.567;
    h.rechnen();
    EXPECT_NEAR(h.s.Summe_Last, 0.5 * 28, 1e-12);
    EXPECT_NEAR(h.s.Summe_EER, 4.567 * 0.5 * 28, 1e-12);
    EXPECT_EQ(h.s.COP_min, 4.57);
    EXPECT_EQ(h.s.COP_max, 4.57);
    EXPECT_NEAR(h.s.E_V, 50 / 4.567 * 28, 1e-9);
}

// Heat recovery: discharge gas at 70 °C, 20 kW of superheat at full load, condensing at 25 °C.
TEST_F(CalculationTest, HotWaterIsRecoveredOnlyWhenTicked) {
    Stunde ohne;
    ohne.anlage.w.Q_WW_h = 0.5;
    ohne.anlage.w.dt_WTenth = 6;
    ohne.rechnen();
    EXPECT_EQ(ohne.v.Q_WWr, 0);
    EXPECT_EQ(ohne.v.WW, 0);
    EXPECT_EQ(ohne.s.WRG_WW_kWh, 0);

    Stunde mit = ohne;
    mit.anlage.WaterCheck = true;
    mit.rechnen();
    const double Q_WWr = std::floor(100 * 20 * (70 - 6 - 25) / (70.0 - 25)) / 100;  // 17.33 kW offered
    EXPECT_EQ(mit.v.Q_WWr, Q_WWr);
    EXPECT_EQ(mit.v.WW, 100);
    EXPECT_NEAR(mit.s.WRG_WW_kWh, Q_WWr * 30.63, 1e-9);
    EXPECT_EQ(Stundenzeile(1, mit.p, mit.v, 100)[13], rt::Str(Q_WWr));

    // Hot water colder than the water it is heated from (a demand below 0, found by the engine's fuzz target) has
    // no share of it covered, never one below 0.
    Stunde kalt;
    kalt.anlage.WaterCheck = true;
    kalt.anlage.w.dt_WTenth = 6;
    kalt.anlage.w.Q_WW_h = -5;
    kalt.rechnen();
    EXPECT_EQ(kalt.v.WW, 0);
    EXPECT_EQ(Stundenzeile(1, kalt.p, kalt.v, 100)[15], " 0");
}

TEST_F(CalculationTest, HeatingTakesWhatTheHotWaterLeavesAndCountsByTheMonthsDays) {
    // 0 °C outdoors: half the heating load of 40 kW is wanted.
    Stunde h;
    h.p.t_h = 0;
    h.anlage.HeizCheck = true;
    h.anlage.w.Q_heat = 40;
    h.anlage.w.T_heat = 30;
    h.anlage.w.DT_verfl = 5;
    h.rechnen();
    const double Q_H = 20 * (70 - 35) / (70.0 - 25);  // the superheat above the heating's 35 °C
    EXPECT_EQ(h.v.Q_Hr, std::floor(100 * Q_H) / 100);
    EXPECT_NEAR(h.v.H, h.v.Q_Hr / 20, 1e-12);
    EXPECT_NEAR(h.s.WRG_Heiz_kWh, h.v.Q_Hr * 30.63, 1e-9);
    EXPECT_NEAR(h.s.Summe_Heizbedarf, 20 * 30.63, 1e-9);

    // With hot water too: the hot water counts once, the heating gets the rest of the offered heat.
    Stunde beide = h;
    beide.s = {};
    beide.anlage.WaterCheck = true;
    beide.anlage.w.Q_WW_h = 2;
    beide.anlage.w.dt_WTenth = 6;
    beide.rechnen();
    EXPECT_EQ(beide.v.Q_Hr, std::floor(100 * (Q_H - 2)) / 100);
    EXPECT_NEAR(beide.s.WRG_WW_kWh, beide.v.Q_WWr * 30.63, 1e-9);
    // Hot water that takes more than the heating is offered leaves the heating nothing, never less.
    beide.s = {};
    beide.anlage.w.Q_WW_h = 16;
    beide.rechnen();
    EXPECT_EQ(beide.v.Q_Hr, 0);
    EXPECT_EQ(beide.s.WRG_Heiz_kWh, 0);
    EXPECT_NEAR(beide.s.Summe_Heizbedarf, 20 * 30.63, 1e-9);  // the demand counts all the same
}

TEST_F(CalculationTest, HourLineWritesItsNumbersInTheFilesForm) {
    Stunde h;
    h.p.L = 41;
    h.p.t = -11.72;
    h.p.tc = 25.004;
    h.p.EER = 6.3449;
    h.rechnen();
    h.v.P_V = 0.004;
    h.v.P_F = 0.004;
    h.v.P_E = 0.004;
    h.v.P_A = 0.004;
    h.v.E_h = 0.004;
    const HourLine z = Stundenzeile(1, h.p, h.v, 25);
    EXPECT_EQ(z[0], " 1h");
    EXPECT_EQ(z[1], "-11.72");
    EXPECT_EQ(z[2], " 25");
    EXPECT_EQ(z[3], " 6.34");
    for (int i : {4, 7, 8, 9}) EXPECT_EQ(z[i], " 0") << i;
    EXPECT_EQ(z[5], " .05");  // an hour with energy is written 0.05 kWh up
    EXPECT_EQ(z[6], " 41");
    EXPECT_EQ(z[10], " 10.25");
    EXPECT_EQ(Stundenzeile(24, h.p, h.v, 25)[0], " 24h");
}

// An hour with load whose efficiency would read 0 where the hourly file, the form and the protocol show it to 0.01 is
// no hour of a plant: it is judged with the rest (cycle_calculation.h), not stopped on as a figure, and a year that
// cannot mend it says so as it says of every hour that does not stand, its figure as shown.
TEST_F(CalculationTest, AnHoursEfficiencyThatShowsAsZeroIsSaidAsAnHourThatDoesNotStand) {
    for (const double EER : {0.005, 0.004}) {
        HourPoint p;
        p.L = 50;
        p.EER = EER;
        EXPECT_FALSE(HourOutOfBounds(p, HourValues{}, "Juli, 15h"));
    }
    simulation::HoursThatDoNotStand stunden{1, "Juli, 11h", simulation::Stundenmangel::Leistungszahl_null,
                                            {"Umgebungstemperatur"}, std::nullopt, {}};
    EXPECT_EQ(simulation::Stunden_nicht_berechenbar(stunden),
              "1 von 288 Stunden der Jahressimulation lassen sich nicht berechnen; in der ersten (Juli, 11h) ergibt "
              "sich eine Leistungszahl von 0, auf 0,01 gerundet. Die Berechnung wird ohne Ergebnis beendet. Mit keinem "
              "Wert von Umgebungstemperatur wird jede Stunde berechnet: die Anlage braucht ein anderes Kältemittel, "
              "eine Kaskade oder einen Booster (zwei Verdichtungsstufen).");
}

}  // namespace
