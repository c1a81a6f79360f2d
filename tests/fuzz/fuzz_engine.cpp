// The plant calculation on an input record as the input form hands it over, without the check of the form's
// commands: the design point in every mode that computes one, then the whole year with the annual-course dialog
// confirmed as it opens. Whatever the record holds, nothing shown, written or printed breaks the invariants of
// fuzz_invariants.h: the engine stops with a message instead.
//
// The input encodes the record: its last byte picks the plant it starts from (the form's start plant or one of the
// shipped samples, German and English, as the project reader takes them; scripts/fuzz seeds one input per plant),
// the bytes before it are edits, each a field the user sets on the form and the value it gets, so that a few bytes
// reach any input of a realistic plant. Numbers come mostly as a user types them, down to thousandths (a capacity
// of 0.005 kW), now and then as any number at all.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_invariants.h"
#include "fuzz_program.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "platform/runtime/str.h"
#include "project/project_reading.h"
#include "shell/language_texts.h"
#include "simulation/calculation_start.h"
#include "simulation/cycle_calculation.h"
#include "simulation/headless_host.h"

namespace {

// The plants an input starts from: the form's start plant and the shipped samples.
const std::vector<plant::Anlage>& Plants() {
    static const std::vector<plant::Anlage> plants = [] {
        std::vector<plant::Anlage> p{plant::Anlage{}};
        for (const char* sample : {"Beispiel Propan Gewerbekaelte.prj", "Beispiel Ammoniak Sole Prozesskaelte.prj",
                                   "Beispiel CO2 transkritisch Parallelverdichtung.prj",
                                   "Sample propane commercial refrigeration.prj",
                                   "Sample ammonia brine process cooling.prj",
                                   "Sample CO2 transcritical parallel compression.prj"})
            if (auto a = project::Projekt_lesen(sample)) p.push_back(*a);
        return p;
    }();
    return plants;
}

// The fields an edit can reach: those the user sets on the form, through a control the form shows (the
// suction-line heat exchanger's box is never shown). The values the rules and the calculation keep are theirs.
std::vector<const plant::Feld*> Editable() {
    std::vector<const plant::Feld*> felder;
    for (const plant::Feld& f : plant::Felder())
        if (f.steuerelement && std::string_view(f.steuerelement) != "Check3D1") felder.push_back(&f);
    return felder;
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

// The refrigerants a text field of the refrigerant takes, or any text.
std::string Refrigerant(FuzzedDataProvider& in) {
    static const std::vector<std::string> names{"R290", "R717", "R744", "CO2",  "R600A", "R134A",
                                                "R404A", "R1270", "R32", "PROPAN", "R290_600"};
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

plant::Anlage Record(FuzzedDataProvider& in) {
    static const std::vector<const plant::Feld*> felder = Editable();
    const std::vector<plant::Anlage>& plants = Plants();
    plant::Anlage a = plants[in.ConsumeIntegralInRange<std::size_t>(0, plants.size() - 1)];
    while (in.remaining_bytes() > 0) {
        const plant::Feld& feld = *felder[in.ConsumeIntegralInRange<std::size_t>(0, felder.size() - 1)];
        std::visit(Edit{in, feld, a}, feld.ort);
    }
    return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Program_started();
    FuzzedDataProvider in(data, size);
    const plant::Anlage form = Record(in);
    simulation::HeadlessHost host;
    simulation::Energiedaten energie;
    for (std::int16_t modus : {7, 6, 1, 0}) {
        refrigerant::Kreislauf kreis;
        simulation::Punktergebnis ergebnis;
        if (simulation::Kreis_Rech(modus, {}, form, energie, kreis, ergebnis, host) && modus != 0)
            fuzz::Point_invariants(ergebnis, kreis);
    }
    simulation::SimulationResults erg;
    simulation::Rech_start(1, form, energie, erg, host);
    fuzz::Year_invariants(erg);
    return 0;
}
