#pragma once
// The calculation start's check of a condenser that cooling water or the upper stage of a cascade cools (water-
// cooled, cascade, booster): the year runs it at the condensing temperature its water or upper stage gives, which no
// winter control lowers or raises, so that temperature, not the winter control, must not lie more than 1 K below
// the lowest condensing temperature the expansion valve and the compressor allow at the design point.
#include <optional>
#include <string>

#include "plant/plant_record.h"
#include "refrigerant/cycle_state.h"

namespace simulation {

// For such a condenser (Gilt_fuer the cooling water, input_check.h): its refusal when its condensing temperature
// lies too low for tcWinter_min, the lowest condensing temperature of the design point computed into `kreis`. The
// message names the box of the cooling-water or upper-stage temperature as it holds it and the lowest whole degree
// of it that computes, and the lower one an expansion valve of the smaller pressure difference needs, where it
// needs one. Nothing when the condenser computes.
std::optional<std::string> Stufe_zu_kalt(const plant::Anlage& a, double tcWinter_min,
                                         const refrigerant::Kreislauf& kreis);

}  // namespace simulation
