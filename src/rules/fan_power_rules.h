#pragma once
// Fan powers from efficiency classes: the class chosen for the condenser or the evaporator gives the electric
// power of its fans, and a typed power gives the class back, by the same limits.
#include <cstdint>

#include "plantform/projektdaten.h"

namespace rules {

// art 1: condenser class to Lueftcap; 2: evaporator class to LueftcapVerDa (no power while Anpass_Sperre is
// set); 11: Lueftcap to the condenser class; 22: LueftcapVerDa to the evaporator class. Every art first
// computes the design point (Kreis_Rech mode 7), whose efficiency is the COP of the condenser side.
void Eff_class(plantform::Projektdaten& f, std::int16_t art);

// The handlers.
void Lueftcap_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void LueftcapVerDa_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void VERDA_Eff_combo_Click(plantform::Projektdaten& f);

}  // namespace rules
