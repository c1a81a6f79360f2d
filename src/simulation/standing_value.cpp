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
#include "result_bounds.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "simulation_results.h"
#include "year_simulation.h"

namespace simulation {

using plant::Anlage;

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

std::vector<plant::Ort> BoxesTheHoursFollow(const CheckedPlant& a) {
    using enum Verfluessigerart;
    const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
    std::vector<plant::Ort> boxen = {&Anlage::dtVerfl, &Anlage::WinterRGart};
    if (art == W || art == KB || art == KI) boxen = {&Anlage::t_K_wasser};
    if (art == LI || art == FI) boxen = {&Anlage::tambient, &Anlage::WinterRGart};
    // The hours evaporate at part load from the evaporating temperature, and the compressor's lowest condensing
    // pressure follows from it.
    boxen.push_back(&Anlage::t0);
    // A plant without winter control has no value of it.
    std::erase_if(boxen, [&](const plant::Ort& box) { return !RangeOf(a, box); });
    return boxen;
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

namespace {

// The values of one refusal narrowed; false where none computes.
bool Werte_eingrenzen(const Anlage& a, ValueTrial& versuch, Eingabefehler& f, std::optional<Stundenmangel>& mangel) {
    Genannte_Werte& w = *f.werte;
    bool erster = true;
    const auto rechnet = [&](double c) {
        const bool steht = versuch.EveryHourStands(a, w.box, TypedValue(w.box, c));
        if (erster) mangel = versuch.Mangel();
        erster = false;
        return steht;
    };
    const double von = w.von.value_or(*w.bis - kSuchbereich), bis = w.bis.value_or(*w.von + kSuchbereich);
    std::optional<double> hoch, tief;
    // A value of another box than the winter control may need the winter control raised with it.
    versuch.winter_anheben = !IsWinterControl(w.box);
    if (w.bis)
        for (double c = bis; c >= von && !hoch; c -= 1)
            if (rechnet(c)) hoch = c;
    std::optional<double> winter = versuch.Angehobene_Winterregelung();
    // A value that needs the winter control raised is named alone, with it; a range's other end counts as typed.
    versuch.winter_anheben = versuch.winter_anheben && !w.bis;
    if (winter) tief = hoch;
    if (w.von)
        for (double c = von; c <= hoch.value_or(bis) && !tief; c += 1)
            if (rechnet(c)) tief = c;
    if (!winter) winter = versuch.Angehobene_Winterregelung();
    if ((w.bis && !hoch) || (w.von && !tief)) return false;
    if (hoch) w.bis = hoch;
    if (tief) w.von = tief;
    f.grund.resize(f.werte_ab);
    f.grund += f.nennung(w);
    const plant::Ort winterbox = &Anlage::WinterRGart;
    if (winter)
        f.grund += shell::Deutsch_oder_Englisch(" (mit ", " (with ") + Boxname(a, plant::Feld_von(winterbox)) + " " +
                   TypedValue(winterbox, *winter) + ")";
    return true;
}

}  // namespace

void Genannte_Werte_suchen(const Anlage& a, const Energiedaten& energie, SimulationHost& host,
                           std::vector<Eingabefehler>& fehler) {
    ValueTrial versuch(a, energie, host);
    for (Eingabefehler& f : fehler) {
        if (!f.werte) continue;
        // Why the year with the bound itself does not stand, for what the plant needs where no value does.
        std::optional<Stundenmangel> mangel;
        if (Werte_eingrenzen(a, versuch, f, mangel) || fehler.size() > 1) continue;
        // With another box refused too, a value may compute once that box is mended: the values stay as named.
        const std::string braucht = Braucht(mangel.value_or(Stundenmangel::Kein_Ergebnis));
        f.grund.resize(f.werte_ab);
        f.grund += shell::Deutsch_oder_Englisch("; mit keinem Wert davon wird jede Stunde berechnet: die Anlage "
                                                "braucht " + braucht,
                                                "; no value of these has every hour calculated: the plant needs " +
                                                    braucht);
    }
}

}  // namespace simulation
