// The sweep behind the tables of named_values_test.cpp, kept as a slow check (a few minutes): ethane, ethylene and
// CO2 plants made as the form makes them from the propane sample on every condenser type, the refrigerant picked
// before and after the condenser, in three temperature ranges, with values of the box the condensing temperature
// follows, winter controls and evaporating temperatures close to the table's end typed into them, calculated as they
// stand and saved as a project file and opened, in German and (the refrigerant picked first) in English. Whatever a
// refusal names leads to a plant that computes: a value typed as named, or a condenser named picked and the values
// its messages then name typed; or the message says what the plant needs. No message names a file of the program.
#include <ostream>
#include <string>
#include <vector>

#include "language_texts_fixture.h"
#include "named_values_fixture.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "rules/headless_rules.h"
#include "shell/language_texts.h"
#include "shell/settings.h"

namespace {

using plant::Kondensator;
using plant::Temperaturbereich;

// The box the condensing temperature of a condenser type follows, and the values typed into it ("": as the picks
// leave it). An outdoor condenser's condensing temperature is typed without its rule, which would take it again
// from the air.
struct Quelle {
    plant::Ort box;
    std::vector<std::string> werte;
};
Quelle Quelle_von(Kondensator verfluessiger) {
    switch (verfluessiger) {
    case Kondensator::Luft_innen:
    case Kondensator::Fam2_innen: return {&plant::Anlage::tambient, {"", "10", "30"}};
    case Kondensator::Wasser:
    case Kondensator::Booster:
    case Kondensator::Kaskade: return {&plant::Anlage::t_K_wasser, {"", "-10", "8"}};
    default: return {&plant::Anlage::Tc, {"", "25"}};
    }
}

plant::Anlage Getippt(plant::Anlage a, plant::Ort box, const std::string& text) {
    if (text.empty()) return a;
    if (box == plant::Ort{&plant::Anlage::Tc}) {
        a.Tc.text = text;
        return a;
    }
    if (box == plant::Ort{&plant::Anlage::WinterRGart}) {
        plant::Text_setzen(a, plant::Feld_von(box), text, shell::texte);
        return a;
    }
    return rules::Eingetippt(a, box, text);
}

// One refrigerant, picked before or after the condenser, in one temperature range, in one language: tests that run
// side by side.
struct Sweep {
    const char* kaeltemittel;
    bool zuerst;  // the condenser picked first
    Temperaturbereich bereich;
    const char* sprache;
};

// A test is named and printed by its refrigerant, the order of the picks, its temperature range and its language.
std::string Name(const Sweep& s) {
    static const char* const bereiche[] = {"plus10", "plus4", "minus6", "minus28", "minus40"};
    return std::string(s.kaeltemittel) + (s.zuerst ? "_condenser_first_" : "_") + bereiche[static_cast<int>(s.bereich)] +
           "_" + s.sprache;
}
void PrintTo(const Sweep& s, std::ostream* os) { *os << Name(s); }

std::vector<Sweep> Sweeps() {
    std::vector<Sweep> sweeps;
    for (const char* kaeltemittel : {"ETHAN", "ETHYLEN", "CO2"})
        for (const bool zuerst : {false, true})
            for (const Temperaturbereich bereich :
                 {Temperaturbereich::Tempb_p4, Temperaturbereich::Tempb_m6, Temperaturbereich::Tempb_m28})
                for (const char* sprache : {"GER", "ENG"})
                    if (!zuerst || std::string(sprache) == "GER")
                        sweeps.push_back({kaeltemittel, zuerst, bereich, sprache});
    return sweeps;
}

struct NamedValuesSweep : NamedValuesTest, ::testing::WithParamInterface<Sweep> {};

TEST_P(NamedValuesSweep, EveryValueNamedOnEveryCondenserLeadsSomewhere) {
    const auto [kaeltemittel, zuerst, bereich, sprache] = GetParam();
    shell::kparam.Sprache = sprache;
    shell::texte = std::string(sprache) == "ENG" ? testing_texts::Beide_Sprachen().ENG : testing_texts::Beide_Sprachen().GER;
    const std::string ende = std::string(kaeltemittel) == "ETHYLEN" ? "4" : "29";
    for (const int k : plant::Angebot(plant::Liste::Kondensator)) {
        const Kondensator verfluessiger = static_cast<Kondensator>(k);
        const Quelle quelle = Quelle_von(verfluessiger);
        for (const std::string& wert : quelle.werte)
            for (const std::string winter : {"", "10 °C", "35 °C"})
                for (const std::string& t0 : {std::string(), ende}) {
                    SCOPED_TRACE(std::to_string(k) + " value " + wert + " winter " + winter + " t0 " + t0);
                    plant::Anlage a = Gepickt(kaeltemittel, verfluessiger, bereich, zuerst);
                    a = Getippt(a, &plant::Anlage::t0, t0);
                    a = Getippt(a, quelle.box, wert);
                    a = Getippt(a, &plant::Anlage::WinterRGart, winter);
                    Folgen(a);
                    Geoeffnet_folgen(a);
                }
    }
}

INSTANTIATE_TEST_SUITE_P(EthaneEthyleneAndCO2, NamedValuesSweep, ::testing::ValuesIn(Sweeps()),
                         [](const ::testing::TestParamInfo<Sweep>& info) { return Name(info.param); });

}  // namespace
