#include "headless_rules.h"

#include "design_point.h"
#include "simulation/input_check.h"
#include "simulation/plant_record_inputs.h"

namespace rules {

void RegelnOhneFenster::Auslegung_pruefen(plant::Anlage& a) {
    if (!simulation::Eingaben_annehmen(simulation::Eingaben_der_Anlage(a))) return;
    simulation::PointResults ergebnis;
    Auslegungspunkt(a, 1, host_, ergebnis);
}

double RegelnOhneFenster::Auslegungs_COP(plant::Anlage& a) {
    simulation::PointResults ergebnis;
    Auslegungspunkt_still(a, host_, ergebnis);
    return Letztes_Auslegungs_COP();
}

}  // namespace rules
