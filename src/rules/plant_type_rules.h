#pragma once
// The plant type: the user's pick in Rechart_combo gives the plant its system (direct or through a brine
// circuit), seasonal figure, application and temperature range, funding operating point and condenser, then
// ends as every pick that shapes the plant ends (pick_rules.h). Only a pick runs it: a plant type set by a rule or read from a file runs nothing.
#include <optional>
#include <string>

#include "plant/plant_record.h"
#include "rule_host.h"

namespace rules {

// The Click of Rechart_combo.
void Rechart_combo_Click(plant::Anlage& a, RuleHost& host);
// What a plant type sets by the plant's refrigerant: the cascade type's condenser, the booster for CO2 and
// water-cooled for any other refrigerant, with its defaults; and the funding operating point with the type named
// over it, for a CO2 plant of type 3 partly flooded evaporation at a floating evaporating temperature besides
// (nothing for a type the list does not offer). The expansion valve and the evaporating-temperature option that
// preset replaced come back once it no longer applies, where the user has not changed them since.
void CascadeTypeCondenser(plant::Anlage& a, RuleHost& host);
void TypeOperatingPoint(plant::Anlage& a);
// The seasonal figure ("SEPR", "SEER", "ESEER") of the plant's type; none for a type the list does not offer.
std::optional<std::string> Kennzahl_des_Typs(const plant::Anlage& a);

}  // namespace rules
