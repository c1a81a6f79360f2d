// The check of the plant's number boxes at the start of the input form's commands that calculate.
#include "projektdaten.h"
#include "simulation/input_check.h"

namespace inputform {

// A refused plant is not calculated: the results on the form belonged to other inputs and go with the message.
bool Projektdaten::Befehl_pruefen() {
    if (simulation::Eingaben_annehmen(Anlage_lesen())) return true;
    ClearPreviousResults();
    return false;
}

}  // namespace inputform
