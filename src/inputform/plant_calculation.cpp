#include "plant_calculation.h"

#include "platform/runtime/msgbox.h"
#include "rules/design_point.h"
#include "simulation/cycle_calculation.h"
#include "simulation/input_check.h"

namespace inputform {

void ShowPointResults(Projektdaten& f, const simulation::PointResults& e) {
    const std::pair<const std::optional<std::string>*, ui::Label*> beschriftungen[] = {
        {&e.LeistZ, &f.LeistZ}, {&e.Kaelte_P, &f.Kaelte_P}, {&e.BetrKo, &f.BetrKo},
        {&e.co2consum, &f.co2consum}, {&e.tSLeit, &f.tSLeit}};
    for (const auto& [wert, feld] : beschriftungen)
        if (*wert) feld->SetCaption(**wert);
}

void FormCalculationHost::ShowHourglass(bool on) { f_.SetMousePointer(on ? ui::vbHourglass : ui::vbDefault); }

namespace {

// Mode 1 asks first whether to compute the winter condensing temperature instead of the power; the assistant's
// hint box must not cover the question.
bool Winter_fragen(Projektdaten& f) {
    f.AssitPN.SetVisible(false);
    const std::string titel = simulation::Winterfrage::Titel(f.Anlage.KaelteM_Name);
    return rt::MsgBox(simulation::Winterfrage::Text(), rt::vbYesNo + rt::vbQuestion, titel) == rt::vbYes;
}

}  // namespace

bool Projektdaten::Kreis_Rech(std::int16_t modus, refrigerant::Kreislauf* kreis) {
    // The design point the user asks for with the button beside the winter control starts like every command that
    // calculates.
    if (modus == 1 && !Befehl_pruefen()) return false;
    return Punkt_rechnen(modus, kreis);
}

bool Projektdaten::Punkt_rechnen(std::int16_t modus, refrigerant::Kreislauf* kreis, simulation::Umfang umfang) {
    const bool winter = modus == 1 && Winter_fragen(*this);
    FormCalculationHost host(*this);
    simulation::Punktergebnis ergebnis;
    ergebnis.Werte = Rechnung.Punkt;
    refrigerant::Kreislauf eigener;
    const bool gerechnet =
        rules::Auslegungspunkt(Anlage, modus, winter, umfang, Energie, kreis ? *kreis : eigener,
                               host, ergebnis);
    Rechnung.Punkt = ergebnis.Werte;
    simulation::Punkt_pc_min(ergebnis.Werte, Rechnung);
    ShowPointResults(*this, ergebnis.Felder);
    if (ergebnis.Felder.LeistZ) Ergebnis_ueberschrieben();
    Anlage_zeigen();
    return gerechnet;
}

// The rules act on the form's plant. A pick asks its question only of a plant the calculation takes, so that it
// refuses nothing the user has not come to yet (the refrigerant, the capacity, the pumps of a brine plant): the
// next pick that shapes the plant asks it.
void Projektdaten::Auslegung_pruefen(plant::Anlage& a) {
    if (simulation::CheckPlant(a, simulation::Umfang::Regel)) Punkt_rechnen(1, nullptr, simulation::Umfang::Regel);
}

std::optional<double> Projektdaten::Auslegungs_COP(plant::Anlage&) {
    FormCalculationHost host(*this);
    simulation::Punktergebnis ergebnis;
    ergebnis.Werte = Rechnung.Punkt;
    const bool gerechnet = rules::Auslegungspunkt_still(Anlage, Energie, host, ergebnis);
    Rechnung.Punkt = ergebnis.Werte;
    if (!gerechnet) return std::nullopt;
    ShowPointResults(*this, ergebnis.Felder);
    if (ergebnis.Felder.LeistZ) Ergebnis_ueberschrieben();
    return Rechnung.Punkt.EER_Punkt;
}

}  // namespace inputform
