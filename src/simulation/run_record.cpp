/*
 * Builds a run's record from the admitted plant. A plant without a gas-cooler pressure gets 0.
 */
#include "run_record.h"

namespace simulation {

RunRecord Lauf_der_Anlage(const CheckedPlant& a) {
    RunRecord lauf{Einstellungen_der_Anlage(a.Eingaben()), a.Tempbereich, a.AnwendBereich, a.Country_Name,
                   a.City_Name, a.Indirekt_Anlage};
    lauf.Einstellungen.pGasK_bar = a.P_gasK.value_or(0);
    return lauf;
}

}  // namespace simulation
