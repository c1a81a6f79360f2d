#pragma once
// The name a message gives a box of the condenser block: its caption as the form shows it for the plant, in the
// program's language. German names it in the caption's words ("Temperatur Vorlauf"); English joins those words as
// an English reader would ("flow temperature", "winter control of the condensation temperature").
#include <optional>
#include <string>

#include "plant/field_table.h"
#include "plant/plant_record.h"

namespace simulation {

// The box's caption for the plant `a`, whose condenser is a gas cooler when `gaskuehler`: the room's temperature,
// the cooling water's or upper stage's, the condenser difference and the winter control; nothing for another box.
std::optional<std::string> Box_Beschriftung(const plant::Anlage& a, plant::Ort box, bool gaskuehler);

}  // namespace simulation
