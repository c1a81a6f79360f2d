#include "cycle_calculation.h"

#include "simulation_state.h"

namespace simulation {

bool Kreis_Rech(std::int16_t modus, double x, double last, const PlantInputs& form, PointResults& ergebnis,
                CalculationHost& host, std::optional<double> Tc_Stunde) {
    (void)modus, (void)x, (void)last, (void)form, (void)ergebnis, (void)Tc_Stunde;
    host.ShowHourglass(true);
    sim.Rech_done = 1;
    host.ShowHourglass(false);
    return true;
}

}  // namespace simulation
