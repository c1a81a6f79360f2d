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

// Whether a CO2 plant runs transcritical at the condensing temperature tc (°C); never for another refrigerant.
bool TranscriticalAt(double tc);
// The transcritical state, the gas-cooler pressure field and the condenser captions follow the Tc shown: after
// every rule that writes Tc and before every calculation of the cycle. A plant that is not CO2 and not marked
// transcritical has nothing to follow.
void FollowCondensingTemperature(plantform::Projektdaten& f);

// The handlers.
void KaelteM_Click(plantform::Projektdaten& f);
// A refrigerant typed into the list and confirmed with Enter: a name of the list, in any case, counts as picking
// it; any other text is refused with a message and the list shows the plant's refrigerant again.
void KaelteM_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void P_gasK_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void Druck_butt_Click(plantform::Projektdaten& f);

}  // namespace rules
