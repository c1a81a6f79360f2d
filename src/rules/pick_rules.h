#pragma once
// The picks that shape a plant: its type, its refrigerant, its condenser and its temperature range. Each pick sets
// what it sets and then lets what depends on it follow, so that two picks give the same plant in either order: the
// presets of the type, the range and the condenser follow a new refrigerant, the condenser fans follow the design
// point, and the design point's question is asked where the plant's winter control is read.
#include "plant/plant_record.h"
#include "rule_host.h"

namespace rules {

// The end of each of the four picks: the condenser fans take the power of their class at the new design point, and
// where the winter control is read (an air-cooled condenser) the design point is checked with its question.
void FinishPick(plant::Anlage& a, RuleHost& host);

// The refrigerant's pick (KaelteM_Click): false when the refrigerant is refused. A field that holds what the type,
// the temperature range or the condenser preset for the refrigerant before takes what they preset for the new one
// (a CO2 plant evaporates 2 K higher, its gas cooler has a smaller difference, the cascade type cools a CO2 plant
// with a booster); a field the user set otherwise keeps it, and the use temperature follows the evaporating
// temperature and difference so left. Then the pick ends as the others do.
bool PickRefrigerant(plant::Anlage& a, RuleHost& host);

}  // namespace rules
