#pragma once
// Transcritical CO2: a CO2 plant whose condensing temperature lies above 31 °C has a gas cooler with a
// pressure of its own. The form switches between the ordinary and the gas-cooler presentation, keeps the
// gas-cooler pressure and KM.CO2_Transkrit in step, checks a typed pressure, proposes the optimum pressure and
// handles the choice of the refrigerant. A plant is CO2 when its refrigerant name, trimmed and in capitals,
// is "CO2" or "R744".
#include <cstdint>

#include "plantform/projektdaten.h"

namespace rules {

// With 1 the transcritical state again from the refrigerant and Tc; with any other value only the
// transcritical controls hidden and the condenser word of the state.
void CO2_Anpass(plantform::Projektdaten& f, std::int16_t transk_da);

// The handlers.
void KaelteM_Click(plantform::Projektdaten& f);
// A refrigerant typed into the list and confirmed with Enter: a name of the list, in any case, counts as picking
// it; any other text is refused with a message and the list shows the plant's refrigerant again.
void KaelteM_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void P_gasK_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void Druck_butt_Click(plantform::Projektdaten& f);

}  // namespace rules
