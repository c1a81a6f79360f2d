// Every value a refusal of the calculation or of a project opened names computes when typed as the form takes it, or
// the refusal says what the plant needs, with the boxes named by the captions the form shows. Each plant of the tables
// led a user to a value that led nowhere before: a range of the room left empty by a winter control that typing the
// room lowers anyway, a room range that depended on the order of the picks and whose upper end led to a winter control
// that led nowhere, the upper stage's range named up to 250 °C beyond its box's 200 °C, an evaporating temperature
// close to the table's end that the start met with an item of a data file, one whose hours evaporate beyond the table
// that the year met with what the plant needs, one whose annual summary's suction gas the year met with an item of a
// data file; a project opened that named the check's arithmetic bounds, several
// boxes refused whose first value named led to what the plant needs, a condensing temperature the outdoor air gives
// beyond the table that named no value and looped, an evaporating temperature above the condensing one named with no
// value.
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "language_texts_fixture.h"
#include "named_values_fixture.h"
#include "values_named_in_messages.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "project/project_reading.h"
#include "platform/runtime/number_text.h"
#include "rules/condenser_rules.h"
#include "rules/headless_rules.h"
#include "rules/plant_type_rules.h"
#include "rules/temperature_rules.h"
#include "sample_projects.h"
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

// A use temperature typed with Enter: its rule sets the evaporating temperature from it.
plant::Anlage Nutztemperatur(plant::Anlage a, const std::string& text) {
    a.t_nutz.text = text;
    rules::t_nutz_KeyPress(a, 13);
    return a;
}

// The propane sample as the form opens it.
plant::Anlage Propan() { return *project::Projekt_lesen(testing_samples::kPropan); }

// The program's language, its messages and its lists.
void Sprache(const std::string& sprache) {
    shell::kparam.Sprache = sprache;
    shell::texte = sprache == "ENG" ? testing_texts::Beide_Sprachen().ENG : testing_texts::Beide_Sprachen().GER;
}

