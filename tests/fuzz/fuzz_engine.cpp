// The plant calculation on an input record as the input form hands it over, without the check of the form's
// commands: the design point in every mode that computes one, then the whole year with the annual-course dialog
// confirmed as it opens. Whatever the record holds, nothing shown, written or printed breaks the invariants of
// fuzz_invariants.h: the engine stops with a message instead. A year refused for hours that do not stand names a
// value of a box: typed there as the form takes it, the year computes.
//
// The input encodes the record: its last byte picks the plant it starts from, the byte before it the city whose
// climate the year takes (the first, Eschborn, when there is none), the bytes before them are edits, each a field
// the user sets on the form and the value it gets, followed by the rule the form runs for it, so that a few bytes
// reach any input of a realistic plant. Numbers come mostly as a user types them, down to thousandths (a capacity
// of 0.005 kW), now and then as any number at all. The plants: the form's start plant and the shipped samples
// (German and English, as the project reader takes them), then from the propane sample every refrigerant of the
// list in every plant type, every condenser type (each with the winter control the calculation start names where it
// refuses the plant's), the ammonia sample with hot-water recovery beside its free cooling and heating, and the
// plants of tests/fixtures/hours_judged, whose hours are held or whose year is refused naming a value;
// scripts/fuzz seeds one input per plant and one per city.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "climate/annual_course.h"
#include "climate/climate_file_name.h"
#include "fuzz_invariants.h"
#include "fuzz_program.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "platform/files/file_numbers.h"
#include "platform/files/item_reader.h"
#include "platform/files/open_helpers.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "project/project_reading.h"
#include "rules/co2_rules.h"
#include "rules/compressor_rules.h"
#include "rules/condenser_rules.h"
#include "rules/headless_rules.h"
#include "rules/plant_type_rules.h"
#include "rules_answered_yes.h"
#include "rules/temperature_rules.h"
#include "shell/language_texts.h"
#include "simulation/calculation_start.h"
#include "simulation/cycle_calculation.h"
#include "simulation/headless_host.h"
#include "simulation/input_check.h"

