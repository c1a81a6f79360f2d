#pragma once
// Fan powers from efficiency classes: the class chosen for the condenser or the evaporator gives the electric
// power of its fans, and a typed power gives the class back, by the same limits.
#include <cstdint>

#include "plant/plant_record.h"
#include "rule_host.h"

namespace rules {

// art 1: condenser class to Lueftcap; 2: evaporator class to LueftcapVerDa (no power while the suppress word is
// set); 11: Lueftcap to the condenser class; 22: LueftcapVerDa to the evaporator class. Every art first computes
// the design point, whose efficiency is the COP of the condenser side; while the plant cannot be calculated the
// condenser's power and class stay as they are.
void Eff_class(plant::Anlage& a, std::int16_t art, RuleHost& host);

// The handlers.
void Lueftcap_KeyPress(plant::Anlage& a, int KeyAscii, RuleHost& host);
void LueftcapVerDa_KeyPress(plant::Anlage& a, int KeyAscii, RuleHost& host);
void VERDA_Eff_combo_Click(plant::Anlage& a, RuleHost& host);

}  // namespace rules
