#include "plant_calculation.h"

#include "platform/runtime/msgbox.h"
#include "rules/co2_rules.h"
#include "simulation/cycle_calculation.h"
#include "simulation/input_check.h"

namespace plantform {

void ShowPointResults(Projektdaten& f, const simulation::PointResults& e) {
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
    struct Silent {
        rt::MsgBoxHandler vorher = rt::SetMsgBoxHandler(
            [](const rt::MsgBoxRequest& box) { return rt::DefaultAnswer(box.buttons); });
        ~Silent() { rt::SetMsgBoxHandler(std::move(vorher)); }
    } still;
    return f.Kreis_Rech(7, 1, 100);
}

void FormCalculationHost::ShowHourglass(bool on) { f_.SetMousePointer(on ? ui::vbHourglass : ui::vbDefault); }

void FormCalculationHost::HideAssistant() { f_.AssitPN.SetVisible(false); }

bool FormCalculationHost::AskYesNo(const std::string& text, const std::string& title) {
    return rt::MsgBox(text, rt::vbYesNo + rt::vbQuestion, title) == rt::vbYes;
}

bool Projektdaten::Kreis_Rech(std::int16_t modus, double x, double last, refrigerant::Kreislauf* kreis) {
    // The design point the user asks for (mode 1: the button beside the winter control and the lists that compute
    // it) starts like every command that calculates.
    if (modus == 1 && !Befehl_pruefen()) return false;
    rules::FollowCondensingTemperature(*this);
    FormCalculationHost host(*this);
    simulation::PointResults ergebnis;
    refrigerant::Kreislauf eigener;
    const bool gerechnet =
        simulation::Kreis_Rech(modus, x, last, Eingaben_fuer_Rechnung(), kreis ? *kreis : eigener, ergebnis, host);
    ShowPointResults(*this, ergebnis);
    if (ergebnis.LeistZ) Ergebnis_ueberschrieben();
    return gerechnet;
}

}  // namespace plantform
