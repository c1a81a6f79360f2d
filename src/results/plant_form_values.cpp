/*
 * Defines the one program-wide record of input-form texts that the viewer's chart heading reads.
 */
#include "results/plant_form_values.h"

namespace results {

Projektdaten_Werte projektdatenWerte;

}  // namespace results
