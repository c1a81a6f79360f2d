// The check of the plant's number boxes at the start of the input form's commands that calculate.
#include "form_hosts.h"
#include "projektdaten.h"
#include "simulation/input_check.h"
#include "simulation/refusal_values.h"

namespace inputform {

// A refused plant is not calculated: the results on the form belonged to other inputs and go with the message, which
// names values searched as the calculation's start searches them.
std::optional<simulation::CheckedPlant> Projektdaten::Befehl_pruefen() {
    const plant::Anlage a = Anlage_lesen();
    FormSimulationHost host(*this);
    std::optional<simulation::CheckedPlant> geprueft =
        simulation::Eingaben_annehmen(a, simulation::Suche_vor_der_Meldung(a, Energie, host));
    if (!geprueft) ClearPreviousResults();
    return geprueft;
}

}  // namespace inputform
