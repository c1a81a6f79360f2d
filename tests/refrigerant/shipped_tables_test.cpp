// The shipped saturation tables and the transcritical CO2 table read through the program's own
// lookups: known saturation pressures, the unit fixes of the ammonia table, and agreement with a
// fresh evaluation of the equations of state the tables come from.
#include "platform/files/shipped_files.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/co2_table.h"
#include "refrigerant/registry.h"
#include "refrigerant/saturation_table.h"
#include "table_folder.h"

#include "refprops/fluid_library.h"
#include "refprops/pure_saturation.h"

#include <filesystem>
#include <stdexcept>

namespace refrigerant {

namespace {

using refprops::PureFluid;

const refprops::FluidLibrary& library() {
    static const refprops::FluidLibrary lib(REFPROPS_REFDATA_DIR);
    return lib;
}

// Saturated liquid and vapour at T on an enthalpy reference with h' = href at Tref (kJ/kg, kg/m3).
struct Saturated {
    double p_bar = 0, hFl = 0, hDa = 0, rhoFl = 0, rhoDa = 0;
};

// Enthalpy in kJ/kg at T and rho (mol/m3) on the reference h' = href at Tref.
double enthalpy(const PureFluid& f, double T, double rho, double Tref, double href) {
    const auto ref = refprops::saturate(f, Tref);
    if (!ref) throw std::runtime_error("no saturation state");
    const double kJ = f.molarMass * 1e3;
    return (f.state(T, rho).h - f.state(Tref, ref->rhoL).h) / kJ + href;
}

Saturated fresh(const PureFluid& f, double T, double Tref, double href) {
    const auto s = refprops::saturate(f, T);
    if (!s) throw std::runtime_error("no saturation state");
    return {s->p / 1e5, enthalpy(f, T, s->rhoL, Tref, href), enthalpy(f, T, s->rhoV, Tref, href),
            s->rhoL * f.molarMass, s->rhoV * f.molarMass};
}

class ShippedTables : public TableFolder {
protected:
    void SetUp() override {
        TableFolder::SetUp();
        for (const char* name : {"PROPAN.DAT", "AMMONIAK.DAT", "CO2.DAT", "CO2_sh01.dat"})
            std::filesystem::copy_file(std::filesystem::path(WENDRASOL_DATA_DIR) / name,
                                       std::filesystem::path(files::Data_Folder()) / name);
    }
    // Looks x up and interpolates linearly between the bracket rows by their key.
    Satt_Zeile Interpoliert(const char* name, double x, int mode) {
        const std::optional<Satt_Klammer> klammer = KM_Tabelle(*Fluid_von(name), x, mode);
        if (!klammer) throw std::runtime_error("no table");
        oben_ = klammer->oben;
        const Satt_Zeile& u = klammer->unten;
        const Satt_Zeile& o = klammer->oben;
        const double r = (x - u.t_K) / (o.t_K - u.t_K);
        auto lin = [r](double a, double b) { return a + r * (b - a); };
        return {x, lin(u.pFl, o.pFl), lin(u.pDa, o.pDa), lin(u.hDa, o.hDa), lin(u.hFl, o.hFl),
                lin(u.rhoFl, o.rhoFl), lin(u.rhoDa, o.rhoDa)};
    }
    Satt_Zeile oben_;  // the upper bracket row of the last lookup
};

TEST_F(ShippedTables, SaturationPressuresAtZeroDegrees) {
    struct Fall {
        const char* name;
        double p_bar;
    };
    for (const Fall& f : {Fall{"PROPAN", 4.745}, Fall{"AMMONIAK", 4.294}, Fall{"CO2", 34.85}}) {
        SCOPED_TRACE(f.name);
        const Satt_Zeile z = Interpoliert(f.name, 273.15, 0);
        EXPECT_DOUBLE_EQ(oben_.t_K, 273.15);
        EXPECT_NEAR(z.pFl, f.p_bar, 0.0005 * f.p_bar);
        EXPECT_NEAR(z.pDa, f.p_bar, 0.0005 * f.p_bar);
    }
}

TEST_F(ShippedTables, AmmoniaComesOutInDensitiesAndOnItsReference) {
    const PureFluid& nh3 = library().fluid("Ammonia");
    // Between rows 2 and 3, where the file holds h' with the opposite sign and all volumes in l/kg.
    const Satt_Zeile kalt = Interpoliert("AMMONIAK", 200.65, 0);
    const Saturated e = fresh(nh3, 200.65, 233.15, 0);
    EXPECT_LT(kalt.hFl, -130);
    EXPECT_NEAR(kalt.hFl, e.hFl, 0.5);
    EXPECT_NEAR(kalt.hDa, e.hDa, 0.5);
    EXPECT_NEAR(kalt.rhoFl, e.rhoFl, 0.01 * e.rhoFl);
    // Over 5 K the pressure and vapour density bend; the reader cuts densities to 0.01.
    EXPECT_NEAR(kalt.rhoDa, e.rhoDa, 0.01 + 0.02 * e.rhoDa);
    EXPECT_NEAR(kalt.pFl, e.p_bar, 0.02 * e.p_bar);

    // By the dew-point pressure: the temperature stands in pFl.
    const Satt_Zeile warm = Interpoliert("AMMONIAK", 3.0, 1);
    const auto T = refprops::saturationTemperature(nh3, 3e5);
    ASSERT_TRUE(T);
    EXPECT_NEAR(warm.pFl, *T, 0.15);
    const Saturated w = fresh(nh3, *T, 233.15, 0);
    EXPECT_GT(warm.hFl, 0);
    EXPECT_NEAR(warm.hFl, w.hFl, 1);
    EXPECT_NEAR(warm.rhoFl, w.rhoFl, 0.005 * w.rhoFl);
    EXPECT_NEAR(warm.rhoDa, w.rhoDa, 0.02 * w.rhoDa);
}

TEST_F(ShippedTables, PropaneByBubblePointPressure) {
    const PureFluid& c3 = library().fluid("n-Propane");
    const Satt_Zeile z = Interpoliert("PROPAN", 8.0, 2);  // the temperature stands in pDa
    const auto T = refprops::saturationTemperature(c3, 8e5);
    ASSERT_TRUE(T);
    EXPECT_NEAR(z.pDa, *T, 0.15);
    const Saturated e = fresh(c3, *T, 273.15, 200);
    EXPECT_NEAR(z.hFl, e.hFl, 1);
    EXPECT_NEAR(z.hDa, e.hDa, 1);
    EXPECT_NEAR(z.rhoFl, e.rhoFl, 0.005 * e.rhoFl);
    EXPECT_NEAR(z.rhoDa, e.rhoDa, 0.02 * e.rhoDa);
}

TEST_F(ShippedTables, GasCoolerOutletOfTranscriticalCo2) {
    const PureFluid& co2 = library().fluid("CarbonDioxide");
    const double T = 308.15, p = 95;  // 35 degC at 95 bar
    CO2_Tabelle(k, T, p, 1);
    const auto rho = refprops::singlePhaseDensity(co2, T, p * 1e5);
    ASSERT_TRUE(rho);
    const double h = enthalpy(co2, T, *rho, 273.15, 200);  // on the reference of CO2.DAT
    EXPECT_NEAR(k.Satt_tc.hFl_tc, h, 0.01 * h);
    // The grid is spaced for the enthalpy; the density of the line found varies a little more.
    EXPECT_NEAR(k.Satt_tc.rhoDa_tc, *rho * co2.molarMass, 0.02 * *rho * co2.molarMass);
}

// The files the program takes only as shipped (and the installation replaces by content) are exactly the tables
// the registry names, the CO2 table, the humid-air coefficients, the design standards and values and the reference
// climate: a new shipped file
// that a user may edit must not become one by its name, nor a new table be left out.
TEST(ShippedReferenceData, IsTheRegisteredTablesAndTheCoefficientFiles) {
    for (const files::Lieferdatei& d : files::Lieferliste()) {
        const std::string name = d.name;
        const std::string stamm = name.substr(0, name.rfind('.'));
        const Registereintrag* e = KM_Register(stamm);
        const bool tabelle = e != nullptr && rt::Upper(e->datei) == rt::Upper(name);
        const bool koeffizienten = name == "CO2_sh01.dat" || name == "hxdata.dat" || name == "Armstd.rdm" ||
                                   name == "SubAct.dat" || name == "AC_CITY.DAT" || name == "COUNTRY.DAT";
        EXPECT_EQ(files::Referenzdatei(name), tabelle || koeffizienten) << name;
    }
}

}  // namespace

}  // namespace refrigerant
