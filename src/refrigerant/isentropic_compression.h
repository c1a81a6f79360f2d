#pragma once
// The least work of a compression, from the refrigerant's own saturation table: no compressor lifts a kilogram of
// vapour from one pressure to another with less than the isentropic work, whatever its model says.
#include <optional>

#include "cycle_state.h"
#include "fluid.h"

namespace refrigerant {

// The suction gas of a compression: vapour superheated by dT (K) from the dew point of the suction pressure p_saug
// (bar) with the heat capacity cp (kJ/(kg K)), of the enthalpy h1 (kJ/kg) and the temperature t1 (°C) the cycle's
// reading of its table gives it.
struct Sauggas {
    double p_saug = 0;
    double h1 = 0;
    double t1 = 0;
    double cp = 0;
    double dT = 0;
};

// The suction gas the method names for the cycle `k` evaporating at T0 (K): the vapour at the dew point of the
// evaporating pressure, superheated by the suction temperature's lead over T0 with the method's heat capacity, of the
// enthalpy the method gives it. A blend's dew point lies above T0 (its evaporating pressure is raised towards the
// bubble point), and its suction gas as far above the suction temperature.
Sauggas Sauggas_des_Kreises(const Kreislauf& k, double T0);

// A lower bound (kJ/kg) of the isentropic work from the suction gas to the pressure p_druck (bar). The entropy of the
// saturated vapour follows from the table along its dew line (T ds = dh - v dp), read between its rows as it is
// summed, so that a small lift's bound is v'' dp; at the end pressure the gas of the suction entropy lies no colder
// than the dew point there, so its enthalpy is at least h'' + T_dew (s1 - s''), and where it ends superheated its
// enthalpy rose by at least v'' (p_druck - p_saug) (dh = v dp along the isentrope, its volume no less than the
// saturated vapour's at the end). The gas is the dew point's plus the superheat dT, taken with the heat capacity cp
// divided by 1.2 (the method's lies up to 18 % above the gas's own); where the table read as the cycle reads it,
// linearly between its rows, gives less above 0, that. Within the table it lies under the equation of state's work of
// the gas at the suction temperature (docs/calculation.md says by how much). Above the table, CO2 compressed to
// a gas-cooler pressure ends in its single-phase table, joined to the saturation table along that table's lowest
// pressure, from the suction gas of h1 and t1 (its superheat taken with no more heat capacity than CO2's vapour has
// at the least below -35 °C, and the vapour's entropy within the table's last row bounded from the row below): it
// lies under the equation of state's work too; any other refrigerant takes the bound to the table's last dew pressure
// (the enthalpy of an isentrope rises with its pressure). None where the suction pressure lies outside the dew
// pressures of the table, a gas-cooler pressure beyond the CO2 table, or the fluid has no table.
std::optional<double> Isentrope_Arbeit(const Fluid& fluid, const Sauggas& saug, double p_druck);

// The same from the vapour at the dew point of the pressure p_saug (bar), superheated by dT (K) with the heat
// capacity cp (kJ/(kg K)).
std::optional<double> Isentrope_Arbeit_ab_Taupunkt(const Fluid& fluid, double p_saug, double dT, double cp,
                                                   double p_druck);

}  // namespace refrigerant
