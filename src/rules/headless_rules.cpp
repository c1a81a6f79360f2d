/*
 * Answers the rules' host calls without a window: the checked and the silent design point both run
 * on a Punktergebnis seeded from werte_, and its figures are stored back afterwards, so each
 * calculation hands its figures to the next. Eingetippt sets the typed text on a copy of the plant
 * and runs only that box's rule with a fresh host; a box with no rule here just takes the text.
 */
#include "headless_rules.h"

#include "temperature_rules.h"

#include "condenser_rules.h"
#include "design_point.h"
#include "shell/language_texts.h"
#include "simulation/input_check.h"
#include "simulation/refusal_values.h"

namespace rules {

void RegelnOhneFenster::Auslegung_pruefen(plant::Anlage& a) {
    // The values a refusal names are searched as the calculation's start searches them.
    const simulation::Energiedaten energie;
    JahrOhneFenster host;
    // Inputs refused by the pre-run search stop the check before any design point is calculated,
    // and werte_ stays as it was.
    if (!simulation::Eingaben_annehmen(a, simulation::Suche_vor_der_Meldung(a, energie, host))) return;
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
    // werte_ takes the new figures even when the silent calculation fails; only the COP is
    // withheld then.
    if (!gerechnet) return std::nullopt;
    return werte_.EER_Punkt;
}

plant::Anlage Eingetippt(plant::Anlage a, plant::Ort box, const std::string& text) {
    constexpr int kEnter = 13;
    plant::Text_setzen(a, plant::Feld_von(box), text, shell::texte);
    RegelnOhneFenster host;
    if (box == plant::Ort{&plant::Anlage::Vfl_typ}) Vfl_typ_Click(a, host);
    if (box == plant::Ort{&plant::Anlage::dtVerfl}) dtVerfl_KeyPress(a, kEnter, host);
    if (box == plant::Ort{&plant::Anlage::t_K_wasser}) t_K_wasser_KeyPress(a, kEnter, host);
    if (box == plant::Ort{&plant::Anlage::tambient}) tambient_KeyPress(a, kEnter, host);
    if (box == plant::Ort{&plant::Anlage::t0}) t0_KeyPress(a, kEnter);
    if (box == plant::Ort{&plant::Anlage::Tc}) Tc_KeyPress(a, kEnter, host);
    return a;
}

}  // namespace rules
