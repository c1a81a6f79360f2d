#pragma once
// The lowest condensing pressure a plant may run at in winter, and the lowest winter condensing temperature: the
// expansion valve needs its pressure difference plus the pressure drops of evaporator and condenser, the
// compressor a least pressure ratio or lift.
#include <array>
#include <cstdint>
#include <optional>

#include "checked_plant.h"
#include "point_results.h"
#include "refrigerant/cycle_state.h"
#include "refrigerant/fluid.h"

namespace simulation {

// The lowest condensing pressure (bar absolute) from the evaporating pressure p0 (bar) at the evaporating
// temperature t0 (°C), with the pressure settings of "TalvOpt.dat": the expansion valve's pressure difference with
// the pressure drops of evaporator and condenser, or the compressor's least pressure ratio or lift, whichever is
// higher; at least 40 bar for a transcritical CO2 cycle.
struct Niedrigster_Druck {
    double pc_min = 0;
    bool durch_Ventil = false;  // the valve's rule set it, not the compressor's
};
Niedrigster_Druck Niedrigster_Verfluessigungsdruck(const refrigerant::Fluid& fluid, double p0, double t0,
                                                   const std::array<double, 4>& TalvOpt, const CheckedPlant& a,
                                                   bool transkritisch);

// The lowest winter condensing temperature of a plant evaporating at t0 (°C) at its design point, from the
// refrigerant's table alone and without a message: the saturation temperature of the lowest condensing pressure at
// the table's pressure at t0, plus 0.5 K as the design point leaves it. `ueber_der_Tabelle` where that pressure lies
// above a table that ends below the critical point (the design point stops there); no temperature there, for CO2
// above its critical point (which has none) or without a table.
struct Tiefste_Winterverfluessigung {
    bool ueber_der_Tabelle = false;
    std::optional<double> tcWinter_min;
};
Tiefste_Winterverfluessigung Winterverfluessigung_bei(const refrigerant::Fluid& fluid, double t0,
                                                      const std::array<double, 4>& TalvOpt, const CheckedPlant& a);

// The condensing temperature (°C) at the pressure p (bar) from the refrigerant's table, for a blend the mean of its
// dew and its bubble temperature; none when the pressure lies above the table, or when the refrigerant has none
// (after the refrigerant core's message).
std::optional<double> Verfluessigung_bei(const refrigerant::Fluid& fluid, refrigerant::Kreislauf& kreis, double p);

// From the evaporating pressure kreis.Satt_t0.p0 of the point and its evaporating temperature t0 (°C), with the
// pressure settings of "TalvOpt.dat" (valve difference of dry expansion, of the other kinds, evaporator and
// condenser pressure drop, bar): pc_min, its saturation temperature + 0.5 K as tcWinter_min and, in modes 1 and
// 2, the winter box text, raised to the compressor type's least temperature.
// False when the refrigerant has no table (after the refrigerant core's message), or when the pressure lies above
// the table (after a message naming what set it). CO2 above its critical point, where its table ends, has no
// lowest winter condensing temperature: tcWinter_min stays unset, and the box shows the compressor's least
// temperature.
bool LowestCondensingPressure(const refrigerant::Fluid& fluid, refrigerant::Kreislauf& kreis, std::int16_t modus,
                              double t0, const std::array<double, 4>& TalvOpt, const CheckedPlant& a,
                              Punktergebnis& ergebnis);

}  // namespace simulation
