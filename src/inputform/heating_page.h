#pragma once
// The heating comparison: the form's hidden page ssPN holds a copy of the heat-recovery parameter file
// "SPEZBK.DAT", read when the form loads and written when it ends.
#include "inputform/projektdaten.h"

namespace inputform {

// The page from the file, which first gets its defaults where it is missing or has empty items (not while a list the
// program read is not as shipped).
void SPEZBK_lesen(Projektdaten& f);
// The file from the page, with the free-cooling fan power Pel_freeCool as its item 27.
void SPEZBK_schreib(Projektdaten& f);

}  // namespace inputform
