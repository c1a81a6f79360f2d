#include "plant_calculation.h"

#include "platform/runtime/msgbox.h"
#include "simulation/cycle_calculation.h"

namespace plantform {

simulation::PlantInputs PlantInputsOfForm(const Projektdaten& f) {
    simulation::PlantInputs a;
    a.Q0 = f.Q0.Text();
    a.t0 = f.t0.Text();
    a.Tc = f.Tc.Text();
    a.P_gasK = f.P_gasK.Text();
    a.KaelteM = f.KaelteM.Text();
    a.Combo1 = f.Combo1.Text();
    a.Anlagenart_Combo = f.Anlagenart_Combo.Text();
    a.Verdichterbauart = f.Verdichterbauart.Text();
    a.verdichter_typ = f.verdichter_typ.Text();
    a.Rechart_combo = f.Rechart_combo.Text();
    a.RGart = f.RGart.Text();
    a.WinterRGart = f.WinterRGart.Text();
    a.AnwendBereich = f.AnwendBereich.Text();
    a.Check3D1 = static_cast<std::int16_t>(f.Check3D1.Value());
    a.ECO_OPT = static_cast<std::int16_t>(f.ECO_OPT.Value());
    a.Gleitopt = f.Gleitopt.Value();
    a.dtVerfl_Wert = f.dtVerfl_Wert;
    a.Indirekt_Anlage = f.Indirekt_Anlage;
    return a;
}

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

bool Projektdaten::Kreis_Rech(std::int16_t modus, double x, double last) {
    FormCalculationHost host(*this);
    simulation::PointResults ergebnis;
    const bool gerechnet = simulation::Kreis_Rech(modus, x, last, PlantInputsOfForm(*this), ergebnis, host);
    ShowPointResults(*this, ergebnis);
    return gerechnet;
}

}  // namespace plantform
