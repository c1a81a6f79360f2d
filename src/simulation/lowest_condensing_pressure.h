#pragma once
// The lowest condensing pressure a plant may run at in winter, and the lowest winter condensing temperature: the
// expansion valve needs its pressure difference plus the pressure drops of evaporator and condenser, the
// compressor a least pressure ratio or lift.
#include <array>
#include <cstdint>

#include "plant/plant_record.h"
#include "point_results.h"
#include "refrigerant/cycle_state.h"
#include "refrigerant/fluid.h"

namespace simulation {

// From the evaporating pressure kreis.Satt_t0.p0 of the point and its evaporating temperature t0 (°C), with the
// pressure settings of "TalvOpt.dat" (valve difference of dry expansion, of the other kinds, evaporator and
// condenser pressure drop, bar): pc_min, its saturation temperature + 0.5 K as tcWinter_min and, in modes 1 and
// 2, the winter box text, raised to the compressor type's least temperature.
// False when the refrigerant has no table (after the refrigerant core's message), or when the pressure lies above
// the table (after a message naming what set it). CO2 above its critical point, where its table ends, has no
// lowest winter condensing temperature: tcWinter_min stays unset, and the box shows the compressor's least
// temperature.
bool LowestCondensingPressure(const refrigerant::Fluid& fluid, refrigerant::Kreislauf& kreis, std::int16_t modus,
                              double t0, const std::array<double, 4>& TalvOpt, const plant::Anlage& a,
                              Punktergebnis& ergebnis);

}  // namespace simulation
