// The calculation's least compression work from a shipped saturation table, against the isentropic work of the
// equation of state the table was made from: from saturated vapour at the evaporating temperature to the saturation
// pressure of the condensing temperature, for the pure refrigerants of the input form's list, over their tables. The
// table's work is a lower bound (it may raise no figure the method computes soundly): never above the equation's. It
// is close where the compression ends near saturation, as it does close under the critical point, where the model
// of the compressor breaks down; the further into the superheated gas it ends, the lower it lies.
#include "shipped_table.h"

#include "refprops/density_solver.h"
#include "refprops/pure_saturation.h"
#include "refrigerant/cycle_state_points.h"
#include "refrigerant/fluid.h"
#include "refrigerant/isentropic_compression.h"
#include "refrigerant/properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace refprops;

namespace {

// The fluid as the calculation reads the shipped table.
refrigerant::Fluid Tabelle(const std::string& datei) {
    std::vector<refrigerant::Tabellenzeile> zeilen;
    for (const ShippedRow& r : readSaturationTable(datei))
        zeilen.push_back({r.T, r.pDew, r.pBubble, r.hL, r.hV, r.rhoL, r.rhoV});
    refrigerant::Fluid f;
    f.Name = datei;
    f.Zeilen = std::make_shared<const std::vector<refrigerant::Tabellenzeile>>(std::move(zeilen));
    return f;
}

// The isentropic work (kJ/kg) of the equation from saturated vapour at T0 to the saturation pressure at Tc (K).
std::optional<double> Isentrop(const PureFluid& f, double T0, double Tc) {
    const auto ein = saturate(f, T0);
    const auto aus = saturate(f, Tc);
    if (!ein || !aus) return std::nullopt;
    const SinglePhase s1 = f.state(T0, ein->rhoV);
    const SinglePhase dampf = f.state(Tc, aus->rhoV);
    double h2 = 0;
    if (s1.s <= dampf.s) {  // the compression ends wet: on the isobar at Tc
        const SinglePhase fluessig = f.state(Tc, aus->rhoL);
        const double x = (s1.s - fluessig.s) / (dampf.s - fluessig.s);
        h2 = fluessig.h + x * (dampf.h - fluessig.h);
    } else {  // superheated: the temperature on the isobar where the entropy is the suction gas's
        double unten = Tc, oben = Tc + 400;
        for (int i = 0; i < 80; ++i) {
            const double T = (unten + oben) / 2;
            const auto rho = singlePhaseDensity(f, T, aus->p);
            if (!rho) return std::nullopt;
            (f.state(T, *rho).s < s1.s ? unten : oben) = T;
        }
        const auto rho = singlePhaseDensity(f, unten, aus->p);
        if (!rho) return std::nullopt;
        h2 = f.state(unten, *rho).h;
    }
    return (h2 - s1.h) / f.molarMass / 1000;
}

}  // namespace

