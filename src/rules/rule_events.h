#pragma once
// Binds the configuration rules to the events of the input form's controls.
#include "plantform/projektdaten.h"

namespace rules {

void Regeln_binden(plantform::Projektdaten& f);

}  // namespace rules
