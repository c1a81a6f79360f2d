#pragma once
// The saturation state at the pressure of a height in the chart, interpolated in the refrigerant's
// table between the two rows that bracket the pressure (rows 5 K apart).
#include "refrigerant/fluid.h"

namespace diagram {

struct Cursor_Werte {
    bool gefunden = false;  // false when the table could not be read or the pressure lies outside it
    double p = 0;           // pressure, bar a; also when the table holds no values for it
    double t1 = 0, t2 = 0;  // liquid-side and vapour-side saturation temperature, °C
    double h1 = 0, h2 = 0;  // h' and h'', kJ/kg
    double rho1 = 0, rho2 = 0;
    bool Gemisch = false;   // a blend with a temperature glide
};

// The values of the fluid at height y of the last drawing (logpH_Var.pDia_max and pDia_Dekaden). A pressure
// above or below the table's rows gives no values: the rows would only extrapolate there.
Cursor_Werte Cursor_Ablesung(const refrigerant::Fluid& fluid, double y);

}  // namespace diagram
