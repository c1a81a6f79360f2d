#include "standing_value.h"

#include <algorithm>
#include <cmath>

#include "calculation_start.h"
#include "condenser_kind.h"
#include "headless_host.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/str.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "simulation_results.h"
#include "year_simulation.h"

namespace simulation {

using plant::Anlage;
using shell::Deutsch_oder_Englisch;

namespace {

// How far from a temperature's own value its values are tried, K.
constexpr double kSuchbereich = 100;

bool IsWinterControl(plant::Ort box) { return box == plant::Ort{&Anlage::WinterRGart}; }

// The value the box holds for the run, and the range its values are tried in.
struct Range {
    double wert = 0, unten = 0, oben = 0;
};

std::optional<Range> RangeOf(const CheckedPlant& a, plant::Ort box) {
    const plant::Feld& feld = plant::Feld_von(box);
    std::optional<double> wert;
    if (IsWinterControl(box))
        wert = a.WinterRGart;
    else if (const auto zahl = std::get_if<plant::Zahlfeld Anlage::*>(&box))
        wert = a.Zahl(*zahl);
    if (!wert) return std::nullopt;
    Range r{*wert, *wert - kSuchbereich, *wert + kSuchbereich};
    if (feld.ab) r.unten = std::max(r.unten, *feld.ab);
    if (feld.bis) r.oben = std::min(r.oben, *feld.bis);
    return r;
}

// The whole values of the range other than the box's own, nearest first, the lower before the higher.
std::vector<double> Candidates(const Range& r) {
    std::vector<double> werte;
    for (double w = std::ceil(r.unten); w <= r.oben; ++w)
        if (w != r.wert) werte.push_back(w);
    std::stable_sort(werte.begin(), werte.end(),
                     [&](double x, double y) { return std::fabs(x - r.wert) < std::fabs(y - r.wert); });
    return werte;
}

// The text a value is typed as: a number in the program's format, a winter control as its list shows it.
std::string Typed(plant::Ort box, double wert) {
    return rt::CStr(wert) + (IsWinterControl(box) ? " °C" : "");
}

// Whether the value typed into the box passes the calculation start and gives a year whose every hour stands.
bool EveryHourStands(const CheckedPlant& a, const RunRecord& lauf, const Energiedaten& energie, SimulationHost& host,
                     plant::Ort box, const std::string& text) {
    Anlage form = host.Eingetippt(a.Eingaben(), box, text);
    // The run's annual course: its location and application, which the dialog confirmed.
    form.City_Name = lauf.City_Name;
    form.Country_Name = lauf.Country_Name;
    form.AnwendBereich = lauf.AnwendBereich;
    form.Indirekt_Anlage = lauf.Indirekt_Anlage;
    // A value only tried says nothing: a message it would show refuses it.
    const rt::UnshownMessages still;
    HeadlessHost ohne_Fenster;
    SimulationResults erg;
    Energiedaten e = energie;
    refrigerant::Kreislauf kreis;
    const std::optional<AdmittedRun> zugelassen = AdmitCalculation(form, e, erg, ohne_Fenster, kreis);
    return zugelassen && !still.asked() && Jede_Stunde_steht(zugelassen->Anlage, zugelassen->Lauf, e) &&
           !still.asked();
}

}  // namespace

std::vector<plant::Ort> BoxesTheHoursFollow(const CheckedPlant& a) {
    using enum Verfluessigerart;
    const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
    std::vector<plant::Ort> boxen = {&Anlage::dtVerfl, &Anlage::WinterRGart};
    if (art == W || art == KB || art == KI) boxen = {&Anlage::t_K_wasser};
    if (art == LI || art == FI) boxen = {&Anlage::tambient, &Anlage::WinterRGart};
    // A plant without winter control has no value of it.
    std::erase_if(boxen, [&](const plant::Ort& box) { return !RangeOf(a, box); });
    return boxen;
}

std::string BoxCaption(const CheckedPlant& a, const RunRecord& lauf, plant::Ort box) {
    const shell::Caption_Texte& t = shell::texte;
    if (box == plant::Ort{&Anlage::dtVerfl})
        return t.TempDiff_Cap + " " + (lauf.Einstellungen.CO2_Transkrit == 1 ? t.GasK_Cap : t.Verfluessiger_Cap);
    if (box == plant::Ort{&Anlage::WinterRGart})
        return t.Temperatur_Cap + " " + t.Verfluessigung_Cap + " " + t.TalvCap_47;
    if (box == plant::Ort{&Anlage::tambient})
        return t.tamb_Cap + Deutsch_oder_Englisch(" (Raum des Verflüssigers)", " (room of the condenser)");
    using enum Verfluessigerart;
    const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
    // The upper stage's temperature stands under the condensing temperature's caption.
    if (art == KB || art == KI || a.Rechart_combo == plant::Anlagentyp::Rechart6)
        return t.Temperatur_Cap + " " + t.Verfluessigung_Cap + Deutsch_oder_Englisch(" (obere Stufe)", " (upper stage)");
    return t.Temperatur_Cap + " " + t.Vorlauf_Cap + Deutsch_oder_Englisch(" (Kühlwasser)", " (cooling water)");
}

std::optional<NamedValue> ValueWithWhichEveryHourStands(const CheckedPlant& a, const RunRecord& lauf,
                                                        const Energiedaten& energie, SimulationHost& host) {
    for (const plant::Ort& box : BoxesTheHoursFollow(a))
        for (const double w : Candidates(*RangeOf(a, box)))
            if (EveryHourStands(a, lauf, energie, host, box, Typed(box, w))) return NamedValue{box, Typed(box, w)};
    return std::nullopt;
}

}  // namespace simulation
