#pragma once
// The ten condenser types of Vfl_typ and their recognition.
#include <string>

#include "plant/plant_record.h"

namespace rules {

// The types by their place in the list.
enum Vfl_Nr : int {
    kVflNone = 0,
    kAirOutdoor = 1,
    kAirIndoor = 2,
    kAirAdiabatic = 3,
    kFamily2Outdoor = 4,
    kFamily2Indoor = 5,
    kFamily2Adiabatic = 6,
    kCoolingTower = 7,
    kWaterCooled = 8,
    kBooster = 9,
    kCascade = 10,
};

// The type of a Vfl_typ choice. The first three types are the same with the condenser word of the language and
// with the gas-cooler word, which stands in its place while a CO2 plant runs transcritical. kVflNone for any
// other text.
Vfl_Nr Vfl_typ_Nr(const plant::Wahl& typ);

// Whether the text names the second air-cooled family anywhere in it (its condensing temperature lies 3 K
// higher).
bool SecondFamily(const std::string& text);

}  // namespace rules
