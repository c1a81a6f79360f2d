#include "headless_rules.h"

#include "design_point.h"
#include "simulation/input_check.h"

namespace rules {

void RegelnOhneFenster::Auslegung_pruefen(plant::Anlage& a) {
    if (!simulation::Eingaben_annehmen(a)) return;
    simulation::Punktergebnis ergebnis;
    ergebnis.Werte = werte_;
    refrigerant::Kreislauf kreis;
    Auslegungspunkt(a, 1, false, simulation::Umfang::Befehl, Energie, kreis, host_, ergebnis);
    werte_ = ergebnis.Werte;
}

std::optional<double> RegelnOhneFenster::Auslegungs_COP(plant::Anlage& a) {
    simulation::Punktergebnis ergebnis;
    ergebnis.Werte = werte_;
    const bool gerechnet = Auslegungspunkt_still(a, Energie, host_, ergebnis);
    werte_ = ergebnis.Werte;
    if (!gerechnet) return std::nullopt;
    return werte_.EER_Punkt;
}

}  // namespace rules
