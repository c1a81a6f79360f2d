// The least compression work the calculation forms, for every refrigerant of the input form's list, at every state
// the year runs, against the equation of state the tables were made from: a sweep of evaporating temperatures, lifts
// and superheats of a minute or so.
#include "shipped_table.h"

#include "refprops/density_solver.h"
#include "refprops/phase_equilibrium.h"
#include "refprops/pure_saturation.h"
#include "refprops/saturation_rows.h"
#include "refprops/table_catalog.h"
#include "refrigerant/cycle_state_points.h"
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

// A state of the vapour, per kilogram: temperature K, enthalpy kJ/kg, entropy kJ/(kg K).
struct Dampf {
    double T = 0, h = 0, s = 0;
};

// The vapour of a refrigerant by its equation of state: at its dew point, superheated, and at the end of an
// isentropic compression.
class Gleichung {
public:
    virtual ~Gleichung() = default;
    // The saturated vapour at the dew point of the pressure p (bar); T_nahe is a temperature near it (K).
    virtual std::optional<Dampf> Taupunkt(double p, double T_nahe) const = 0;
    // The vapour at the temperature T (K) above the dew point of the pressure p (bar).
    virtual std::optional<Dampf> Gas(double T, double p) const = 0;
    // The enthalpy (kJ/kg) at the pressure p (bar) of entropy s, where the compression ends wet.
    virtual std::optional<double> Nass(const Dampf& tau, double s, double p) const = 0;
    // The lowest temperature of the equation (K): its triple point, for a blend its components' highest.
    virtual double T_tripel() const = 0;

    // The enthalpy (kJ/kg) at the end of the isentropic compression of a vapour of entropy s to the pressure p.
    std::optional<double> Ende(double s, double p, double T_nahe) const {
        const std::optional<Dampf> tau = Taupunkt(p, T_nahe);
        if (!tau) return std::nullopt;
        if (s < tau->s) return Nass(*tau, s, p);
        double unten = tau->T, oben = tau->T + 300;
        for (int i = 0; i < 60; ++i) {
            const double T = (unten + oben) / 2;
            const std::optional<Dampf> gas = Gas(T, p);
            if (!gas) return std::nullopt;
            (gas->s < s ? unten : oben) = T;
        }
        const std::optional<Dampf> gas = Gas(unten, p);
        if (!gas) return std::nullopt;
        return gas->h;
    }
};

class Reinstoff : public Gleichung {
public:
    explicit Reinstoff(const PureFluid& f) : f_(f) {}
    std::optional<Dampf> Taupunkt(double p, double) const override {
        const auto T = saturationTemperature(f_, p * 1e5);
        if (!T) return std::nullopt;
        const auto sat = saturate(f_, *T);
        if (!sat) return std::nullopt;
        return Je_kg(*T, f_.state(*T, sat->rhoV));
    }
    std::optional<Dampf> Gas(double T, double p) const override {
        // The vapour's root, started from the ideal gas: close under the critical point too.
        const auto rho = density(f_, T, p * 1e5, p * 1e5 / (f_.R * T));
        if (!rho) return std::nullopt;
        return Je_kg(T, f_.state(T, *rho));
    }
    double T_tripel() const override { return f_.Ttriple; }
    // On the isobar between the saturated liquid and vapour.
    std::optional<double> Nass(const Dampf& tau, double s, double) const override {
        const auto sat = saturate(f_, tau.T);
        if (!sat) return std::nullopt;
        const Dampf fluessig = Je_kg(tau.T, f_.state(tau.T, sat->rhoL));
        return fluessig.h + (s - fluessig.s) / (tau.s - fluessig.s) * (tau.h - fluessig.h);
    }

private:
    Dampf Je_kg(double T, const SinglePhase& z) const {
        const double je_kg = f_.molarMass * 1000;
        return {T, z.h / je_kg, z.s / je_kg};
    }
    const PureFluid& f_;
};

