#pragma once
// The input form's side of the cycle calculation (the plant it reads is the form's plant record): the
// calculation's results shown in the form's fields, and the form as the calculation's host (its question box and
// hourglass). The calculation start, the diagram and the year simulation use them as well.
#include "projektdaten.h"
#include "simulation/calculation_host.h"
#include "simulation/point_results.h"

namespace inputform {

// Every result label the calculation gave; the other labels keep their texts. The plant's own fields among the
// results (the annual energy, the winter control) the calculation gave the plant.
void ShowPointResults(Projektdaten& f, const simulation::PointResults& ergebnis);

class FormCalculationHost : public simulation::CalculationHost {
public:
    explicit FormCalculationHost(Projektdaten& f) : f_(f) {}
    void ShowHourglass(bool on) override;

private:
    Projektdaten& f_;
};

}  // namespace inputform
