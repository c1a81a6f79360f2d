#pragma once
// What the rules share: the CO2 test, the temperature of a winter-control text, the texts of the plant's lists in
// the user's language and the refrigerant's range.
#include <optional>
#include <string>

#include "plant/field_table.h"
#include "plant/plant_record.h"
#include "refrigerant/refrigerant_facts.h"
#include "simulation/input_check.h"

namespace rules {

// Whether the plant's refrigerant (KaelteM_Name) is CO2, the one that runs transcritical with a gas cooler.
bool IsCO2(const plant::Anlage& a);
// The critical point of the plant's refrigerant, where it runs transcritical with a gas cooler.
std::optional<refrigerant::Gaskuehlung> Gaskuehler(const plant::Anlage& a);

using simulation::Winter_Temperatur;

// The text of a field in the user's language.
template <class Ort>
std::string T(const plant::Anlage& a, Ort ort) {
    return plant::Text(a, plant::Ort(ort));
}

// A list's choice from a text in the user's language.
plant::Wahl Choice(plant::Wahl plant::Anlage::*feld, const std::string& text);

// The refrigerant's registry spelling, as the refrigerant routines settle it for the plant's refrigerant.
void RefrigerantRange(plant::Anlage& a);

}  // namespace rules
