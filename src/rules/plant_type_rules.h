#pragma once
// The plant type: the user's pick in Rechart_combo gives the plant its system (direct or through a brine
// circuit), seasonal figure, application and temperature range, funding operating point and condenser, then
// checks the design point. Only a pick runs it: a plant type set by a rule or read from a file runs nothing.
#include <optional>
#include <string>

#include "plant/plant_record.h"
#include "rule_host.h"

namespace rules {

// The Click of Rechart_combo.
void Rechart_combo_Click(plant::Anlage& a, RuleHost& host);
// The seasonal figure ("SEPR", "SEER", "ESEER") of the plant's type; none for a type the list does not offer.
std::optional<std::string> Kennzahl_des_Typs(const plant::Anlage& a);

}  // namespace rules
