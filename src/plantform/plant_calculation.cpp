#include "plant_calculation.h"

#include "platform/runtime/msgbox.h"
#include "rules/design_point.h"

namespace plantform {

void ShowPointResults(Projektdaten& f, const simulation::PointResults& e) {
    const std::pair<const std::optional<std::string>*, ui::Label*> beschriftungen[] = {
        {&e.LeistZ, &f.LeistZ}, {&e.Kaelte_P, &f.Kaelte_P}, {&e.BetrKo, &f.BetrKo},
        {&e.co2consum, &f.co2consum}, {&e.tSLeit, &f.tSLeit}};
    for (const auto& [wert, feld] : beschriftungen)
        if (*wert) feld->SetCaption(**wert);
}

void FormCalculationHost::ShowHourglass(bool on) { f_.SetMousePointer(on ? ui::vbHourglass : ui::vbDefault); }

void FormCalculationHost::HideAssistant() { f_.AssitPN.SetVisible(false); }

bool FormCalculationHost::AskYesNo(const std::string& text, const std::string& title) {
    return rt::MsgBox(text, rt::vbYesNo + rt::vbQuestion, title) == rt::vbYes;
}

bool Projektdaten::Kreis_Rech(std::int16_t modus) {
    // The design point the user asks for (mode 1: the button beside the winter control and the lists that compute
    // it) starts like every command that calculates.
    if (modus == 1 && !Befehl_pruefen()) return false;
    FormCalculationHost host(*this);
    simulation::PointResults ergebnis;
    const bool gerechnet = rules::Auslegungspunkt(Anlage, modus, host, ergebnis);
    ShowPointResults(*this, ergebnis);
    if (ergebnis.LeistZ) Ergebnis_ueberschrieben();
    Anlage_zeigen();
    return gerechnet;
}

// The rules act on the form's plant.
void Projektdaten::Auslegung_pruefen(plant::Anlage&) { Kreis_Rech(1); }

double Projektdaten::Auslegungs_COP(plant::Anlage&) {
    FormCalculationHost host(*this);
    simulation::PointResults ergebnis;
    if (rules::Auslegungspunkt_still(Anlage, host, ergebnis)) {
        ShowPointResults(*this, ergebnis);
        if (ergebnis.LeistZ) Ergebnis_ueberschrieben();
    }
    return rules::Letztes_Auslegungs_COP();
}

}  // namespace plantform
