// The calculation's least compression work from a shipped saturation table, against the isentropic work of the
// equation of state the table was made from: from saturated vapour at the evaporating temperature to the saturation
// pressure of the condensing temperature, for the pure refrigerants of the input form's list, over their tables. The
// table's work is a lower bound (it may raise no figure the method computes soundly): never above the equation's. It
// is close where the compression ends near saturation, as it does close under the critical point, where the model
// of the compressor breaks down; the further into the superheated gas it ends, the lower it lies.
#include "shipped_table.h"

#include "refprops/density_solver.h"
#include "refprops/pure_saturation.h"
#include "refrigerant/fluid.h"
#include "refrigerant/isentropic_compression.h"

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
                // table's bound takes: up to a quarter lower for ammonia over 70 K; within a tenth up to 20 K.
                EXPECT_GE(*w, *wahr * (aus[0] - ein[0] <= 20 ? 0.9 : 0.75));
                ++verglichen;
            }
        }
        EXPECT_GT(verglichen, 20);
    }
}

// Above the saturation table's pressures only a refrigerant that runs transcritical with a gas cooler has a bound:
// the table alone, without what the registry knows of CO2, gives none.
TEST(IsentropicWork, NoBoundAboveTheTableWithoutAGasCooler) {
    const refrigerant::Fluid co2 = Tabelle("CO2.DAT");
    const refrigerant::Tabellenzeile& ein = co2.Zeilen->front();
    EXPECT_FALSE(refrigerant::Isentrope_Arbeit(co2, {ein[1], ein[4], ein[0] - 273.15, 1}, 90));
    EXPECT_TRUE(refrigerant::Isentrope_Arbeit(co2, {ein[1], ein[4], ein[0] - 273.15, 1}, co2.Zeilen->back()[1]));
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

}  // namespace

// Above its critical pressure the CO2 compression ends in the single-phase table: the bound it gives lies within a
// few per cent under the equation's isentropic work, from every evaporating temperature of the saturation table a
// plant evaporates at, saturated or superheated, to the gas-cooler pressures a plant runs at.
TEST(IsentropicWork, TranscriticalCO2FromTheSinglePhaseTableIsACloseLowerBound) {
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(WENDRASOL_DATA_DIR);
    const std::shared_ptr<const refrigerant::Fluid> co2 = refrigerant::Fluid_von("CO2");
    const PureFluid& f = library().fluid("CarbonDioxide");
    double tiefste = 2, hoechste = 0;
    for (const refrigerant::Tabellenzeile& ein : *co2->Zeilen) {
        if (ein[0] - 273.15 > 15) break;
        for (const double dT : {0.0, 10.0}) {
            for (const double p : {72.5, 74.0, 76.0, 80.0, 90.0, 100.0, 120.0, 140.0, 160.0}) {
                SCOPED_TRACE(std::to_string(ein[0] - 273.15) + " + " + std::to_string(dT) + " K to " +
                             std::to_string(p) + " bar");
                double ueberhitzung = 0;
                const auto wahr = Ueberkritisch_isentrop(f, ein[0], dT, p, ueberhitzung);
                ASSERT_TRUE(wahr);
                const double cp = dT > 0 ? ueberhitzung / dT : 1;
                const auto w = refrigerant::Isentrope_Arbeit(
                    *co2, {ein[1], ein[4] + ueberhitzung, ein[0] - 273.15 + dT, cp}, p);
                ASSERT_TRUE(w);
                tiefste = std::min(tiefste, *w / *wahr);
                hoechste = std::max(hoechste, *w / *wahr);
            }
        }
    }
    std::filesystem::current_path(vorher);
    EXPECT_LE(hoechste, 1.002);
    EXPECT_GE(tiefste, 0.99);
}