TEST(IsentropicWork, TheTableGivesACloseLowerBoundOfTheEquationsIsentropicWork) {
    const struct {
        const char* datei;
        const char* fluid;
    } faelle[] = {{"AMMONIAK.DAT", "Ammonia"},  {"CO2.DAT", "CarbonDioxide"}, {"PROPAN.DAT", "n-Propane"},
                  {"PROPYLEN.DAT", "Propylene"}, {"R170.DAT", "Ethane"},     {"R1150.DAT", "Ethylene"},
                  {"R600A.DAT", "IsoButane"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        const refrigerant::Fluid tabelle = Tabelle(fall.datei);
        const std::vector<refrigerant::Tabellenzeile>& zeilen = *tabelle.Zeilen;
        const PureFluid& f = library().fluid(fall.fluid);
        int verglichen = 0;
        for (std::size_t i = 0; i < zeilen.size(); i += 2) {
            // A table that starts below the triple point (ammonia at -80 °C) is compared from it on.
            if (zeilen[i][0] < f.Ttriple) continue;
            for (std::size_t j = i + 1; j < zeilen.size() && j <= i + 14; ++j) {
                const refrigerant::Tabellenzeile& ein = zeilen[i];
                const refrigerant::Tabellenzeile& aus = zeilen[j];
                SCOPED_TRACE(std::to_string(ein[0] - 273.15) + " / " + std::to_string(aus[0] - 273.15));
                const auto w = refrigerant::Isentrope_Arbeit(tabelle, {ein[1], ein[4], ein[0] - 273.15, 1}, aus[1]);
                const auto wahr = Isentrop(f, ein[0], aus[0]);
                ASSERT_TRUE(w);
                if (!wahr) continue;
                EXPECT_LE(*w, *wahr * 1.002);
                // The end of a compression far into the superheated gas is hotter than its dew point, which the
                // table's bound takes: up to a quarter lower for ammonia over 70 K; within a tenth up to 20 K. Where
                // the vapour is thinner than 0.2 kg/m3 (ammonia below -60 °C) the bound allows for the table's
                // densities being cut to 0.01: a fifth lower.
                EXPECT_GE(*w, *wahr * (aus[0] - ein[0] > 20 ? 0.75 : ein[6] < 0.2 ? 0.8 : 0.9));
                ++verglichen;
            }
        }
        EXPECT_GT(verglichen, 20);
    }
}

// Above the saturation table's pressures only a refrigerant that runs transcritical with a gas cooler compresses into
// the CO2 table: the table alone, without what the registry knows of CO2, bounds the work by that to its last dew
// pressure (an isentrope's enthalpy rises with its pressure).
TEST(IsentropicWork, AboveTheTableWithoutAGasCoolerTheBoundEndsAtTheTablesLastPressure) {
    const refrigerant::Fluid co2 = Tabelle("CO2.DAT");
    const refrigerant::Tabellenzeile& ein = co2.Zeilen->front();
    const refrigerant::Sauggas saug{ein[1], ein[4], ein[0] - 273.15, 1};
    const auto bis_zum_Ende = refrigerant::Isentrope_Arbeit(co2, saug, co2.Zeilen->back()[1]);
    ASSERT_TRUE(bis_zum_Ende);
    EXPECT_GT(*bis_zum_Ende, 0);
    EXPECT_EQ(refrigerant::Isentrope_Arbeit(co2, saug, 90), bis_zum_Ende);
}

namespace {

// The isentropic work (kJ/kg) of the equation from the vapour at its dew point T0 (K), superheated by dT (K), to the
// pressure p (bar) above the critical one; the enthalpy (kJ/kg) the superheat adds, in `ueberhitzung`.
std::optional<double> Ueberkritisch_isentrop(const PureFluid& f, double T0, double dT, double p,
                                             double& ueberhitzung) {
    const auto tau = saturate(f, T0);
    if (!tau) return std::nullopt;
    const auto rho1 = dT > 0 ? singlePhaseDensity(f, T0 + dT, tau->p) : std::optional<double>(tau->rhoV);
    if (!rho1) return std::nullopt;
    const SinglePhase s1 = f.state(T0 + dT, *rho1);
    ueberhitzung = (s1.h - f.state(T0, tau->rhoV).h) / f.molarMass / 1000;
    double unten = 300, oben = 700;
    for (int i = 0; i < 80; ++i) {
        const double T = (unten + oben) / 2;
        const auto rho = singlePhaseDensity(f, T, p * 1e5);
        if (!rho) return std::nullopt;
        (f.state(T, *rho).s < s1.s ? unten : oben) = T;
    }
    const auto rho = singlePhaseDensity(f, unten, p * 1e5);
    if (!rho) return std::nullopt;
    return (f.state(unten, *rho).h - s1.h) / f.molarMass / 1000;
}

// The heat capacity the calculation gives the superheat of CO2's suction gas, evaporating at T0 (K) and superheated by
// dT (K), kJ/(kg K).
double Waermekapazitaet_des_Programms(const refrigerant::Fluid& co2, double T0, double dT) {
    refrigerant::Kreislauf k;
    k.Kreis_Zustand.t0_K = T0;
    k.Kreis_Vorgabe.Ueberh_K = dT;
    refrigerant::KM_Stoffwerte(co2, k, 308.15, T0 + 60, T0 + dT - 273.15);
    return k.Stoffwerte.cpDa_Ueberh;
}

// The lowest and the highest of the ratios met.
struct Spanne {
    double tiefste = 2, hoechste = 0;
    void Mit(double r) {
        tiefste = std::min(tiefste, r);
        hoechste = std::max(hoechste, r);
    }
};

}  // namespace

// Above its critical pressure the CO2 compression ends in the single-phase table. From every evaporating temperature
// of the saturation table (-55 to 30 °C), saturated or superheated by up to 20 K, to the gas-cooler pressures a plant
// runs at, the bound is compared with the equation's isentropic work of the gas at the suction temperature. It lies
// under it at every state:
// - fed the gas's own superheat (the equation's enthalpy), within 1.2 % under it up to 15 °C; above, where the
//   suction gas nears the critical point, within 16.3 %;
// - fed the superheat as the calculation gives it, with its heat capacity (for CO2 1 to 1.5 kJ/(kg K), where the gas
//   has 0.9 at -55 °C and 2 to 5 close under the critical point): at -40 °C and below, where that heat capacity lies
//   above the gas's (by up to 8 % at -55 °C and 20 K), the superheat is taken with no more than the gas has at the
//   least; the bound lies from 0.001 % to 10.3 % under the gas's work up to 15 °C and up to 46.5 % under it at 30 °C;
// - a compression of a few tenths of a bar close under the critical point (less than 5 kJ/kg of work) gets a bound up
//   to 2.65 kJ/kg under its work, at times not above 0: the calculation forms no floor of that.
TEST(IsentropicWork, TranscriticalCO2FromTheSinglePhaseTableIsALowerBound) {
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(WENDRASOL_DATA_DIR);
    const std::shared_ptr<const refrigerant::Fluid> co2 = refrigerant::Fluid_von("CO2");
    const PureFluid& f = library().fluid("CarbonDioxide");
    // By the superheat fed (the gas's own, the calculation's) and the evaporating temperature (up to 15 °C, above).
    Spanne anteil[2][2];
    double unter_kleiner_Arbeit = 0;
    for (const refrigerant::Tabellenzeile& ein : *co2->Zeilen) {
        const bool warm = ein[0] - 273.15 > 15.01;
        for (const double dT : {0.0, 5.0, 10.0, 20.0}) {
            const double cp_programm = Waermekapazitaet_des_Programms(*co2, ein[0], dT);
            for (const double p : {72.5, 74.0, 76.0, 80.0, 90.0, 100.0, 120.0, 140.0, 160.0}) {
                if (!(p > ein[1] + 0.3)) continue;
                SCOPED_TRACE(std::to_string(ein[0] - 273.15) + " + " + std::to_string(dT) + " K to " +
                             std::to_string(p) + " bar");
                double ueberhitzung = 0;
                const auto wahr = Ueberkritisch_isentrop(f, ein[0], dT, p, ueberhitzung);
                ASSERT_TRUE(wahr);
                const double t1 = ein[0] - 273.15 + dT;
                const double cp_eigen = dT > 0 ? ueberhitzung / dT : 1;
                for (const int programm : {0, 1}) {
                    const double cp = programm ? cp_programm : cp_eigen;
                    const auto w = refrigerant::Isentrope_Arbeit(*co2, {ein[1], ein[4] + cp * dT, t1, cp, dT}, p);
                    ASSERT_TRUE(w);
                    if (*wahr < 5)
                        unter_kleiner_Arbeit = std::max(unter_kleiner_Arbeit, *wahr - *w);
                    else
                        anteil[programm][warm].Mit(*w / *wahr);
                }
            }
        }
    }
    std::filesystem::current_path(vorher);
    for (const auto& nach_Waerme : anteil)
        for (const Spanne& s : nach_Waerme) EXPECT_LE(s.hoechste, 1.0);
    EXPECT_GE(anteil[0][0].tiefste, 0.988);
    EXPECT_GE(anteil[0][1].tiefste, 0.837);
    EXPECT_GE(anteil[1][0].tiefste, 0.897);
    EXPECT_GE(anteil[1][1].tiefste, 0.535);
    EXPECT_LE(unter_kleiner_Arbeit, 2.65);
}

// The propane/butane blend evaporates at a pressure raised from its dew point towards its bubble point: the dew point
// of that pressure lies some 7 K above the evaporating temperature at -10 °C. Its suction gas, superheated by 5 K
// (a flooded evaporator), starts there: taken at the evaporating temperature with the dew point's enthalpy and
// entropy, it was no state of the gas, and lifts of 1.7 to 8.2 K got no bound above 0.
TEST(IsentropicWork, ABlendsSuctionGasStartsAtTheDewPointOfItsEvaporatingPressure) {
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(WENDRASOL_DATA_DIR);
    const std::shared_ptr<const refrigerant::Fluid> blend = refrigerant::Fluid_von("R290_600");
    for (const double t0 : {-10.0, 2.0})
        for (const double hub : {1.7, 3.0, 4.0, 6.0, 8.2}) {
            SCOPED_TRACE(std::to_string(t0) + " + " + std::to_string(hub) + " K");
            refrigerant::Kreislauf k;
            k.Kreis_Vorgabe.tSaugEnd = t0 + 5;
            double dtU = 0;
            ASSERT_TRUE(refrigerant::Kreis_Punkte(*blend, k, t0, t0 + hub, t0 + 5, dtU));
            EXPECT_GT(k.Satt_t0.T_Tau, t0 + 273.15 + 5);
            const refrigerant::Sauggas saug = refrigerant::Sauggas_des_Kreises(k, t0 + 273.15);
            EXPECT_DOUBLE_EQ(saug.t1, k.Satt_t0.T_Tau - 273.15 + 5);
            EXPECT_DOUBLE_EQ(saug.dT, 5);
            const auto w = refrigerant::Isentrope_Arbeit(*blend, saug, k.Satt_t0.pc);
            ASSERT_TRUE(w);
            EXPECT_GT(*w, 0);
        }
    std::filesystem::current_path(vorher);
}