class Gemisch : public Gleichung {
public:
    explicit Gemisch(const TableSpec& tabelle) : mix_(blendOf(library(), tabelle, z_)) {}
    std::optional<Dampf> Taupunkt(double p, double T_nahe) const override {
        const auto tau = saturationAtPressure(mix_, z_, SaturationKind::Dew, p * 1e5, T_nahe);
        if (!tau) return std::nullopt;
        return Je_kg(tau->T, tau->rhoV);
    }
    std::optional<Dampf> Gas(double T, double p) const override {
        const PressureFunction druck = [&](double rho, double& pr, double& dp) { mix_.pressure(T, rho, z_, pr, dp); };
        const auto rho = densityFrom(druck, p * 1e5, p * 1e5 / (mix_.gasConstant(z_) * T));
        if (!rho) return std::nullopt;
        return Je_kg(T, *rho);
    }
    double T_tripel() const override {
        double T = 0;
        for (std::size_t i = 0; i < mix_.size(); ++i) T = std::max(T, mix_.component(i).Ttriple);
        return T;
    }
    // Within the glide the isobar runs no warmer than its dew point (T ds = dh there): the least enthalpy, which the
    // true one lies above, and the program's bound below.
    std::optional<double> Nass(const Dampf& tau, double s, double) const override {
        return tau.h - tau.T * (tau.s - s);
    }

private:
    Dampf Je_kg(double T, double rho) const {
        const double je_kg = mix_.molarMass(z_) * 1000;
        return {T, mix_.enthalpy(T, rho, z_) / je_kg, mix_.entropy(T, rho, z_) / je_kg};
    }
    std::vector<double> z_;
    const Mixture mix_;
};

std::unique_ptr<Gleichung> Gleichung_von(const TableSpec& tabelle) {
    if (tabelle.source == Source::Pure) return std::make_unique<Reinstoff>(library().fluid(tabelle.components.at(0)));
    return std::make_unique<Gemisch>(tabelle);
}

}  // namespace

