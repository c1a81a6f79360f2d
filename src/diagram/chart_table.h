#pragma once
// The saturation table as the chart reads it: the fluid's table file, the rows the chart draws of it and their
// corrections; which file, which rows and the chart's constants are facts of the fluid (refrigerant::Diagrammform).
#include <vector>

#include "refrigerant/fluid.h"

namespace diagram {

// One used row, corrected.
struct Dia_Zeile {
    double t_K = 0;  // saturation temperature
    double p2 = 0;   // vapour-side pressure (the dome's vapour line), bar a
    double p3 = 0;   // liquid-side pressure (the dome's liquid line), bar a; a 0 in the file reads as p2
    double h1 = 0;   // liquid enthalpy h'
    double h2 = 0;   // vapour enthalpy h''
    double rho6 = 0, rho7 = 0;
};

// The used rows of the fluid's table (the registered file, or for a name the registry does not know the name in
// capitals & ".DAT"), in file order, corrected as the fluid's table is written. A fluid whose chart does not draw
// every row drops the first two rows of the file; a file with fewer than three rows then hands on the last row
// that could be read. Empty when the file is missing or its name is not a bare name.
std::vector<Dia_Zeile> Dia_Zeilen_lesen(const refrigerant::Fluid& fluid);

}  // namespace diagram
