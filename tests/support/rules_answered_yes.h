#pragma once
// The configuration rules of a form without its window whose design-point question is answered Yes, as the form's
// default button answers it: a plant type's pick then writes the lowest winter condensing temperature of the plant
// into its winter control.
#include "rules/design_point.h"
#include "rules/headless_rules.h"
#include "simulation/headless_host.h"
#include "simulation/input_check.h"

namespace testing_rules {

class AnsweredYes : public rules::RegelnOhneFenster {
public:
    void Auslegung_pruefen(plant::Anlage& a) override {
        if (!simulation::Eingaben_annehmen(a)) return;
        simulation::Punktergebnis ergebnis;
        refrigerant::Kreislauf kreis;
        simulation::HeadlessHost host;
        rules::Auslegungspunkt(a, 1, true, simulation::Umfang::Befehl, Energie, kreis, host, ergebnis);
    }
};

}  // namespace testing_rules
