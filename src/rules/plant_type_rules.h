#pragma once
// The plant type: the user's pick in Rechart_combo gives the plant its system (direct or through a brine
// circuit), seasonal figure, application and temperature range, funding operating point and condenser, then
// checks the design point. Only a pick runs it: a text put into Rechart_combo by code runs nothing.
#include "plantform/projektdaten.h"

namespace rules {

// The Click of Rechart_combo.
void Rechart_combo_Click(plantform::Projektdaten& f);

}  // namespace rules
