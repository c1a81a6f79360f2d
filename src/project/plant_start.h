#pragma once
// The plant at the input form's start: the working state of the last run and the rules the start applies to it.
#include "plant/plant_record.h"
#include "project/plant_record.h"
#include "rules/rule_host.h"

namespace project {

// The set-up of the language's lists on the plant: a blank plant type becomes type 2; the temperature range always
// starts over with its set-up list, showing -6 °C (the range read does not survive); the condenser list takes the
// condenser word of the moment.
void Listen_einrichten(plant::Anlage& a);

// The working state read from the autosave into the plant (a missing or short file gives the defaults of its
// items; a working state refused for a list that is not as shipped gives those of a missing file), then, as the
// form's start applies them: the temperature ranges of the application range read, the winter condensing
// temperature, the CO2 state of a plant without condensing temperature and difference, the energy data (the price and
// CO2 factor the working state holds before the file's, which is brought back to them), the plant type of a blank
// item and the temperature range of the start with its list, the CO2 state and the compressor type code, and the
// temperatures the working state holds put back. Returns the items read.
Anlagen_Daten Arbeitsstand_laden(plant::Anlage& a, rules::RuleHost& host);

}  // namespace project
