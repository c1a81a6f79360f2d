#pragma once
// The climate routines keep copies of the language texts they show; this hands them the texts of the language
// now loaded, and the toolkit's own dialogs take up the language. Run by every loader that fills one of those
// texts and by the settings reads, which may change the language code. The refusal of a refrigerant takes its
// texts from the language now loaded at each call.
#include "refrigerant/permitted.h"

namespace shell {

void Sprachtexte_weitergeben();

// The texts of the refusal of a refrigerant in the language now loaded.
refrigerant::KM_Sprachtexte KM_Sprachtexte_jetzt();

}  // namespace shell
