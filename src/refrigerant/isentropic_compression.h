#pragma once
// The least work of a compression, from the refrigerant's own saturation table: no compressor lifts a kilogram of
// vapour from one pressure to another with less than the isentropic work, whatever its model says.
#include <optional>

#include "fluid.h"

namespace refrigerant {

// The suction gas of a compression: vapour of the enthalpy h1 (kJ/kg) at the temperature t1 (°C), superheated from
// the dew point of the suction pressure p_saug (bar) with the heat capacity cp (kJ/(kg K)).
struct Sauggas {
    double p_saug = 0;
    double h1 = 0;
    double t1 = 0;
    double cp = 0;
};

// A lower bound (kJ/kg) of the isentropic work from the suction gas to the pressure p_druck (bar). The entropy of the
// saturated vapour follows from the table along its dew line (T ds = dh - v dp); at the end pressure the gas of the
// suction entropy lies no colder than the dew point there, so its enthalpy is at least h'' + T_dew (s1 - s''). Above
// the table, CO2 compressed to a gas-cooler pressure ends in its single-phase table, joined to the saturation table
// along that table's lowest pressure. None where the suction pressure lies outside the dew pressures of the table,
// the end pressure outside both tables, or the fluid has no table.
std::optional<double> Isentrope_Arbeit(const Fluid& fluid, const Sauggas& saug, double p_druck);

// The same from the vapour at the dew point of the pressure p_saug (bar), superheated by dT (K) with the heat
// capacity cp (kJ/(kg K)).
std::optional<double> Isentrope_Arbeit_ab_Taupunkt(const Fluid& fluid, double p_saug, double dT, double cp,
                                                   double p_druck);

}  // namespace refrigerant