// The least work the calculation forms for every refrigerant of the input form's list (pure, the near-azeotrope R723
// and the zeotropic propane/butane blend R290_600), at the state points the cycle gives its evaporating and condensing
// temperatures, against the equation of state the table was made from. The evaporating temperatures run from every
// second row of the table and from halfway to the next, the condensing temperatures at lifts from 0.5 K to the table's
// end (from halfway between two rows, lifts up to 2 K stay inside that row), the suction gas saturated or superheated
// by up to 20 K:
// - with the superheat the calculation gives (the method's heat capacity) it lies above 0 wherever the condensing
//   pressure lies above the evaporating one, so that every hour the year runs has a bound, and under the equation's
//   work of the gas at the method's suction temperature;
// - fed the gas's own superheat (the equation's enthalpy) it lies under the equation's work of that gas.
// A blend's suction gas starts at the dew point of its evaporating pressure, which lies above its evaporating
// temperature (the pressure is raised towards the bubble point): a gas taken at the evaporating temperature with the
// dew point's enthalpy and entropy was no state, and gave no bound above 0 at lifts of 1.7 to 8.2 K.
// The table read as the cycle reads it, linearly between its rows, gave bounds above the equation's work between the
// rows and most at small lifts inside one row (ammonia at -72 °C 18 %, where the table's densities are cut to a tenth
// of the vapour's; close under the critical point 10 to 15 %), and the method's heat capacity, which lies up to 18 %
// above the gas's, put isobutane's bound up to 1.5 % above the work at lifts of 90 K.
TEST(IsentropicWork, TheBoundLiesUnderTheEquationsWorkAtEveryStateTheYearRuns) {
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(WENDRASOL_DATA_DIR);
    for (const char* datei : {"AMMONIAK.DAT", "CO2.DAT", "PROPAN.DAT", "PROPYLEN.DAT", "R170.DAT", "R1150.DAT",
                              "R600A.DAT", "R50.DAT", "R723.DAT", "R290_600.DAT"}) {
        SCOPED_TRACE(datei);
        const TableSpec* tabelle = findTable(datei);
        ASSERT_TRUE(tabelle);
        const std::unique_ptr<Gleichung> gleichung = Gleichung_von(*tabelle);
        std::shared_ptr<const refrigerant::Fluid> fluid;
        for (const char* name : {"AMMONIAK", "CO2", "PROPAN", "PROPYLEN", "R170", "R1150", "R600A", "R50", "R723",
                                 "R290_600"})
            if (refrigerant::Fluid_von(name)->Tabellen_Datei == datei) fluid = refrigerant::Fluid_von(name);
        ASSERT_TRUE(fluid && fluid->hat_Tabelle());
        const std::vector<refrigerant::Tabellenzeile>& zeilen = *fluid->Zeilen;
        const double t_letzte = zeilen.back()[0] - 273.15;
        int verglichen = 0;
        for (std::size_t i = 0; i + 1 < zeilen.size(); i += 2) {
            // A table that starts below the triple point (ammonia at -80 °C) is compared from it on.
            if (zeilen[i][0] < gleichung->T_tripel()) continue;
            for (const double zwischen : {0.0, 0.5}) {
                const double t0 = zeilen[i][0] - 273.15 + zwischen * (zeilen[i + 1][0] - zeilen[i][0]);
                for (const double hub : {0.5, 1.0, 2.0, 3.0, 5.0, 8.0, 12.0, 20.0, 30.0, 45.0, 60.0, 90.0}) {
                    const double tc = std::min(t0 + hub, t_letzte);
                    if (!(tc > t0)) break;
                    for (const double dT : {0.0, 2.0, 5.0, 10.0, 20.0}) {
                        SCOPED_TRACE(std::to_string(t0) + " to " + std::to_string(tc) + " + " + std::to_string(dT) +
                                     " K");
                        refrigerant::Kreislauf k;
                        k.Kreis_Vorgabe.Ueberh_K = dT;
                        k.Kreis_Vorgabe.tSaugEnd = t0 + dT;
                        double dtU = 0;
                        ASSERT_TRUE(refrigerant::Kreis_Punkte(*fluid, k, t0, tc, t0 + dT, dtU));
                        const double p0 = k.Satt_t0.p0, pc = k.Satt_t0.pc;
                        ASSERT_GT(pc, p0);
                        // A blend's evaporating pressure close under the table's end, raised above its last dew
                        // pressure, has no dew point in the table, and no year runs there.
                        if (p0 > zeilen.back()[1]) continue;
                        // The bound the calculation forms, with its own heat capacity.
                        const auto methode = refrigerant::Isentrope_Arbeit(
                            *fluid, refrigerant::Sauggas_des_Kreises(k, k.Kreis_Zustand.t0_K), pc);
                        ASSERT_TRUE(methode);
                        EXPECT_GT(*methode, 0);
                        // The equation's work of the gas at the suction temperature. (The blends' dew points are solved
                        // from the table's; at R723's first row the solver finds none.)
                        const auto tau = gleichung->Taupunkt(p0, k.Satt_t0.T_Tau);
                        if (!tau) continue;
                        const auto gas = dT > 0 ? gleichung->Gas(tau->T + dT, p0) : tau;
                        ASSERT_TRUE(gas);
                        const auto h2 = gleichung->Ende(gas->s, pc, k.Satt_t0.T_Tau + (tc - t0));
                        ASSERT_TRUE(h2);
                        const double wahr = *h2 - gas->h;
                        EXPECT_LE(*methode, wahr) << "the method's heat capacity " << k.Stoffwerte.cpDa_Ueberh;
                        // Fed the gas's own superheat.
                        const double ueberhitzung = gas->h - tau->h;
                        const double cp = dT > 0 ? ueberhitzung / dT : 1;
                        const auto eigen = refrigerant::Isentrope_Arbeit(
                            *fluid, {p0, k.Satt_t0.hDa_t0 + ueberhitzung, k.Satt_t0.T_Tau - 273.15 + dT, cp, dT}, pc);
                        ASSERT_TRUE(eigen);
                        EXPECT_GT(*eigen, 0);
                        EXPECT_LE(*eigen, wahr) << "the gas's own heat capacity " << cp;
                        ++verglichen;
                    }
                }
            }
        }
        EXPECT_GT(verglichen, 100);
    }
    std::filesystem::current_path(vorher);
}