namespace {

// The rules of a form without its window, the design-point question answered Yes.
using Regeln = testing_rules::AnsweredYes;

// A winter control below what the compressor needs at the design point, raised to the whole degree the calculation
// start names, as the user types it after the start's message.
void Winterregelung_die_rechnet(plant::Anlage& a) {
    const std::optional<simulation::CheckedPlant> geprueft = simulation::CheckPlant(a);
    if (!geprueft) return;
    simulation::Punktergebnis punkt;
    refrigerant::Kreislauf kreis;
    simulation::HeadlessHost host;
    simulation::Energiedaten energie;
    if (!simulation::Kreis_Rech(0, {}, *geprueft, energie, kreis, punkt, host) || !punkt.Werte.tcWinter_min) return;
    const double noetig = *punkt.Werte.tcWinter_min;
    if (geprueft->WinterRGart.value_or(0) + 1 < noetig)
        a.WinterRGart = plant::Wahl::Getippt(rt::CStr(rt::Int(noetig)) + " °C");
}

// The propane sample with a refrigerant of the list and a plant type, picked as on the form.
plant::Anlage Kaeltemittel_und_Typ(plant::Anlage a, const std::string& kaeltemittel, plant::Anlagentyp typ) {
    Regeln regeln;
    a.KaelteM = kaeltemittel;
    rules::KaelteM_Click(a);
    a.PumpCap.text = "2";  // the pumps of the brine types
    a.Rechart_combo = plant::Wahl::Eintrag(typ);
    rules::Rechart_combo_Click(a, regeln);
    Winterregelung_die_rechnet(a);
    return a;
}

// The plants an input starts from.
const std::vector<plant::Anlage>& Plants() {
    static const std::vector<plant::Anlage> plants = [] {
        std::vector<plant::Anlage> p{plant::Anlage{}};
        for (const char* sample : {"Beispiel Propan Gewerbekaelte.prj", "Beispiel Ammoniak Sole Prozesskaelte.prj",
                                   "Beispiel CO2 transkritisch Parallelverdichtung.prj",
                                   "Sample propane commercial refrigeration.prj",
                                   "Sample ammonia brine process cooling.prj",
                                   "Sample CO2 transcritical parallel compression.prj"})
            if (auto a = project::Projekt_lesen(sample)) p.push_back(*a);
        if (p.size() < 7) return p;
        const plant::Anlage propan = p[1];
        for (const std::string& kaeltemittel : plant::Listentexte(plant::Liste::Kaeltemittel, shell::texte))
            for (const int typ : plant::Angebot(plant::Liste::Anlagentyp))
                p.push_back(Kaeltemittel_und_Typ(propan, kaeltemittel, static_cast<plant::Anlagentyp>(typ)));
        for (const int k : plant::Angebot(plant::Liste::Kondensator)) {
            plant::Anlage a = propan;
            Regeln regeln;
            a.Vfl_typ = plant::Wahl::Eintrag(k);
            rules::Vfl_typ_Click(a, regeln);
            Winterregelung_die_rechnet(a);
            p.push_back(a);
        }
        plant::Anlage warmwasser = p[2];
        warmwasser.WaterCheck = plant::kAn;
        warmwasser.M_enth.text = "2000";
        warmwasser.T_enth.text = "55";
        p.push_back(warmwasser);
        // Plants whose hours do not all stand as their air or water gives them: held, or refused naming a value.
        for (const char* beurteilt :
             {"co2_evaporating_12_winter_35", "co2_chilled_water_floating", "isobutane_booster_floating",
              "ethane_water_cooled_floating", "ethane_cascade_floating", "ethane_indoor", "ethane_air_cooled",
              "r744_cascade_air_conditioning", "co2_flooded_dry_cooler_floating", "co2_evaporating_25_floating",
              "co2_parallel_indoor_50", "co2_parallel_indoor_54", "co2_indoor_54_evaporating_-5",
              "co2_chilled_water_indoor_54"})
            if (auto a = project::Projekt_lesen(std::string(WENDRASOL_FIXTURES_DIR) + "/hours_judged/" + beurteilt +
                                                ".prj"))
                p.push_back(*a);
        // Plants at small lifts: the propane/butane blend and propane on boosters, CO2 whose upper stage is its
        // evaporation.
        for (const char* klein : {"r290_600_booster_10kW", "r290_600_booster_1kW_floating", "r290_booster_1kW_floating",
                                  "co2_booster_upper_stage_at_t0"})
            if (auto a = project::Projekt_lesen(std::string(WENDRASOL_FIXTURES_DIR) + "/small_lift/" + klein + ".prj"))
                p.push_back(*a);
        return p;
    }();
    return plants;
}

// The cities of the German climate file (records of ten items, the name first), the reference location first.
const std::vector<std::string>& Cities() {
    static const std::vector<std::string> cities = [] {
        std::vector<std::string> c{climate::kBezugsort};
        const int nr = files::FreeFile();
        files::Open_Input(climate::Klima_Datei("GERMANY_"), nr);
        std::string item;
        for (int i = 0; files::Input(nr, item); ++i)
            if (i % 10 == 0 && !item.empty() && item != climate::kBezugsort) c.push_back(item);
        files::Close(nr);
        return c;
    }();
    return cities;
}

// The fields an edit can reach: those the user sets on the form, through a control the form shows (the
// suction-line heat exchanger's box is never shown). The values the rules and the calculation keep are theirs.
std::vector<const plant::Feld*> Editable() {
    std::vector<const plant::Feld*> felder;
    for (const plant::Feld& f : plant::Felder())
        if (f.steuerelement && std::string_view(f.steuerelement) != "Check3D1") felder.push_back(&f);
    return felder;
}

// The rule the form runs when the user has set a field: picked from its list, or typed with Enter.
void Regel_des_Feldes(const plant::Feld& feld, plant::Anlage& a) {
    static const std::map<std::string_view, std::function<void(plant::Anlage&, rules::RuleHost&)>> regeln = {
        {"KaelteM", [](plant::Anlage& a, rules::RuleHost&) { rules::KaelteM_Click(a); }},
        {"Rechart_combo", rules::Rechart_combo_Click},
        {"Vfl_typ", rules::Vfl_typ_Click},
        {"t_K_wasser", [](plant::Anlage& a, rules::RuleHost& h) { rules::t_K_wasser_KeyPress(a, 13, h); }},
        {"tambient", [](plant::Anlage& a, rules::RuleHost& h) { rules::tambient_KeyPress(a, 13, h); }},
        {"Tc", [](plant::Anlage& a, rules::RuleHost& h) { rules::Tc_KeyPress(a, 13, h); }},
        {"dtVerfl", [](plant::Anlage& a, rules::RuleHost& h) { rules::dtVerfl_KeyPress(a, 13, h); }},
        {"t0", [](plant::Anlage& a, rules::RuleHost&) { rules::t0_KeyPress(a, 13); }},
        {"t_nutz", [](plant::Anlage& a, rules::RuleHost&) { rules::t_nutz_KeyPress(a, 13); }},
        {"DT_v_combo", [](plant::Anlage& a, rules::RuleHost&) { rules::DT_v_combo_Click(a); }},
        {"RGart", rules::RGart_Click},
        {"verdichter_typ", [](plant::Anlage& a, rules::RuleHost&) { rules::verdichter_typ_Click(a); }},
        {"Combo1", rules::Combo1_Click},
        {"Tempbereich", rules::Tempbereich_Click},
        {"AnwendBereich", rules::AnwendBereich_Click},
    };
    const auto regel = regeln.find(feld.name);
    if (regel == regeln.end()) return;
    Regeln host;
    regel->second(a, host);
}

// A number: mostly one a user types, in steps of a tenth or of a thousandth, now and then any number at all.
double Number(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0: return in.ConsumeFloatingPoint<double>();
    case 1: case 2: return in.ConsumeIntegral<std::int16_t>() / 1000.0;
    default: return in.ConsumeIntegral<std::int16_t>() / 10.0;
    }
}

