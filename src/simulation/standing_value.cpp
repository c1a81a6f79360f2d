#include "standing_value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "box_names.h"
#include "calculation_start.h"
#include "climate/annual_course.h"
#include "condenser_kind.h"
#include "headless_host.h"
#include "platform/files/input_snapshot.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/saturation_table.h"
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

namespace {

// What a plant tried gave: whether the start admitted it, whether every hour stood, why the first that did not failed.
struct Versuchsausgang {
    bool zugelassen = false, steht = false;
    std::optional<Stundenmangel> mangel;
};

// The plants tried while the program's input files are held (files::InputSnapshot, as each search holds them), with
// what they gave: a search tries many a plant twice (a way typed again in the message's order, the ends of a range),
// and a year can take a good part of a second. Kept by the boxes the searches type, then compared whole.
class Versuchsgedaechtnis {
public:
    const Versuchsausgang* Finden(const Anlage& form, bool mit_Jahresgang, const Energiedaten& e) {
        Aktuell();
        const auto fach = faecher_.find(Schluessel(form));
        if (fach == faecher_.end()) return nullptr;
        for (const Eintrag& x : fach->second)
            if (x.mit_Jahresgang == mit_Jahresgang && Gleich(x.energie, e) && x.form == form) return &x.ausgang;
        return nullptr;
    }
    void Merken(const Anlage& form, bool mit_Jahresgang, const Energiedaten& e, const Versuchsausgang& ausgang) {
        Aktuell();
        if (generation_ != 0) faecher_[Schluessel(form)].push_back({form, mit_Jahresgang, e, ausgang});
    }

private:
    struct Eintrag {
        Anlage form;
        bool mit_Jahresgang;
        Energiedaten energie;
        Versuchsausgang ausgang;
    };
    // Nothing is kept while no files are held, nor past the files held when it was tried.
    void Aktuell() {
        const std::uint64_t generation = files::InputSnapshotGeneration();
        if (generation == generation_) return;
        faecher_.clear();
        generation_ = generation;
    }
    static std::string Schluessel(const Anlage& a) {
        std::string schluessel;
        for (const plant::Ort box : {plant::Ort{&Anlage::Vfl_typ}, plant::Ort{&Anlage::Tc}, plant::Ort{&Anlage::t0},
                                     plant::Ort{&Anlage::tambient}, plant::Ort{&Anlage::dtVerfl},
                                     plant::Ort{&Anlage::t_K_wasser}, plant::Ort{&Anlage::WinterRGart}})
            schluessel += plant::Text(a, box) + '\n';
        return schluessel;
    }
    static bool Gleich(const Energiedaten& x, const Energiedaten& y) {
        return x.Betr_Std == y.Betr_Std && x.Energie_Faktor == y.Energie_Faktor && x.Strompreis == y.Strompreis &&
               x.Betr_Tage == y.Betr_Tage && x.CO2_Faktor == y.CO2_Faktor && x.Verd_Faktor == y.Verd_Faktor;
    }
    std::uint64_t generation_ = 0;
    std::map<std::string, std::vector<Eintrag>> faecher_;
};

// The plant `form` as typed tried: through the start's gate, then a year of the course `jahr` (none: the confirmed
// course's file), whose hours are judged as the run judges them.
Versuchsausgang Versuchen(const Anlage& form, const Energiedaten& energie, const AnnualCourse* jahr) {
    const rt::UnshownMessages still;
    HeadlessHost ohne_Fenster;
    SimulationResults erg;
    Energiedaten e = energie;
    refrigerant::Kreislauf kreis;
    Anlage eingaben = form;
    const std::optional<AdmittedRun> zugelassen = AdmitCalculation(eingaben, e, erg, ohne_Fenster, kreis);
    if (!zugelassen || still.asked()) return {};
    const Probejahr probe = Jahr_probieren(zugelassen->Anlage, zugelassen->Lauf, e, jahr);
    return {true, probe.steht && !still.asked(), probe.mangel};
}

Versuchsgedaechtnis& Gedaechtnis() {
    static Versuchsgedaechtnis gedaechtnis;
    return gedaechtnis;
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

Anlage Wie_getippt(const Anlage& a, plant::Ort box, const std::string& text, SimulationHost& host) {
    Anlage getippt = host.Eingetippt(a, box, text);
    const plant::Ort tc = &Anlage::Tc;
    if (box == tc || getippt.Tc.text == a.Tc.text) return getippt;
    // What the condensing temperature's rule says of the value it keeps is no refusal of the value typed.
    const rt::UnshownMessages still;
    return host.Eingetippt(getippt, tc, getippt.Tc.text);
}

Anlage ValueTrial::Typed(const Anlage& a, plant::Ort box, const std::string& text) const {
    return Wie_getippt(a, box, text, host_);
}

bool ValueTrial::Steht(Anlage form) {
    // The course's location, application and brine circuit.
    form.City_Name = kurs_.City_Name;
    form.Country_Name = kurs_.Country_Name;
    form.AnwendBereich = kurs_.AnwendBereich;
    form.Indirekt_Anlage = kurs_.Indirekt_Anlage;
    if (const Versuchsausgang* gemerkt = Gedaechtnis().Finden(form, jahr_.has_value(), energie_)) {
        zugelassen_ = gemerkt->zugelassen;
        mangel_ = gemerkt->mangel;
        return gemerkt->steht;
    }
    const Versuchsausgang ausgang = Versuchen(form, energie_, jahr_ ? &*jahr_ : nullptr);
    Gedaechtnis().Merken(form, jahr_.has_value(), energie_, ausgang);
    zugelassen_ = ausgang.zugelassen;
    mangel_ = ausgang.mangel;
    return ausgang.steht;
}

bool ValueTrial::EveryHourStands(const Anlage& a, plant::Ort box, const std::string& text) {
    mangel_.reset();
    angehoben_.reset();
    zugelassen_ = false;
    {
        // A message the box's rule would show for a value only tried refuses it.
        const rt::UnshownMessages still;
        getippt_ = Typed(a, box, text);
        if (still.asked()) return false;
    }
    return Stands(getippt_);
}

bool ValueTrial::Stands(Anlage form) {
    mangel_.reset();
    angehoben_.reset();
    gehoben_ = false;
    if (Steht(form)) return true;
    if (!winter_anheben) return false;
    const std::optional<double> winter = Tiefste_Winterregelung_der_Anlage(form, energie_, host_);
    if (!winter) return false;
    gehoben_ = true;
    const plant::Ort winterbox = &Anlage::WinterRGart;
    plant::Text_setzen(form, plant::Feld_von(winterbox), TypedValue(winterbox, *winter), shell::texte);
    if (!Steht(form)) return false;
    angehoben_ = winter;
    return true;
}

std::optional<double> ValueTrial::Tiefste_annehmbare_Winterregelung(const Anlage& a) const {
    // From the first row of the refrigerant's table, the lowest winter control the check takes, up to what the
    // compressor needs.
    const std::optional<refrigerant::Tabellenbereich> tabelle = refrigerant::KM_Tabellenbereich(a.KaelteM);
    if (!tabelle) return std::nullopt;
    constexpr double kKelvin = 273.15, kRundung = 1e-6;
    const double anfang = std::ceil(tabelle->T_erste_K - kKelvin - kRundung);
    Anlage tief = a;
    const plant::Ort winterbox = &Anlage::WinterRGart;
    plant::Text_setzen(tief, plant::Feld_von(winterbox), TypedValue(winterbox, anfang), shell::texte);
    if (!CheckPlant(tief)) return std::nullopt;
    return Tiefste_Winterregelung_der_Anlage(tief, energie_, host_).value_or(anfang);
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

namespace {

// The first of the values of the box (Candidates) with which every hour of the plant `a` stands; each side of its own
// value only as far as the values lie within the refrigerant's tables (Jenseits_der_Tabelle), a winter control below
// one the start refuses neither, for the compressor's limit refuses every lower one too.
std::optional<double> Erster_der_steht(ValueTrial& versuch, const Anlage& a, plant::Ort box, const Range& r) {
    bool unten_zu = false, oben_zu = false;
    for (const double w : Candidates(r)) {
        const bool hoeher = w > r.wert;
        bool& zu = hoeher ? oben_zu : unten_zu;
        if (zu) continue;
        if (versuch.EveryHourStands(a, box, TypedValue(box, w))) return w;
        zu = !versuch.Zugelassen() &&
             ((IsWinterControl(box) && !hoeher) || Jenseits_der_Tabelle(versuch.Getippt(), box, hoeher));
        if (unten_zu && oben_zu) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Wert_mit_Winterregelung> Wert_zur_Winterregelung(const CheckedPlant& geprueft, const Anlage& a,
                                                               const Energiedaten& energie, SimulationHost& host) {
    const Suchrahmen rahmen;
    ValueTrial versuch(a, energie, host);
    versuch.winter_anheben = true;
    for (const plant::Ort& box : BoxesTheHoursFollow(geprueft)) {
        if (IsWinterControl(box)) continue;
        if (const std::optional<double> w = Erster_der_steht(versuch, a, box, *RangeOf(geprueft, box)))
            return Wert_mit_Winterregelung{{box, TypedValue(box, *w)}, versuch.Angehobene_Winterregelung()};
    }
    return std::nullopt;
}

std::optional<NamedValue> ValueWithWhichEveryHourStands(const CheckedPlant& a, const RunRecord& lauf,
                                                        const Energiedaten& energie, SimulationHost& host) {
    const Suchrahmen rahmen;
    ValueTrial versuch(lauf, energie, host);
    for (const plant::Ort& box : BoxesTheHoursFollow(a))
        if (const std::optional<double> w = Erster_der_steht(versuch, a.Eingaben(), box, *RangeOf(a, box)))
            return NamedValue{box, TypedValue(box, *w)};
    return std::nullopt;
}

}  // namespace simulation
