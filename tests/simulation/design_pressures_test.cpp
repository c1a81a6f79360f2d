// The design point's pressures the protocol prints: at the plant's temperatures, whatever the run's own points
// computed, and given with the results of every run that reached them.
#include <string>

#include "calculation_fixture.h"
#include "checked_plant_for_tests.h"
#include "simulation/design_pressures.h"
#include "simulation/run_record.h"
#include "year_fixture.h"

namespace {

TEST_F(CalculationTest, TheDesignPressuresAreThoseOfThePlantsTemperatures) {
    const struct {
        const char* refrigerant;
        double tc;
        double p0, pc;  // the saturation tables at -6 °C and at tc; transcritical CO2 at its gas-cooler pressure
    } cases[] = {
        {"R290", 40, 3.938856, 13.6942},
        {"R744", 35, 29.6644, 89},
        {"R744", 25, 29.6644, 64.3424},
    };
    for (const auto& c : cases) {
        plant::Anlage a = Plant(c.refrigerant, -6, c.tc, 20);
        a.KaelteM_Name = einstellungen.KaelteM_Name;
        a.P_gasK.text = "89";
        const simulation::CheckedPlant geprueft = Geprueft(a);
        const simulation::Auslegungsdruecke d =
            simulation::Auslegungsdruecke_der_Anlage(geprueft, simulation::Lauf_der_Anlage(geprueft).Einstellungen);
        EXPECT_NEAR(d.p0, c.p0, 1e-9) << c.refrigerant << " " << c.tc;
        EXPECT_NEAR(d.pc, c.pc, 1e-9) << c.refrigerant << " " << c.tc;
    }
}

// The hours and the winter-lowered design point of the run have pressures of their own; the results carry those
// of the design point.
TEST_F(YearTest, ARunGivesTheDesignPressuresWithItsResults) {
    ASSERT_TRUE(Rechnen(Anlage("co2_transcritical")));
    EXPECT_NEAR(erg.Druecke.p0, 29.6644, 1e-9);
    EXPECT_NEAR(erg.Druecke.pc, 89, 1e-9);
    EXPECT_NE(kreis.Satt_t0.pc, erg.Druecke.pc);
}

}  // namespace
