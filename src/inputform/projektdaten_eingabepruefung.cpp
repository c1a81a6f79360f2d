// The check of the plant's number boxes at the start of the input form's commands that calculate.
#include "projektdaten.h"
#include "simulation/input_check.h"

namespace inputform {

// A refused plant is not calculated: the results on the form belonged to other inputs and go with the message.
std::optional<simulation::CheckedPlant> Projektdaten::Befehl_pruefen() {
    std::optional<simulation::CheckedPlant> geprueft = simulation::Eingaben_annehmen(Anlage_lesen());
    if (!geprueft) ClearPreviousResults();
    return geprueft;
}

}  // namespace inputform
