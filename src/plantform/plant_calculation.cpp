/*
 * Connects the input form to the cycle calculation. Kreis_Rech reads the form's inputs and runs
 * simulation::Kreis_Rech with the form as its host. It then writes the settings and point figures
 * back into Rechnung and shows the returned texts through ShowPointResults. RefreshDesignPoint
 * takes the same path in mode 7, but only after the input check finds nothing, and with every
 * message box answered by its default so that the user sees none.
 */
#include "plant_calculation.h"

#include "platform/runtime/msgbox.h"
#include "refrigerant/refrigerant_state.h"
#include "rules/co2_rules.h"
#include "simulation/cycle_calculation.h"
#include "simulation/input_check.h"
#include "simulation/plant_record_inputs.h"

namespace plantform {

void ShowPointResults(Projektdaten& f, const simulation::PointResults& e) {
    // Each optional result text is paired with its label. A result the calculation left empty
    // keeps the label's previous caption.
    const std::pair<const std::optional<std::string>*, ui::Label*> beschriftungen[] = {
        {&e.LeistZ, &f.LeistZ}, {&e.Kaelte_P, &f.Kaelte_P}, {&e.BetrKo, &f.BetrKo},
        {&e.co2consum, &f.co2consum}, {&e.tSLeit, &f.tSLeit}};
    for (const auto& [wert, feld] : beschriftungen)
        if (*wert) feld->SetCaption(**wert);
    if (e.kWstunden) f.kWstunden.SetText(*e.kWstunden);
    if (e.WinterRGart) f.WinterRGart.SetText(*e.WinterRGart);
}

bool RefreshDesignPoint(Projektdaten& f) {
    if (!simulation::Eingaben_pruefen(f.Eingaben_fuer_Rechnung()).empty()) return false;
    // While still exists, Silent installs a handler that answers every message box with its
    // default button. Its destructor restores the previous handler whenever the function is left,
    // including by an exception.
    struct Silent {
        rt::MsgBoxHandler vorher = rt::SetMsgBoxHandler(
            [](const rt::MsgBoxRequest& box) { return rt::DefaultAnswer(box.buttons); });
        ~Silent() { rt::SetMsgBoxHandler(std::move(vorher)); }
    } still;
    return f.Kreis_Rech(7, 1, 100);
}

void FormCalculationHost::ShowHourglass(bool on) { f_.SetMousePointer(on ? ui::vbHourglass : ui::vbDefault); }

namespace {

// Mode 1 asks first whether to compute the winter condensing temperature instead of the power; the assistant's
// hint box must not cover the question.
bool Winter_fragen(Projektdaten& f) {
    // The hint panel is hidden before the question box opens.
    f.AssitPN.SetVisible(false);
    const std::string titel = simulation::Winterfrage::Titel(refrigerant::KM.KaelteM_Name);
    return rt::MsgBox(simulation::Winterfrage::Text(), rt::vbYesNo + rt::vbQuestion, titel) == rt::vbYes;
}

}  // namespace

bool Projektdaten::Kreis_Rech(std::int16_t modus, double x, double last, refrigerant::Kreislauf* kreis) {
    // The design point the user asks for (mode 1: the button beside the winter control and the lists that compute
    // it) starts like every command that calculates.
    if (modus == 1 && !Befehl_pruefen()) return false;
    // This rule runs before Eingaben_fuer_Rechnung reads the form, so whatever it changes on the
    // form reaches the calculation.
    rules::FollowCondensingTemperature(*this);
    simulation::Punktvorgabe vorgabe;
    vorgabe.x = x;
    vorgabe.last = last;
    if (modus == 1) vorgabe.Winter = Winter_fragen(*this);
    FormCalculationHost host(*this);
    simulation::Punktergebnis ergebnis;
    // Starting from the stored point figures lets any figure the calculation does not set keep its
    // earlier value when Rechnung.Punkt is written back.
    ergebnis.Werte = Rechnung.Punkt;
    // Without a caller's cycle, the calculation works on this local one, and it is discarded on
    // return.
    refrigerant::Kreislauf eigener;
    const bool gerechnet = simulation::Kreis_Rech(modus, vorgabe, Eingaben_fuer_Rechnung(), Energie,
                                                  kreis ? *kreis : eigener, ergebnis, host);
    // The settings, figures and fields are written back whether the calculation succeeded or not.
    // pc_min changes only when a value was returned.
    simulation::Einstellungen_einsetzen(ergebnis.Einstellungen);
    Rechnung.Punkt = ergebnis.Werte;
    if (ergebnis.Werte.pc_min) Rechnung.pc_min = *ergebnis.Werte.pc_min;
    ShowPointResults(*this, ergebnis.Felder);
    if (ergebnis.Felder.LeistZ) Ergebnis_ueberschrieben();
    return gerechnet;
}

}  // namespace plantform
