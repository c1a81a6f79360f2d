#pragma once
// The input form's side of the cycle calculation (the plant it reads is the form's record Eingaben_fuer_Rechnung):
// the calculation's results shown in the form's fields, and the form as the calculation's host (its hourglass).
// The calculation start, the diagram and the year simulation use them as well.
#include "projektdaten.h"
#include "simulation/calculation_host.h"
#include "simulation/point_results.h"

namespace plantform {

// Every result the calculation gave into its field; the other fields keep their texts.
void ShowPointResults(Projektdaten& f, const simulation::PointResults& ergebnis);

// The design point as the fan-power rule refreshes it (mode 7) while the user edits the plant: a plant that
// cannot be calculated yet (no refrigerant, a box the calculation's start would refuse, a temperature outside its
// tables) leaves the result fields and the design point's figures (Rechnung.Punkt) as they are, without a
// message. False when it could not be calculated.
bool RefreshDesignPoint(Projektdaten& f);

class FormCalculationHost : public simulation::CalculationHost {
public:
    explicit FormCalculationHost(Projektdaten& f) : f_(f) {}
    void ShowHourglass(bool on) override;

private:
    Projektdaten& f_;
};

}  // namespace plantform
