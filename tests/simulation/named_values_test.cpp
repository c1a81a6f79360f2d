// Every value a refusal of the calculation names computes when typed as the form takes it, or the refusal says what
// the plant needs, with the boxes named by the captions the form shows. Each plant of the table led a user to a value
// that led nowhere before: a range of the room left empty by a winter control that typing the room lowers anyway,
// a room range that depended on the order of the picks and whose upper end led to a winter control that led nowhere,
// the upper stage's range named up to 250 °C beyond its box's 200 °C, an evaporating temperature close to the
// table's end that the start met with an item of a data file, one whose hours evaporate beyond the table that the
// year met with what the plant needs.
#include <string>
#include <vector>

#include "named_values_fixture.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "rules/headless_rules.h"
#include "shell/language_texts.h"
#include "shell/settings.h"

namespace {

using plant::Kondensator;

using Bereich = plant::Temperaturbereich;

// A box typed with Enter, and a box whose text is taken without its rule.
plant::Anlage Getippt(const plant::Anlage& a, plant::Ort box, const std::string& text) {
    return rules::Eingetippt(a, box, text);
}
plant::Anlage Ohne_Regel(plant::Anlage a, plant::Ort box, const std::string& text) {
    plant::Text_setzen(a, plant::Feld_von(box), text, shell::texte);
    return a;
}

TEST_F(NamedValuesTest, EveryValueARefusalNamesComputesWhenTyped) {
    const plant::Anlage ethan_innen = Gepickt("ETHAN", Kondensator::Luft_innen, Bereich::Tempb_m6);
    const plant::Anlage ethan_trocken = Gepickt("ETHAN", Kondensator::Fam2_innen, Bereich::Tempb_m6);
    const plant::Anlage ethylen_kaskade = Gepickt("ETHYLEN", Kondensator::Kaskade, Bereich::Tempb_m28);
    // CO2 with dry expansion, where the plant type's preset floods the evaporator partly.
    const plant::Anlage co2_trocken =
        Getippt(Ohne_Regel(Gepickt("CO2", Kondensator::Luft_aussen, Bereich::Tempb_p4), &plant::Anlage::Combo1,
                           "elektronisch"),
                &plant::Anlage::t0, "30");
    const struct {
        const char* was;
        plant::Anlage form;
        const char* sprache;
        std::string meldung;  // the message, or its beginning
    } faelle[] = {
        {"ethane indoor, winter control 35 °C, room 30 °C",
         Ohne_Regel(Getippt(ethan_innen, &plant::Anlage::tambient, "30"), &plant::Anlage::WinterRGart, "35 °C"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nUmgebungstemperatur: \"30\" gibt Temperatur Verflüssigung = 40 "
         "°C, außerhalb der Stoffdaten von ETHAN (-105 bis 30 °C): die Anlage rechnet hier mit 16 °C."},
        {"the same in English",
         Ohne_Regel(Getippt(ethan_innen, &plant::Anlage::tambient, "30"), &plant::Anlage::WinterRGart, "35 °C"), "ENG",
         "These inputs cannot be calculated with:\r\nAmbient temperature: \"30\" gives Temperature Condensation = 40 "
         "°C, outside the property data of ETHAN (-105 to 30 °C): the plant calculates here with 16 °C."},
        {"ethane dry cooler indoor, refrigerant picked first", ethan_trocken, "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nUmgebungstemperatur: \"20\" gibt Temperatur Verflüssigung = 33 "
         "°C, außerhalb der Stoffdaten von ETHAN (-105 bis 30 °C): die Anlage rechnet hier mit 13 °C (mit Temperatur "
         "Verflüssigung Winterregelung 26 °C)."},
        {"ethane dry cooler indoor, condenser picked first",
         Gepickt("ETHAN", Kondensator::Fam2_innen, Bereich::Tempb_m6, true), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nUmgebungstemperatur: \"20\" gibt Temperatur Verflüssigung = 33 "
         "°C, außerhalb der Stoffdaten von ETHAN (-105 bis 30 °C): die Anlage rechnet hier mit 13 °C (mit Temperatur "
         "Verflüssigung Winterregelung 26 °C)."},
        {"ethylene cascade, upper stage 8 °C",
         Getippt(ethylen_kaskade, &plant::Anlage::t_K_wasser, "8"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verflüssigung (obere Stufe): \"8\" gibt Temperatur "
         "Verflüssigung = 12 °C, außerhalb der Stoffdaten von ETHYLEN (-120 bis 5 °C): die Anlage rechnet hier mit -31 "
         "bis 0 °C."},
        {"ethylene cascade condensing at the table's end of 5 °C, t0 4 °C",
         Getippt(Getippt(ethylen_kaskade, &plant::Anlage::t_K_wasser, "1"), &plant::Anlage::t0, "4"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verdampfung: \"4\" liegt so nahe am Ende der "
         "Stoffdaten von ETHYLEN (5 °C), dass die Überhitzung des Sauggases oder der Verflüssigungsdruck, den "
         "Expansionsventil und Verdichter brauchen, darüber hinausgeht; mit keinem Wert davon wird jede Stunde "
         "berechnet: die Anlage braucht ein anderes Kältemittel oder einen anderen Verflüssiger."},
        {"CO2 at t0 30 °C, dry expansion", co2_trocken, "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verdampfung: \"30\" liegt so nahe am Ende der "
         "Stoffdaten von CO2 (30 °C), dass die Überhitzung des Sauggases oder der Verflüssigungsdruck, den "
         "Expansionsventil und Verdichter brauchen, darüber hinausgeht; die Anlage rechnet mit Temperatur Verdampfung "
         "bis 22 °C."},
        {"the same in English", co2_trocken, "ENG",
         "These inputs cannot be calculated with:\r\nTemperature Evaporation: \"30\" lies so close to the end of "
         "the property data of CO2 (30 °C) that the superheat of the suction gas or the condensing pressure the "
         "expansion valve and the compressor need goes beyond it; the plant calculates with Temperature Evaporation up "
         "to 22 °C."},
        {"CO2 at t0 30 °C, partly flooded at a floating evaporating temperature",
         Getippt(Gepickt("CO2", Kondensator::Luft_aussen, Bereich::Tempb_p4), &plant::Anlage::t0, "30"), "GER",
         "287 von 288 Stunden der Jahressimulation lassen sich nicht berechnen; in der ersten (Januar, 1h) liegt die "
         "Verflüssigung nicht über der Verdampfung. Die Berechnung wird ohne Ergebnis beendet. "
         "Temperatur Verdampfung: \"30\"; mit 27 °C (Nutztemperatur Raum/Medium 33 °C) wird jede Stunde berechnet."},
        {"CO2 cascade evaporating at 12 °C",
         Getippt(Gepickt("CO2", Kondensator::Kaskade, Bereich::Tempb_p4), &plant::Anlage::t0, "12"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verflüssigung (obere Stufe): \"-6\" gibt Temperatur "
         "Verflüssigung = -2 °C, nicht mindestens 1 K über Temperatur Verdampfung = \"12\": die Anlage rechnet hier "
         "mit 9 bis 69 °C."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        shell::kparam.Sprache = fall.sprache;
        const std::vector<std::string> meldungen = Meldungen(fall.form);
        ASSERT_FALSE(meldungen.empty());
        EXPECT_EQ(meldungen.back().substr(0, fall.meldung.size()), fall.meldung) << meldungen.back();
        shell::kparam.Sprache = "GER";
        Folgen(fall.form);
    }
}

}  // namespace
