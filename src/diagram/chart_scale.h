#pragma once
// The scales of the log p-h chart found from the saturation table, and the mapping of an enthalpy and
// a pressure to chart units: the plot runs from x = 41 (hDia_min) to 525 (hDia_max) and from
// y = 24 (pDia_max) down to 456 (pDia_min), logarithmic in the pressure.
#include <vector>

#include "chart_table.h"

namespace diagram {

struct Dia_Skala {
    double hDia_min = 100000;
    double hDia_max = 0;
    double hDia_Spanne = 0;
    double hDia_Schritt = 50;
    double h_Start = 0;  // first enthalpy number of the axis
    double pDia_min = 0;
    double pDia_max = 0;
    double pDia_Dekaden = 0;
    int letzte_Isobare = 9;

    // x of an enthalpy; false (x unchanged) when the span is 0.
    bool X(double h, double& x) const;
    // y of a pressure; false (y unchanged) when the pressure or the scale cannot be placed.
    bool Y(double p, double& y) const;
    // The pressure of a height (the inverse of Y); false when the scale is unset.
    bool P(double y, double& p) const;
};

// The scale pass over the used rows of a fluid's table, with the chart's constants of that fluid `form`.
Dia_Skala Dia_Skala_finden(const std::vector<Dia_Zeile>& zeilen, const refrigerant::Diagrammform& form);

// The bar grid values and the psi scale values of the chart.
inline constexpr double pDia_Isobaren[12] = {0.2, 0.5, 1, 2, 5, 10, 15, 20, 30, 50, 100, 150};
inline constexpr double pDia_psi[11] = {5, 10, 20, 30, 50, 100, 150, 200, 300, 400, 500};
inline constexpr double psi_je_bar = 14.504;

}  // namespace diagram
