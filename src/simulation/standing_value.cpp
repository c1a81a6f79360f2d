#include "standing_value.h"

#include <algorithm>
#include <cmath>

#include "box_names.h"
#include "calculation_start.h"
#include "climate/annual_course.h"
#include "condenser_kind.h"
#include "headless_host.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "shell/language_texts.h"
#include "simulation_results.h"
#include "year_simulation.h"

namespace simulation {

using plant::Anlage;

namespace {

bool IsWinterControl(plant::Ort box) { return box == plant::Ort{&Anlage::WinterRGart}; }

// The value the box holds for the run, and the range its values are tried in.
struct Range {
    double wert = 0, unten = 0, oben = 0;
};

std::optional<Range> RangeAround(plant::Ort box, const std::optional<double>& wert) {
    if (!wert) return std::nullopt;
    const plant::Feld& feld = plant::Feld_von(box);
    Range r{*wert, *wert - kSuchbereich, *wert + kSuchbereich};
    if (feld.ab) r.unten = std::max(r.unten, *feld.ab);
    if (feld.bis) r.oben = std::min(r.oben, *feld.bis);
    return r;
}

std::optional<Range> RangeOf(const CheckedPlant& a, plant::Ort box) {
    if (IsWinterControl(box)) return RangeAround(box, a.WinterRGart);
    const auto zahl = std::get_if<plant::Zahlfeld Anlage::*>(&box);
    return RangeAround(box, zahl ? a.Zahl(*zahl) : std::nullopt);
}

}  // namespace

std::optional<double> ValueOf(const Anlage& a, plant::Ort box) {
    if (!IsWinterControl(box)) return Getippte_Zahl(plant::Text(a, box));
    if (a.WinterRGart == plant::Winterregelung::Ohne) return std::nullopt;
    const std::string text = plant::Text(a, box);
    return rt::Trim(text).empty() ? 0.0 : Winter_Temperatur(text);
}

namespace {

// The whole values of the range other than the box's own, nearest first, the lower before the higher.
std::vector<double> Candidates(const Range& r) {
    std::vector<double> werte;
    for (double w = std::ceil(r.unten); w <= r.oben; ++w)
        if (w != r.wert) werte.push_back(w);
    std::stable_sort(werte.begin(), werte.end(),
                     [&](double x, double y) { return std::fabs(x - r.wert) < std::fabs(y - r.wert); });
    return werte;
}

}  // namespace

ValueTrial::ValueTrial(const RunRecord& lauf, const Energiedaten& energie, SimulationHost& host)
    : kurs_(lauf), energie_(energie), host_(host) {}

ValueTrial::ValueTrial(const Anlage& a, const Energiedaten& energie, SimulationHost& host)
    : energie_(energie), host_(host) {
    const Jahresgang_Wahl wahl{plant::Text(a, &Anlage::AnwendBereich), a.City_Name, a.Country_Name};
    const climate::JahresGangModell modell = Jahresgang_Modell(wahl, climate::kBezugsort);
    jahr_ = Jahresgang_des_Modells(modell);
    kurs_.City_Name = climate::kBezugsort;
    kurs_.Country_Name = modell.Combo1;
    kurs_.AnwendBereich = a.AnwendBereich;
    using plant::Anlagentyp;
    const bool sole = a.Rechart_combo == Anlagentyp::Rechart1 || a.Rechart_combo == Anlagentyp::Rechart2;
    kurs_.Indirekt_Anlage = sole ? 1 : a.Indirekt_Anlage;
}

Anlage ValueTrial::Typed(const Anlage& a, plant::Ort box, const std::string& text) const {
    return host_.Eingetippt(a, box, text);
}

bool ValueTrial::Steht(Anlage form) {
    // The course's location, application and brine circuit.
    form.City_Name = kurs_.City_Name;
    form.Country_Name = kurs_.Country_Name;
    form.AnwendBereich = kurs_.AnwendBereich;
    form.Indirekt_Anlage = kurs_.Indirekt_Anlage;
    const rt::UnshownMessages still;
    HeadlessHost ohne_Fenster;
    SimulationResults erg;
    Energiedaten e = energie_;
    refrigerant::Kreislauf kreis;
    const std::optional<AdmittedRun> zugelassen = AdmitCalculation(form, e, erg, ohne_Fenster, kreis);
    if (!zugelassen || still.asked()) return false;
    const Probejahr probe = Jahr_probieren(zugelassen->Anlage, zugelassen->Lauf, e, jahr_ ? &*jahr_ : nullptr);
    mangel_ = probe.mangel;
    return probe.steht && !still.asked();
}

bool ValueTrial::EveryHourStands(const Anlage& a, plant::Ort box, const std::string& text) {
    mangel_.reset();
    angehoben_.reset();
    Anlage form;
    {
        // A message the box's rule would show for a value only tried refuses it.
        const rt::UnshownMessages still;
        form = Typed(a, box, text);
        if (still.asked()) return false;
    }
    return Stands(std::move(form));
}

bool ValueTrial::Stands(Anlage form) {
    mangel_.reset();
    angehoben_.reset();
    if (Steht(form)) return true;
    if (!winter_anheben) return false;
    const std::optional<double> winter = Tiefste_Winterregelung_der_Anlage(form, energie_, host_);
    if (!winter) return false;
    const plant::Ort winterbox = &Anlage::WinterRGart;
    plant::Text_setzen(form, plant::Feld_von(winterbox), TypedValue(winterbox, *winter), shell::texte);
    if (!Steht(form)) return false;
    angehoben_ = winter;
    return true;
}

std::string TypedValue(plant::Ort box, double wert) {
    return rt::CStr(wert) + (IsWinterControl(box) ? " °C" : "");
}

std::vector<plant::Ort> BoxesTheHoursFollow(const Anlage& a) {
    using enum Verfluessigerart;
    const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
    std::vector<plant::Ort> boxen = {&Anlage::dtVerfl, &Anlage::WinterRGart};
    if (art == W || art == KB || art == KI) boxen = {&Anlage::t_K_wasser};
    if (art == LI || art == FI) boxen = {&Anlage::tambient, &Anlage::WinterRGart};
    // The hours evaporate at part load from the evaporating temperature, and the compressor's lowest condensing
    // pressure follows from it.
    boxen.push_back(&Anlage::t0);
    return boxen;
}

std::vector<plant::Ort> BoxesTheHoursFollow(const CheckedPlant& a) {
    std::vector<plant::Ort> boxen = BoxesTheHoursFollow(a.Eingaben());
    // A plant without winter control has no value of it.
    std::erase_if(boxen, [&](const plant::Ort& box) { return !RangeOf(a, box); });
    return boxen;
}

std::vector<double> NearestValues(const Anlage& a, plant::Ort box) {
    const std::optional<Range> r = RangeAround(box, ValueOf(a, box));
    return r ? Candidates(*r) : std::vector<double>{};
}

std::string BoxCaption(const CheckedPlant& a, const RunRecord& lauf, plant::Ort box) {
    return Boxname(a.Eingaben(), box, lauf.Einstellungen.CO2_Transkrit == 1);
}

std::vector<std::string> Dazu_gesetzt(const Anlage& vorher, const Anlage& getippt,
                                      const std::vector<plant::Ort>& boxen) {
    std::vector<std::string> dazu;
    for (const plant::Ort& box : boxen) {
        const std::string text = rt::Trim(plant::Text(getippt, box));
        const std::string vorher_text = plant::Text(vorher, box);
        const bool anders = IsWinterControl(box) ? Winter_Temperatur(text) != Winter_Temperatur(vorher_text)
                                                 : rt::TypedNumber(text) != rt::TypedNumber(vorher_text);
        if (anders) dazu.push_back(Boxname(getippt, plant::Feld_von(box)) + " " + Mit_Einheit({box, text}));
    }
    return dazu;
}

std::string Mit_Einheit(const NamedValue& wert) {
    const char* einheit = plant::Feld_von(wert.box).einheit;
    const bool zahl = std::holds_alternative<plant::Zahlfeld Anlage::*>(wert.box);
    return zahl && *einheit ? wert.text + " " + einheit : wert.text;
}

std::optional<Wert_mit_Winterregelung> Wert_zur_Winterregelung(const CheckedPlant& geprueft, const Anlage& a,
                                                               const Energiedaten& energie, SimulationHost& host) {
    ValueTrial versuch(a, energie, host);
    versuch.winter_anheben = true;
    for (const plant::Ort& box : BoxesTheHoursFollow(geprueft)) {
        if (IsWinterControl(box)) continue;
        for (const double w : Candidates(*RangeOf(geprueft, box)))
            if (versuch.EveryHourStands(a, box, TypedValue(box, w)))
                return Wert_mit_Winterregelung{{box, TypedValue(box, w)}, versuch.Angehobene_Winterregelung()};
    }
    return std::nullopt;
}

std::optional<NamedValue> ValueWithWhichEveryHourStands(const CheckedPlant& a, const RunRecord& lauf,
                                                        const Energiedaten& energie, SimulationHost& host) {
    ValueTrial versuch(lauf, energie, host);
    for (const plant::Ort& box : BoxesTheHoursFollow(a))
        for (const double w : Candidates(*RangeOf(a, box)))
            if (versuch.EveryHourStands(a.Eingaben(), box, TypedValue(box, w)))
                return NamedValue{box, TypedValue(box, w)};
    return std::nullopt;
}

}  // namespace simulation