// A text of a box: a number in the user's regional format, or now and then any text.
std::string Box(FuzzedDataProvider& in) {
    if (in.ConsumeIntegralInRange(0, 7) == 0) return in.ConsumeRandomLengthString(12);
    return rt::CStr(Number(in));
}

// The refrigerants of the list, or any text.
std::string Refrigerant(FuzzedDataProvider& in) {
    static const std::vector<std::string> names = plant::Listentexte(plant::Liste::Kaeltemittel, shell::texte);
    if (in.ConsumeIntegralInRange(0, 15) == 0) return in.ConsumeRandomLengthString(20);
    return names[in.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
}

// One edit: the field's new value, of its kind.
struct Edit {
    FuzzedDataProvider& in;
    const plant::Feld& feld;
    plant::Anlage& a;

    void operator()(std::monostate) const {}
    void operator()(std::string plant::Anlage::*m) const {
        const std::string_view name = feld.name;
        a.*m = name == "KaelteM" || name == "KaelteM_Name" ? Refrigerant(in) : in.ConsumeRandomLengthString(20);
    }
    void operator()(plant::Zahlfeld plant::Anlage::*m) const { (a.*m).text = Box(in); }
    void operator()(plant::Wahl plant::Anlage::*m) const {
        const std::size_t eintraege =
            feld.liste ? plant::Listentexte(*feld.liste, shell::texte).size() : 0;
        if (eintraege == 0 || in.ConsumeIntegralInRange(0, 15) == 0)
            a.*m = plant::Wahl::Getippt(in.ConsumeRandomLengthString(20));
        else
            a.*m = plant::Wahl::Eintrag(in.ConsumeIntegralInRange<int>(0, static_cast<int>(eintraege) - 1));
    }
    void operator()(std::int16_t plant::Anlage::*m) const {
        a.*m = in.ConsumeIntegralInRange(0, 15) == 0 ? in.ConsumeIntegral<std::int16_t>()
                                                     : in.ConsumeIntegralInRange<std::int16_t>(0, 3);
    }
    void operator()(bool plant::Anlage::*m) const { a.*m = in.ConsumeBool(); }
    void operator()(plant::Abtauung plant::Anlage::*m) const {
        a.*m = static_cast<plant::Abtauung>(in.ConsumeIntegralInRange(0, 5));
    }
    void operator()(double plant::Anlage::*m) const { a.*m = Number(in); }
};

struct Record {
    plant::Anlage anlage;
    std::string ort;
};

Record Record_lesen(FuzzedDataProvider& in) {
    static const std::vector<const plant::Feld*> felder = Editable();
    const std::vector<plant::Anlage>& plants = Plants();
    Record r{plants[in.ConsumeIntegralInRange<std::size_t>(0, plants.size() - 1)], ""};
    r.ort = Cities()[in.ConsumeIntegralInRange<std::size_t>(0, Cities().size() - 1)];
    while (in.remaining_bytes() > 0) {
        const plant::Feld& feld = *felder[in.ConsumeIntegralInRange<std::size_t>(0, felder.size() - 1)];
        std::visit(Edit{in, feld, r.anlage}, feld.ort);
        if (in.ConsumeBool()) Regel_des_Feldes(feld, r.anlage);
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Program_started();
    FuzzedDataProvider in(data, size);
    const Record record = Record_lesen(in);
    const plant::Anlage& form = record.anlage;
    rules::JahrOhneFenster host(record.ort);
    simulation::Energiedaten energie;
    // Each design point on the plant as the input check admits it for its road: the fan-power rule's as a rule's,
    // the others as a command's.
    for (std::int16_t modus : {7, 6, 1, 0}) {
        const simulation::Umfang umfang = modus == 7 ? simulation::Umfang::Regel : simulation::Umfang::Befehl;
        const std::optional<simulation::CheckedPlant> geprueft = simulation::CheckPlant(form, umfang);
        if (!geprueft) continue;
        refrigerant::Kreislauf kreis;
        simulation::Punktergebnis ergebnis;
        if (simulation::Kreis_Rech(modus, {}, *geprueft, energie, kreis, ergebnis, host) && modus != 0)
            fuzz::Point_invariants(ergebnis, kreis);
    }
    const simulation::Energiedaten energie_vorher = energie;
    simulation::SimulationResults erg;
    simulation::Rech_start(1, form, energie, erg, host);
    fuzz::Year_invariants(erg);
    // A year whose hours do not all stand names values: typed into their boxes as the form takes them, they compute.
    if (!erg.Werte_die_rechnen.empty()) {
        plant::Anlage getippt = form;
        for (const simulation::NamedValue& wert : erg.Werte_die_rechnen)
            getippt = rules::Eingetippt(getippt, wert.box, wert.text);
        simulation::Energiedaten nochmal = energie_vorher;
        simulation::SimulationResults mit_Wert;
        simulation::Rech_start(1, getippt, nochmal, mit_Wert, host);
        fuzz::Year_invariants(mit_Wert);
        if (mit_Wert.Start_abgelehnt || mit_Wert.Fehlstunden != 0 || mit_Wert.Stunden.size() != 288) std::abort();
    }
    return 0;
}
