#pragma once
// Transcritical CO2: a CO2 plant whose condensing temperature lies above 31 °C has a gas cooler with a pressure of
// its own. The plant switches between the ordinary and the gas-cooler state: CO2_Transkrit, the gas-cooler
// pressure and the condenser word of the language follow the refrigerant and Tc; a typed pressure is checked, the
// optimum pressure proposed, the refrigerant's choice handled. A plant is CO2 when its refrigerant name, trimmed
// and in capitals, is "CO2" or "R744".
#include <cstdint>

#include "plant/plant_record.h"
#include "rule_host.h"

namespace rules {

// With 1 the transcritical state again from the refrigerant and Tc; with any other value only the condenser word
// of the state.
void CO2_Anpass(plant::Anlage& a, std::int16_t transk_da);

// Whether the CO2 plant runs transcritical at the condensing temperature tc (°C); never for another refrigerant.
bool TranscriticalAt(const plant::Anlage& a, double tc);
// The transcritical state and the gas-cooler pressure follow the Tc of the plant: after every rule that writes Tc
// and before every calculation of the cycle. A plant that is not CO2 and not marked transcritical has nothing to
// follow.
void FollowCondensingTemperature(plant::Anlage& a);

// The handlers. The refrigerant's pick: false when the refrigerant is refused (its message has been shown).
bool KaelteM_Click(plant::Anlage& a);
// Enter in the gas-cooler pressure of a transcritical CO2 plant: a pressure below 74 bar is pointed out and not
// taken; the box keeps what was typed, which the check of the next command names.
void P_gasK_KeyPress(plant::Anlage& a, int KeyAscii);
void Druck_butt_Click(plant::Anlage& a);
// The parallel compression: each click on its box switches it, unless the suppress word holds the form's
// reactions back (the box shows its new state all the same).
void ParaL_Check_Click(plant::Anlage& a, RuleHost& host);

}  // namespace rules
