#pragma once
// The language handed to the routines that do not read the captions themselves: the toolkit's own dialogs take up
// the language now loaded (Dialogsprache_weitergeben, run by every caption loader and by the settings reads, which
// may change the language code), and the refusal of a refrigerant takes its texts from it at each call.
#include "refrigerant/permitted.h"

namespace shell {

void Dialogsprache_weitergeben();

// The texts of the refusal of a refrigerant in the language now loaded.
refrigerant::KM_Sprachtexte KM_Sprachtexte_jetzt();

}  // namespace shell