TEST_F(NamedValuesTest, EveryValueARefusalNamesComputesWhenTyped) {
    const plant::Anlage ethan_innen = Gepickt("ETHAN", Kondensator::Luft_innen, Bereich::Tempb_m6);
    const plant::Anlage ethan_trocken = Gepickt("ETHAN", Kondensator::Fam2_innen, Bereich::Tempb_m6);
    const plant::Anlage ethylen_kaskade = Gepickt("ETHYLEN", Kondensator::Kaskade, Bereich::Tempb_m28);
    const plant::Anlage ethan_aussen = Gepickt("ETHAN", Kondensator::Luft_aussen, Bereich::Tempb_m6);
    const plant::Anlage ethan_40_20 =
        Getippt(Getippt(ethan_innen, &plant::Anlage::tambient, "40"), &plant::Anlage::t0, "20");
    // CO2 with dry expansion, where the plant type's preset floods the evaporator partly.
    const plant::Anlage co2_trocken =
        Getippt(Ohne_Regel(Gepickt("CO2", Kondensator::Luft_aussen, Bereich::Tempb_p4), &plant::Anlage::Combo1,
                           "elektronisch"),
                &plant::Anlage::t0, "30");
    const std::string ende = "Temperatur Verdampfung: \"{}\" liegt so nahe am Ende der Stoffdaten von R290 (95 °C), "
                             "dass die Überhitzung des Sauggases oder der Verflüssigungsdruck, den Expansionsventil "
                             "und Verdichter brauchen, darüber hinausgeht; die Anlage rechnet mit Temperatur "
                             "Verdampfung bis 39 °C (mit Temperatur Verflüssigung Winterregelung 74 °C).";
    const auto am_Ende = [&](const std::string& t0) {
        std::string zeile = ende;
        return "Mit diesen Eingaben wird nicht gerechnet:\r\n" + zeile.replace(zeile.find("{}"), 2, t0);
    };
    const struct {
        const char* was;
        plant::Anlage form;
        const char* sprache;
        std::string meldung;  // the message, or its beginning
    } faelle[] = {
        // The evaporating temperature at the table's end names the highest that computes, 1 K below Tc.
        {"propane sample, t0 60 °C", Getippt(Propan(), &plant::Anlage::t0, "60"), "GER", am_Ende("60")},
        {"propane sample, t0 85 °C", Getippt(Propan(), &plant::Anlage::t0, "85"), "GER", am_Ende("85")},
        {"propane sample, t0 95 °C", Getippt(Propan(), &plant::Anlage::t0, "95"), "ENG",
         "These inputs cannot be calculated with:\r\nTemperature Evaporation: \"95\" lies so close to the end of the "
         "property data of R290 (95 °C) that the superheat of the suction gas or the condensing pressure the "
         "expansion valve and the compressor need goes beyond it; the plant calculates with Temperature Evaporation "
         "up to 39 °C (with Temperature Condensation winter control 74 °C)."},
        {"propane sample, use temperature 100 °C", Nutztemperatur(Propan(), "100"), "GER", am_Ende(" 92")},
        {"propane sample, use temperature 200 °C", Nutztemperatur(Propan(), "200"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verdampfung: \" 192\" liegt außerhalb der "
         "Stoffdaten von R290 (-80 bis 95 °C); die Anlage rechnet mit Temperatur Verdampfung bis 39 °C (mit Temperatur "
         "Verflüssigung Winterregelung 74 °C)."},
        // Ethane on its own indoor condensers, the evaporating temperature at 5 °C.
        {"ethane indoor, t0 5 °C", Getippt(ethan_innen, &plant::Anlage::t0, "5"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verdampfung: \"5\" liegt so nahe am Ende der "
         "Stoffdaten von ETHAN (30 °C), dass die Überhitzung des Sauggases oder der Verflüssigungsdruck, den "
         "Expansionsventil und Verdichter brauchen, darüber hinausgeht; die Anlage rechnet mit Temperatur Verdampfung "
         "bis -18 °C (mit Umgebungstemperatur 19 °C)."},
        {"ethane indoor dry cooler, t0 5 °C", Getippt(ethan_trocken, &plant::Anlage::t0, "5"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verdampfung: \"5\" liegt so nahe am Ende der "
         "Stoffdaten von ETHAN (30 °C), dass die Überhitzung des Sauggases oder der Verflüssigungsdruck, den "
         "Expansionsventil und Verdichter brauchen, darüber hinausgeht; die Anlage rechnet mit Temperatur Verdampfung "
         "bis -6 °C.\r\nUmgebungstemperatur: \"20\" gibt Temperatur Verflüssigung = 33 °C, außerhalb der Stoffdaten "
         "von ETHAN (-105 bis 30 °C): die Anlage rechnet hier mit -18 bis 13 °C (mit Temperatur Verflüssigung "
         "Winterregelung 26 °C)."},
        {"ethane indoor, winter control 35 °C, room 30 °C",
         Ohne_Regel(Getippt(ethan_innen, &plant::Anlage::tambient, "30"), &plant::Anlage::WinterRGart, "35 °C"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nUmgebungstemperatur: \"30\" gibt Temperatur Verflüssigung = 40 "
         "°C, außerhalb der Stoffdaten von ETHAN (-105 bis 30 °C): die Anlage rechnet hier mit -15 bis 16 °C."},
        {"the same in English",
         Ohne_Regel(Getippt(ethan_innen, &plant::Anlage::tambient, "30"), &plant::Anlage::WinterRGart, "35 °C"), "ENG",
         "These inputs cannot be calculated with:\r\nAmbient temperature: \"30\" gives Temperature Condensation = 40 "
         "°C, outside the property data of ETHAN (-105 to 30 °C): the plant calculates here with -15 to 16 °C."},
        {"ethane dry cooler indoor, refrigerant picked first", ethan_trocken, "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nUmgebungstemperatur: \"20\" gibt Temperatur Verflüssigung = 33 "
         "°C, außerhalb der Stoffdaten von ETHAN (-105 bis 30 °C): die Anlage rechnet hier mit -18 bis 13 °C (mit "
         "Temperatur Verflüssigung Winterregelung 26 °C)."},
        {"ethane dry cooler indoor, condenser picked first",
         Gepickt("ETHAN", Kondensator::Fam2_innen, Bereich::Tempb_m6, true), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nUmgebungstemperatur: \"20\" gibt Temperatur Verflüssigung = 33 "
         "°C, außerhalb der Stoffdaten von ETHAN (-105 bis 30 °C): die Anlage rechnet hier mit -18 bis 13 °C (mit "
         "Temperatur Verflüssigung Winterregelung 26 °C)."},
        {"ethylene cascade, upper stage 8 °C",
         Getippt(ethylen_kaskade, &plant::Anlage::t_K_wasser, "8"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verflüssigung (obere Stufe): \"8\" gibt Temperatur "
         "Verflüssigung = 12 °C, außerhalb der Stoffdaten von ETHYLEN (-120 bis 5 °C): die Anlage rechnet hier mit -31 "
         "bis 0 °C."},
        // The upper stage is not blamed for the evaporating temperature refused: the search tries it with a lower one.
        {"ethylene cascade condensing at the table's end of 5 °C, t0 4 °C",
         Getippt(Getippt(ethylen_kaskade, &plant::Anlage::t_K_wasser, "1"), &plant::Anlage::t0, "4"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verdampfung: \"4\" liegt so nahe am Ende der "
         "Stoffdaten von ETHYLEN (5 °C), dass die Überhitzung des Sauggases oder der Verflüssigungsdruck, den "
         "Expansionsventil und Verdichter brauchen, darüber hinausgeht; die Anlage rechnet mit Temperatur Verdampfung "
         "bis -26 °C (mit Temperatur Verflüssigung (obere Stufe) 0 °C)."},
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
        {"ethane indoor, room 40 °C, t0 20 °C: both refused", ethan_40_20, "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verdampfung: \"20\" liegt so nahe am Ende der "
         "Stoffdaten von ETHAN (30 °C), dass die Überhitzung des Sauggases oder der Verflüssigungsdruck, den "
         "Expansionsventil und Verdichter brauchen, darüber hinausgeht; die Anlage rechnet mit Temperatur Verdampfung "
         "bis -6 °C.\r\nUmgebungstemperatur: \"40\" gibt Temperatur Verflüssigung = 50 °C, außerhalb der Stoffdaten "
         "von ETHAN (-105 bis 30 °C): die Anlage rechnet hier mit -15 bis 16 °C (mit Temperatur Verflüssigung "
         "Winterregelung 26 °C)."},
        {"the same in English", ethan_40_20, "ENG",
         "These inputs cannot be calculated with:\r\nTemperature Evaporation: \"20\" lies so close to the end of the "
         "property data of ETHAN (30 °C) that the superheat of the suction gas or the condensing pressure the "
         "expansion valve and the compressor need goes beyond it; the plant calculates with Temperature Evaporation up "
         "to -6 °C.\r\nAmbient temperature: \"40\" gives Temperature Condensation = 50 °C, outside the property data "
         "of ETHAN (-105 to 30 °C): the plant calculates here with -15 to 16 °C (with Temperature Condensation winter "
         "control 26 °C)."},
        {"ethane indoor, winter control 35 °C", Ohne_Regel(ethan_innen, &plant::Anlage::WinterRGart, "35 °C"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verflüssigung Winterregelung: \"35 °C\" liegt über "
         "dem Ende der Stoffdaten von ETHAN: höchstens 26 °C (mit Umgebungstemperatur 16 °C)."},
        {"ethane outdoor: the condensing temperature follows the air", ethan_aussen, "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verflüssigung: \"45\" liegt außerhalb der "
         "Stoffdaten von ETHAN (-105 bis 30 °C); beim gewählten Verflüssiger folgt sie aus der Umgebungstemperatur "
         "35 °C: die Anlage braucht einen dieser Verflüssiger: \"Verflüssiger luftgekühlt - Innenaufstellung\", "
         "\"Verflüssiger wassergekühlt\" oder \"Kaskade - indirekt\"."},
        // A project keeps a condensing temperature the condenser's rule would take from the air again.
        {"ethane outdoor, its condensing temperature kept at 25 °C, t0 20 °C",
         Getippt(Ohne_Regel(ethan_aussen, &plant::Anlage::Tc, "25"), &plant::Anlage::t0, "20"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verdampfung: \"20\" liegt so nahe am Ende der "
         "Stoffdaten von ETHAN (30 °C), dass die Überhitzung des Sauggases oder der Verflüssigungsdruck, den "
         "Expansionsventil und Verdichter brauchen, darüber hinausgeht; beim gewählten Verflüssiger folgt Temperatur "
         "Verflüssigung aus der Umgebungstemperatur 35 °C: 45 °C liegt außerhalb der Stoffdaten; die Anlage braucht "
         "einen dieser Verflüssiger: \"Verflüssiger luftgekühlt - Innenaufstellung\", \"Verflüssiger wassergekühlt\" "
         "oder \"Kaskade - indirekt\"."},
        {"the same in English", ethan_aussen, "ENG",
         "These inputs cannot be calculated with:\r\nTemperature Condensation: \"45\" lies outside the property "
         "data of ETHAN (-105 to 30 °C); with the condenser chosen it follows from the Ambient temperature 35 °C: "
         "the plant needs one of these condensers: \"Condenser air-cooled - indoor installation\", \"Condenser "
         "water-cooled\" or \"Cascade - indirect\"."},
        {"propane at t0 45 °C, tc 45 °C",
         Getippt(Gepickt("R290", Kondensator::Luft_aussen, Bereich::Tempb_m6), &plant::Anlage::t0, "45"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verdampfung: \"45\" liegt nicht mindestens "
         "1 K unter Temperatur Verflüssigung = \"45\"; die Anlage rechnet mit Temperatur Verdampfung bis 44 °C (mit "
         "Temperatur Verflüssigung Winterregelung 80 °C)."},
        {"CO2 cascade evaporating at 12 °C",
         Getippt(Gepickt("CO2", Kondensator::Kaskade, Bereich::Tempb_p4), &plant::Anlage::t0, "12"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verflüssigung (obere Stufe): \"-6\" gibt Temperatur "
         "Verflüssigung = -2 °C, nicht mindestens 1 K über Temperatur Verdampfung = \"12\": die Anlage rechnet hier "
         "mit 9 bis 69 °C."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Sprache(fall.sprache);
        const std::vector<std::string> meldungen = Meldungen(fall.form);
        ASSERT_FALSE(meldungen.empty());
        EXPECT_EQ(meldungen.back().substr(0, fall.meldung.size()), fall.meldung) << meldungen.back();
        Folgen(fall.form);
        Sprache("GER");
    }
}

// The plant's own condenser first: where values of its own boxes compute, a refusal names them, and names another
// condenser of the list or another refrigerant only where none do; where neither the evaporating temperature nor the
// room computes alone, it names them together. An ethane brine chiller on an indoor condenser (at -5 °C no room
// computes, at 20 °C no evaporating temperature) named the water-cooled and the cascade condensers at the start's
// refusal of its winter control: now every road names its evaporating temperature and its room, the start's, the
// check's of a winter control above the table, the year's of a winter control the start accepts. An ethane plant on an
// indoor dry cooler whose condensing temperature was kept at 25 °C named three condensers, its own among them: now
// its room. An ethane brine chiller on an indoor dry cooler names its evaporating temperature alone; with a room of
// 20 °C typed, whose condensing temperature lies beyond the table, the refusal of the room named no value: now the
// room's range with the evaporating temperature and the winter control. Each value named, typed in the message's
// order as the form takes it, computes. In German and English.
TEST_F(NamedValuesTest, TheOwnCondenserFirst) {
    const auto projekt = [&](const char* name) {
        return Oeffnen(std::string(WENDRASOL_FIXTURES_DIR) + "/named_values/" + name + ".prj").anlage;
    };
    const plant::Anlage innen = projekt("ethane_brine_indoor_t0_minus_5");
    const plant::Anlage trockenkuehler = projekt("ethane_brine_dry_cooler_t0_minus_3");
    const plant::Anlage behalten = projekt("ethane_dry_cooler_tc_kept_25");
    const std::string kopf = "Verdichter ausserhalb der Einsatzgrenzen oder Druckdifferenz zu gering!\r\n"
                             "Angegebene Temperatur Verflüssigung Winterregelung zu niedrig!\r\n";
    const std::string head = "Compressor outside its operating limits or pressure difference too small!\r\n"
                             "The Temperature Condensation winter control given is too low!\r\n";
    const std::string jahr = "288 von 288 Stunden der Jahressimulation lassen sich nicht berechnen; in der ersten "
                             "(Januar, 1h) ist der Kältekreis nicht berechenbar. Die Berechnung wird ohne Ergebnis "
                             "beendet. ";
    const struct {
        const char* was;
        plant::Anlage form;
        const char* sprache;
        std::string meldung;  // the last message
    } faelle[] = {
        {"ethane brine chiller on an indoor condenser", innen, "GER",
         kopf + "Temperatur Verflüssigung Winterregelung: \"25 °C\". Der Verdichter braucht im Winter eine "
                "Verflüssigungstemperatur von mindestens 27 °C: bitte Temperatur Verdampfung \"-5\" auf -6 °C, "
                "Umgebungstemperatur \"20\" auf 16 °C (Temperatur Verflüssigung 26 °C) und danach die Temperatur "
                "Verflüssigung Winterregelung auf 26 °C setzen; damit wird jede Stunde berechnet."},
        {"the same in English", innen, "ENG",
         head + "Temperature Condensation winter control: \"25 °C\". The compressor needs a winter condensing "
                "temperature of at least 27 °C: please set Temperature Evaporation \"-5\" to -6 °C, Ambient "
                "temperature \"20\" to 16 °C (Temperature Condensation 26 °C) and then the Temperature Condensation "
                "winter control to 26 °C; with these every hour is calculated."},
        {"the same with a winter control above the table", Ohne_Regel(innen, &plant::Anlage::WinterRGart, "50 °C"),
         "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nTemperatur Verflüssigung Winterregelung: \"50 °C\" liegt über "
         "dem Ende der Stoffdaten von R170: höchstens 26 °C (mit Temperatur Verdampfung -6 °C) (mit "
         "Umgebungstemperatur 16 °C)."},
        {"the same with a winter control the start accepts", Ohne_Regel(innen, &plant::Anlage::WinterRGart, "27 °C"),
         "GER",
         jahr + "Temperatur Verdampfung: \"-5\"; mit -6 °C (mit Umgebungstemperatur 16 °C) (Temperatur Verflüssigung "
                "26 °C, Nutztemperatur Raum/Medium 8 °C, Temperatur Verflüssigung Winterregelung 26 °C) wird jede "
                "Stunde berechnet."},
        {"ethane on an indoor dry cooler, its condensing temperature kept", behalten, "GER",
         kopf + "Temperatur Verflüssigung Winterregelung: \"25 °C\". Der Verdichter braucht im Winter eine "
                "Verflüssigungstemperatur von mindestens 26 °C: bitte Umgebungstemperatur \"20\" auf 13 °C "
                "(Temperatur Verflüssigung 26 °C) und danach die Temperatur Verflüssigung Winterregelung auf 26 °C "
                "setzen; damit wird jede Stunde berechnet."},
        {"ethane brine chiller on an indoor dry cooler", trockenkuehler, "GER",
         kopf + "Temperatur Verflüssigung Winterregelung: \"27 °C\". Der Verdichter braucht im Winter eine "
                "Verflüssigungstemperatur von mindestens 30 °C: bitte Temperatur Verdampfung \"-3\" auf -18 °C und "
                "danach die Temperatur Verflüssigung Winterregelung auf 30 °C setzen; damit wird jede Stunde "
                "berechnet."},
        {"the same in English", trockenkuehler, "ENG",
         head + "Temperature Condensation winter control: \"27 °C\". The compressor needs a winter condensing "
                "temperature of at least 30 °C: please set Temperature Evaporation \"-3\" to -18 °C and then the "
                "Temperature Condensation winter control to 30 °C; with these every hour is calculated."},
        // Its room typed: the room's values compute only after an evaporating temperature that lowers the winter
        // control the room's rule keeps, so the winter control is named after them.
        {"the ethane brine chiller on an indoor dry cooler with a room of 20 °C typed",
         Getippt(trockenkuehler, &plant::Anlage::tambient, "20"), "GER",
         "Mit diesen Eingaben wird nicht gerechnet:\r\nUmgebungstemperatur: \"20\" gibt Temperatur Verflüssigung = "
         "33 °C, außerhalb der Stoffdaten von R170 (-105 bis 30 °C): die Anlage rechnet hier mit -18 bis 13 °C (mit "
         "Temperatur Verdampfung -6 °C) (mit Temperatur Verflüssigung Winterregelung 26 °C)."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Sprache(fall.sprache);
        const std::vector<std::string> meldungen = Meldungen(fall.form);
        ASSERT_FALSE(meldungen.empty());
        EXPECT_EQ(meldungen.back(), fall.meldung);
        EXPECT_FALSE(testing_named::Braucht_ein_anderes_Kaeltemittel(meldungen.back()));
        EXPECT_TRUE(testing_named::Genannte_Verfluessiger(meldungen.back()).empty());
        Folgen(fall.form);
        Sprache("GER");
    }
}

// A range of the room is named as the form takes the room: its rule keeps the winter control at what the compressor
// needs where the condensing temperature lies below it, so the range reaches down to rooms whose condensing
// temperature lies below that winter control. An air-conditioning plant evaporating at 10 °C on an indoor condenser,
// its winter control at the 39 °C the compressor needs, typed a room of 0 °C: the range named began at 29 °C; it holds
// 2 °C and 20 °C, and both its ends compute. German and English.
TEST_F(NamedValuesTest, ARoomRangeReachesAsFarAsTheFormsRuleTakesTheRoom) {
    plant::Anlage a = Propan();
    rules::RegelnOhneFenster regeln;
    a.Rechart_combo = plant::Wahl::Eintrag(plant::Anlagentyp::Rechart1);
    rules::Rechart_combo_Click(a, regeln);
    a.PumpCap.text = "2";
    a.Vfl_typ = plant::Wahl::Eintrag(Kondensator::Luft_innen);
    rules::Vfl_typ_Click(a, regeln);
    a = Getippt(Getippt(a, &plant::Anlage::t0, "10"), &plant::Anlage::WinterRGart, "39 °C");
    a = Getippt(a, &plant::Anlage::tambient, "0");
    for (const char* sprache : {"GER", "ENG"}) {
        SCOPED_TRACE(sprache);
        Sprache(sprache);
        const std::vector<std::string> meldungen = Meldungen(a);
        ASSERT_FALSE(meldungen.empty());
        const auto zeilen = testing_named::Werte_der_Zeilen(meldungen.back());
        ASSERT_EQ(zeilen.size(), 1u) << meldungen.back();
        ASSERT_EQ(zeilen[0].size(), 2u) << meldungen.back();
        EXPECT_LE(rt::NumberOf(zeilen[0][0].text), 2) << meldungen.back();
        EXPECT_GE(rt::NumberOf(zeilen[0][1].text), 20) << meldungen.back();
        Folgen(a);
        Sprache("GER");
    }
}

// A power of the fans its own row refuses hides no condenser with which the plant computes: an ethane plant condensing
// outdoors whose condenser fan power is -1 kW, in a project opened or typed on the form, was told it needs another
// refrigerant; it is told the three condensers, as with a valid fan power, and each, picked once a fan power is typed,
// leads to figures. German and English.
TEST_F(NamedValuesTest, ARefusedFanPowerLeavesTheCondensersNamed) {
    const std::string pfad = std::string(WENDRASOL_FIXTURES_DIR) + "/named_values/ethane_outdoor_fan_minus_1.prj";
    for (const char* sprache : {"GER", "ENG"}) {
        SCOPED_TRACE(sprache);
        Sprache(sprache);
        const Geoeffnet geoeffnet = Oeffnen(pfad);
        const std::vector<std::string> meldungen =
            Meldungen(Getippt(geoeffnet.anlage, &plant::Anlage::Lueftcap, "-1"));
        ASSERT_FALSE(meldungen.empty());
        for (const std::string& meldung : {geoeffnet.meldung, meldungen.back()}) {
            EXPECT_FALSE(testing_named::Braucht_ein_anderes_Kaeltemittel(meldung)) << meldung;
            EXPECT_EQ(testing_named::Genannte_Verfluessiger(meldung).size(), 3u) << meldung;
        }
        Verfluessigern_folgen(Getippt(geoeffnet.anlage, &plant::Anlage::Lueftcap, "1"), geoeffnet.meldung);
        Sprache("GER");
    }
}

// A project as a user saved it, opened: the message names each item not taken with values that, typed into its field
// left blank, compute together, either end of a range, or says what the plant needs; in German and English.
TEST_F(NamedValuesTest, AProjectOpenedNamesValuesThatComputeTypedIntoItsFields) {
    const struct {
        const char* projekt;
        const char* sprache;
        std::string zeilen;  // the message's lines after the file's path
    } faelle[] = {
        {"ethane_indoor_room_30", "GER",
         "Eintrag 4 (Umgebungstemperatur): \"30\" gibt Temperatur Verflüssigung = 40 °C, außerhalb der Stoffdaten von "
         "R170 (-105 bis 30 °C): die Anlage rechnet hier mit -15 bis 16 °C (mit Temperatur Verflüssigung "
         "Winterregelung 26 °C)."},
        {"ethane_indoor_room_30", "ENG",
         "Item 4 (Ambient temperature): \"30\" gives Temperature Condensation = 40 °C, outside the property data of "
         "R170 (-105 to 30 °C): the plant calculates here with -15 to 16 °C (with Temperature Condensation winter "
         "control 26 °C)."},
        {"ethane_indoor_winter_35", "GER",
         "Eintrag 18 (Temperatur Verflüssigung Winterregelung): \"35 °C\" liegt über dem Ende der Stoffdaten von R170: "
         "höchstens 26 °C (mit Umgebungstemperatur 16 °C)."},
        {"ethane_indoor_room_40_t0_20", "GER",
         "Eintrag 3 (Temperatur Verdampfung): \"20\" liegt so nahe am Ende der Stoffdaten von R170 (30 °C), dass die "
         "Überhitzung des Sauggases oder der Verflüssigungsdruck, den Expansionsventil und Verdichter brauchen, "
         "darüber hinausgeht; die Anlage rechnet mit Temperatur Verdampfung bis -6 °C.\r\nEintrag 4 "
         "(Umgebungstemperatur): \"40\" gibt Temperatur Verflüssigung = 50 °C, außerhalb der Stoffdaten von R170 (-105 "
         "bis 30 °C): die Anlage rechnet hier mit -15 bis 16 °C (mit Temperatur Verflüssigung Winterregelung 26 °C)."},
        {"ethane_indoor_room_40_t0_20", "ENG",
         "Item 3 (Temperature Evaporation): \"20\" lies so close to the end of the property data of R170 (30 °C) that "
         "the superheat of the suction gas or the condensing pressure the expansion valve and the compressor need goes "
         "beyond it; the plant calculates with Temperature Evaporation up to -6 °C.\r\nItem 4 (Ambient temperature): "
         "\"40\" gives Temperature Condensation = 50 °C, outside the property data of R170 (-105 to 30 °C): the plant "
         "calculates here with -15 to 16 °C (with Temperature Condensation winter control 26 °C)."},
        {"ethylene_indoor_room_20", "GER",
         "Eintrag 4 (Umgebungstemperatur): \"20\" gibt Temperatur Verflüssigung = 30 °C, außerhalb der Stoffdaten von "
         "R1150 (-120 bis 5 °C): die Anlage rechnet hier mit -37 bis -6 °C.\r\nEintrag 18 (Temperatur Verflüssigung "
         "Winterregelung): \"25 °C\" liegt über dem Ende der Stoffdaten von R1150: höchstens 4 °C."},
        {"ethane_outdoor", "GER",
         "Eintrag 40 (Temperatur Verflüssigung): \"45\" liegt außerhalb der Stoffdaten von R170 (-105 bis "
         "30 °C); beim gewählten Verflüssiger folgt sie aus der Umgebungstemperatur 35 °C: die Anlage braucht einen "
         "dieser Verflüssiger: \"Verflüssiger luftgekühlt - Innenaufstellung\", \"Verflüssiger wassergekühlt\" oder "
         "\"Kaskade - indirekt\"."},
        {"ethane_outdoor", "ENG",
         "Item 40 (Temperature Condensation): \"45\" lies outside the property data of R170 (-105 to 30 °C); with "
         "the condenser chosen it follows from the Ambient temperature 35 °C: the plant needs one of these "
         "condensers: \"Condenser air-cooled - indoor installation\", \"Condenser water-cooled\" or \"Cascade - "
         "indirect\"."},
        {"ethylene_cooling_tower", "GER",
         "Eintrag 40 (Temperatur Verflüssigung): \"45\" liegt außerhalb der Stoffdaten von R1150 (-120 bis 5 °C); beim "
         "gewählten Verflüssiger folgt sie aus der Umgebungstemperatur 35 °C: die Anlage braucht einen dieser "
         "Verflüssiger: \"Verflüssiger luftgekühlt - Innenaufstellung\", \"Verflüssiger wassergekühlt\" oder \"Kaskade "
         "- indirekt\".\r\nEintrag 18 (Temperatur Verflüssigung Winterregelung): \"25 °C\" liegt über dem Ende der "
         "Stoffdaten von R1150."},
        {"co2_indoor_t0_12_winter_38", "GER",
         "Eintrag 18 (Temperatur Verflüssigung Winterregelung): \"38 °C\" liegt über dem Ende der Stoffdaten von R744: "
         "höchstens 30 °C."},
        {"propane_t0_above_tc", "GER",
         "Eintrag 3 (Temperatur Verdampfung): \"45\" liegt nicht mindestens 1 K unter Temperatur Verflüssigung = "
         "\"45\"; die Anlage rechnet mit Temperatur Verdampfung bis 44 °C (mit Temperatur Verflüssigung Winterregelung "
         "80 °C)."},
        {"propane_t0_above_tc", "ENG",
         "Item 3 (Temperature Evaporation): \"45\" does not lie at least 1 K below Temperature Condensation = \"45\"; "
         "the plant calculates with Temperature Evaporation up to 44 °C (with Temperature Condensation winter control "
         "80 °C)."},
        // The compressor type of the file, not of the plant the form held before, decides what computes.
        {"co2_indoor_scroll_t0_12_winter_38", "GER",
         "Eintrag 18 (Temperatur Verflüssigung Winterregelung): \"38 °C\" liegt über dem Ende der Stoffdaten von R744: "
         "höchstens 21 °C."},
        {"ethylene_cascade_scroll_t0_4", "GER",
         "Eintrag 3 (Temperatur Verdampfung): \"4\" liegt so nahe am Ende der Stoffdaten von R1150 (5 °C), dass die "
         "Überhitzung des Sauggases oder der Verflüssigungsdruck, den Expansionsventil und Verdichter brauchen, "
         "darüber hinausgeht; die Anlage rechnet mit Temperatur Verdampfung bis -2 °C (mit Temperatur Verflüssigung "
         "(obere Stufe) -4 °C)."},
        {"ethylene_cascade_scroll_t0_4", "ENG",
         "Item 3 (Temperature Evaporation): \"4\" lies so close to the end of the property data of R1150 (5 °C) that "
         "the superheat of the suction gas or the condensing pressure the expansion valve and the compressor need goes "
         "beyond it; the plant calculates with Temperature Evaporation up to -2 °C (with Temperature Condensation "
         "(upper stage) -4 °C)."},
        {"ethane_indoor_t0_20_winter_50", "GER",
         "Eintrag 3 (Temperatur Verdampfung): \"20\" liegt so nahe am Ende der Stoffdaten von R170 (30 °C), dass die "
         "Überhitzung des Sauggases oder der Verflüssigungsdruck, den Expansionsventil und Verdichter brauchen, "
         "darüber hinausgeht; die Anlage rechnet mit Temperatur Verdampfung bis -18 °C (mit Umgebungstemperatur 19 "
         "°C).\r\nEintrag 18 (Temperatur Verflüssigung Winterregelung): \"50 °C\" liegt über dem Ende der Stoffdaten "
         "von R170: höchstens 29 °C."},
        // A winter control above the table on the plant's own condenser, whose evaporating temperature and room
        // compute together, neither alone.
        {"ethane_brine_indoor_winter_50", "GER",
         "Eintrag 18 (Temperatur Verflüssigung Winterregelung): \"50 °C\" liegt über dem Ende der Stoffdaten von R170: "
         "höchstens 26 °C (mit Temperatur Verdampfung -6 °C) (mit Umgebungstemperatur 16 °C)."},
        {"ethane_brine_indoor_winter_50", "ENG",
         "Item 18 (Temperature Condensation winter control): \"50 °C\" lies above the end of the property data of "
         "R170: at most 26 °C (with Temperature Evaporation -6 °C) (with Ambient temperature 16 °C)."},
        // An indoor dry cooler's condensing temperature kept beyond the table: its room computes only after an
        // evaporating temperature that lowers the winter control the room's rule keeps (it named no value).
        {"ethane_brine_dry_cooler_tc_kept_33", "GER",
         "Eintrag 40 (Temperatur Verflüssigung): \"33\" liegt außerhalb der Stoffdaten von R170 (-105 bis 30 °C); beim "
         "gewählten Verflüssiger folgt sie aus der Umgebungstemperatur: die Anlage rechnet mit Umgebungstemperatur -18 "
         "bis 13 °C (mit Temperatur Verdampfung -6 °C) (mit Temperatur Verflüssigung Winterregelung 26 °C)."},
        {"ethane_brine_dry_cooler_tc_kept_33", "ENG",
         "Item 40 (Temperature Condensation): \"33\" lies outside the property data of R170 (-105 to 30 °C); with the "
         "condenser chosen it follows from the Ambient temperature: the plant calculates with Ambient temperature -18 "
         "to 13 °C (with Temperature Evaporation -6 °C) (with Temperature Condensation winter control 26 °C)."},
        // An evaporating temperature at the table's end, and a use temperature that sets one beyond it.
        {"propane_t0_60", "GER",
         "Eintrag 3 (Temperatur Verdampfung): \"60\" liegt so nahe am Ende der Stoffdaten von R290 (95 °C), dass die "
         "Überhitzung des Sauggases oder der Verflüssigungsdruck, den Expansionsventil und Verdichter brauchen, "
         "darüber hinausgeht; die Anlage rechnet mit Temperatur Verdampfung bis 39 °C (mit Temperatur Verflüssigung "
         "Winterregelung 74 °C)."},
        {"propane_t0_95_english", "ENG",
         "Item 3 (Temperature Evaporation): \"95\" lies so close to the end of the property data of R290 (95 °C) that "
         "the superheat of the suction gas or the condensing pressure the expansion valve and the compressor need goes "
         "beyond it; the plant calculates with Temperature Evaporation up to 39 °C (with Temperature Condensation "
         "winter control 74 °C)."},
        {"propane_use_200", "GER",
         "Eintrag 3 (Temperatur Verdampfung): \" 192\" liegt außerhalb der Stoffdaten von R290 (-80 bis 95 °C); die "
         "Anlage rechnet mit Temperatur Verdampfung bis 39 °C (mit Temperatur Verflüssigung Winterregelung 74 °C)."},
        // Both ends of the range name a year that computes; the upper one is the slowest refusal measured.
        {"co2_booster_t0_minus_6", "GER",
         "Eintrag 48 (Temperatur Verflüssigung (obere Stufe)): \"-6\" gibt Temperatur Verflüssigung = -6 °C, nicht "
         "mindestens 1 K über Temperatur Verdampfung = \"-6\": die Anlage rechnet hier mit -5 bis 94 °C."},
        // A condensing temperature kept beside the room it follows names the room.
        {"ethane_indoor_tc_kept_45", "GER",
         "Eintrag 40 (Temperatur Verflüssigung): \"45\" liegt außerhalb der Stoffdaten von R170 (-105 bis 30 °C); beim "
         "gewählten Verflüssiger folgt sie aus der Umgebungstemperatur: die Anlage rechnet mit Umgebungstemperatur -15 "
         "bis 16 °C (mit Temperatur Verflüssigung Winterregelung 26 °C)."},
        {"ethane_indoor_tc_kept_45", "ENG",
         "Item 40 (Temperature Condensation): \"45\" lies outside the property data of R170 (-105 to 30 °C); with the "
         "condenser chosen it follows from the Ambient temperature: the plant calculates with Ambient temperature -15 "
         "to 16 °C (with Temperature Condensation winter control 26 °C)."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.projekt) + " " + fall.sprache);
        Sprache(fall.sprache);
        const std::string pfad = std::string(WENDRASOL_FIXTURES_DIR) + "/named_values/" + fall.projekt + ".prj";
        const Geoeffnet geoeffnet = Oeffnen(pfad);
        const std::size_t zeilen = geoeffnet.meldung.find(pfad) + pfad.size() + 2;
        EXPECT_EQ(geoeffnet.meldung.substr(std::min(zeilen, geoeffnet.meldung.size())), fall.zeilen)
            << geoeffnet.meldung;
        Werte_der_Zeilen_folgen(geoeffnet.anlage, geoeffnet.meldung);
        Sprache("GER");
    }
}

// A refusal's search of values takes well under a second of the processor (half of it at most here): an ethane brine
// chiller on an indoor condenser with a winter control of 50 °C, whose values compute only with its evaporating
// temperature and room together, took about a second to open and again at the calculate button, trying every
// evaporating temperature with every winter control before its own condenser's pairs.
TEST_F(NamedValuesTest, ARefusalNamesItsValuesWithinASecond) {
    const auto sekunden = [](std::clock_t seit) { return double(std::clock() - seit) / CLOCKS_PER_SEC; };
    std::clock_t beginn = std::clock();
    const Geoeffnet geoeffnet =
        Oeffnen(std::string(WENDRASOL_FIXTURES_DIR) + "/named_values/ethane_brine_indoor_winter_50.prj");
    EXPECT_LT(sekunden(beginn), 0.5);
    EXPECT_NE(geoeffnet.meldung.find("höchstens 26 °C"), std::string::npos) << geoeffnet.meldung;
    beginn = std::clock();
    const std::vector<std::string> meldungen = Meldungen(geoeffnet.anlage);
    EXPECT_LT(sekunden(beginn), 0.5);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_NE(meldungen.back().find("höchstens 26 °C"), std::string::npos) << meldungen.back();
}

// A project opened that needs another condenser first keeps the items refused beside the condensing temperature as
// the file holds them: the check of the plant with a condenser named picked names their values, which compute; no
// field says only that it is empty. A brine chiller's pumps of "0", which only the year's energies read, are named and
// kept, and set aside for the search: the condensers are named, not another refrigerant. In German and English.
TEST_F(NamedValuesTest, AProjectThatNeedsAnotherCondenserKeepsItsItems) {
    const std::string ueber = "liegt so nahe am Ende der Stoffdaten von R170 (30 °C), dass die Überhitzung des "
                              "Sauggases oder der Verflüssigungsdruck, den Expansionsventil und Verdichter brauchen, "
                              "darüber hinausgeht";
    const std::string beyond = "lies so close to the end of the property data of R170 (30 °C) that the superheat of "
                               "the suction gas or the condensing pressure the expansion valve and the compressor need "
                               "goes beyond it";
    const std::string verfluessiger =
        "die Anlage braucht einen dieser Verflüssiger: \"Verflüssiger luftgekühlt - Innenaufstellung\", \"Verflüssiger "
        "wassergekühlt\" oder \"Kaskade - indirekt\".";
    const std::string condensers = "the plant needs one of these condensers: \"Condenser air-cooled - indoor "
                                   "installation\", \"Condenser water-cooled\" or \"Cascade - indirect\".";
    const struct {
        const char* projekt;
        const char* sprache;
        std::string meldung;
        std::string t0, pumpen;  // as the fields hold them after opening
    } faelle[] = {
        {"ethane_outdoor_t0_20", "GER",
         "Diese Einträge der Datei werden übernommen, doch so wird mit ihnen nicht gerechnet:\r\n{}\r\nEintrag 3 "
         "(Temperatur Verdampfung): \"20\" " + ueber + ".\r\nEintrag 40 (Temperatur Verflüssigung): \"45\" liegt "
         "außerhalb der Stoffdaten von R170 (-105 bis 30 °C); beim gewählten Verflüssiger folgt sie aus der "
         "Umgebungstemperatur 35 °C: " + verfluessiger,
         "20", "0"},
        {"ethane_outdoor_t0_20", "ENG",
         "These items of the file are taken, but as they stand they cannot be calculated with:\r\n{}\r\nItem 3 "
         "(Temperature Evaporation): \"20\" " + beyond + ".\r\nItem 40 (Temperature Condensation): \"45\" lies "
         "outside the property data of R170 (-105 to 30 °C); with the condenser chosen it follows from the Ambient "
         "temperature 35 °C: " + condensers,
         "20", "0"},
        {"propane_brine_ethane_pump_0", "GER",
         "Diese Einträge der Datei werden übernommen, doch so wird mit ihnen nicht gerechnet:\r\n{}\r\nEintrag 24 "
         "(Leistung Sekundärkreis Pumpen): \"0\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen.\r\n"
         "Eintrag 3 (Temperatur Verdampfung): \"4\" " + ueber + ".\r\nEintrag 40 (Temperatur Verflüssigung): \"45\" "
         "liegt außerhalb der Stoffdaten von R170 (-105 bis 30 °C); beim gewählten Verflüssiger folgt sie aus der "
         "Umgebungstemperatur 35 °C: " + verfluessiger,
         "4", "0"},
        {"propane_brine_ethane_pump_0", "ENG",
         "These items of the file are taken, but as they stand they cannot be calculated with:\r\n{}\r\nItem 24 "
         "(Power secondary circuit Pumps): \"0\" must lie above 0 kW and not exceed 100000 kW.\r\nItem 3 "
         "(Temperature Evaporation): \"4\" " + beyond + ".\r\nItem 40 (Temperature Condensation): \"45\" lies "
         "outside the property data of R170 (-105 to 30 °C); with the condenser chosen it follows from the Ambient "
         "temperature 35 °C: " + condensers,
         "4", "0"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.projekt) + " " + fall.sprache);
        Sprache(fall.sprache);
        const std::string pfad = std::string(WENDRASOL_FIXTURES_DIR) + "/named_values/" + fall.projekt + ".prj";
        const Geoeffnet geoeffnet = Oeffnen(pfad);
        std::string meldung = fall.meldung;
        meldung.replace(meldung.find("{}"), 2, pfad);
        EXPECT_EQ(geoeffnet.meldung, meldung);
        EXPECT_FALSE(testing_named::Braucht_ein_anderes_Kaeltemittel(geoeffnet.meldung));
        EXPECT_EQ(geoeffnet.anlage.t0.text, fall.t0);
        EXPECT_EQ(geoeffnet.anlage.PumpCap.text, fall.pumpen);
        // The pumps mended as their row says, then each condenser named picked.
        const plant::Anlage gepumpt = Getippt(geoeffnet.anlage, &plant::Anlage::PumpCap, "3");
        const std::vector<std::string> namen = testing_named::Genannte_Verfluessiger(geoeffnet.meldung);
        EXPECT_EQ(namen.size(), 3u);
        Verfluessigern_folgen(gepumpt, geoeffnet.meldung);
        Sprache("GER");
    }
}

}  // namespace
