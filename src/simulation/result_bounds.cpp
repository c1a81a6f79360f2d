/*
 * Turns figures of one hour or of the whole year into a message where a figure is not a finite
 * number or lies below 0, and words the messages for hours of the year simulation that cannot be
 * calculated. HourOutOfBounds, YearOutOfBounds and CostOutOfBounds each pass a list of named
 * figures to First_negative, which returns the message for the first bad figure in list order, so
 * the order of each list decides which figure a message names. Stunden_nicht_berechenbar builds
 * its text from a HoursThatDoNotStand. It either names a value with which every hour is
 * calculated, or names the boxes no value of which helps and, through Braucht or
 * Braucht_Verfluessiger, what the plant needs. Every text is picked in both languages by
 * Deutsch_oder_Englisch.
 */
#include "result_bounds.h"

#include <cmath>
#include <initializer_list>

#include "box_names.h"
#include "input_check.h"
#include "plant/field_table.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "shell/fixed_texts.h"

namespace simulation {

using shell::Deutsch_oder_Englisch;

namespace {

// A figure of the run with its name in both languages.
struct Figure {
    const char* deutsch;
    const char* englisch;
    double value;
};

std::string Value_text(double value) {
    // NaN and infinities are named in words rather than passed on as figures.
    return std::isfinite(value) ? rt::CStr(value) : Deutsch_oder_Englisch("keine Zahl", "not a number");
}

std::string Message(const Figure& f, const std::string& where) {
    // The message is the lead sentence, the figure's name, " = ", its value and the place in
    // brackets, then the closing sentence. For example, in English: "...: annual energy = 0
    // (annual figure). The calculation ends...".
    return Deutsch_oder_Englisch("Die Berechnung ergibt einen Wert, den keine Anlage haben kann: ",
                                 "The calculation gives a figure no plant can have: ") +
           Deutsch_oder_Englisch(f.deutsch, f.englisch) + " = " + Value_text(f.value) + " (" + where + "). " +
           Deutsch_oder_Englisch("Die Berechnung wird ohne Ergebnis beendet; bitte die Eingaben prüfen.",
                                 "The calculation ends without a result; please check the inputs.");
}

// The first figure that is no finite number or lies below 0.
std::optional<std::string> First_negative(std::initializer_list<Figure> figures, const std::string& where) {
    // The finiteness test must come first, because NaN < 0 is false and a NaN would otherwise
    // pass. A value of exactly 0 is accepted. The loop stops at the first bad figure, so later
    // figures in the list are never named.
    for (const Figure& f : figures)
        if (!std::isfinite(f.value) || f.value < 0) return Message(f, where);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> HourOutOfBounds(const HourPoint& p, const HourValues& v, const std::string& stunde) {
    // Efficiency is checked before the powers, so an hour where both the efficiency and a power
    // are bad names the efficiency.
    if (auto m = First_negative({{"Leistungszahl", "efficiency", p.EER},
                                 {"Verdichterleistung", "compressor power", v.P_V},
                                 {"Leistung Verflüssigerlüfter", "condenser fan power", v.P_F},
                                 {"Leistung Verdampferlüfter", "evaporator fan power", v.P_E},
                                 {"Leistung Abtauung", "defrost power", v.P_A},
                                 {"Energiebedarf der Stunde", "energy of the hour", v.E_h},
                                 {"Heizbedarf", "heating demand", v.Heizbedarf},
                                 {"Wärme an das Warmwasser", "heat to the hot water", v.Q_WWr},
                                 {"Wärme an die Heizung", "heat to the heating", v.Q_Hr}},
                                stunde))
        return m;
    return std::nullopt;
}

// The seasonal ratio is checked last, after the energies, water and recovered heat. Every one of
// them is named under "annual figure".
std::optional<std::string> YearOutOfBounds(const YearSums& s, double Saison_Wert) {
    const std::string jahr = Deutsch_oder_Englisch("Jahreswert", "annual figure");
    if (auto m = First_negative({{"Energiebedarf Verdichter", "compressor energy", s.E_V},
                                 {"Energiebedarf Abtauung", "defrost energy", s.E_A},
                                 {"Energiebedarf Verflüssiger", "condenser energy", s.E_F},
                                 {"Energiebedarf Verdampfer", "evaporator energy", s.E_E},
                                 {"Energiebedarf Pumpen", "pump energy", s.E_P},
                                 {"Einsparung freie Kühlung", "free-cooling saving", s.kWh_FreeC},
                                 {"Wasserverbrauch", "water", s.Wasser_kg},
                                 {"Wärmerückgewinnung Warmwasser", "heat recovered for hot water", s.WRG_WW_kWh},
                                 {"Wärmerückgewinnung Heizung", "heat recovered for heating", s.WRG_Heiz_kWh},
                                 {"Saisonale Leistungszahl", "seasonal ratio", Saison_Wert}},
                                jahr))
        return m;
    // A plant that carries a load draws energy: its compressors, or the fans and pumps of its free cooling.
    const double gesamt = s.E_V + s.E_A + s.E_F + s.E_E + s.E_P;
    // After First_negative, every part of `gesamt` is finite and not below 0, so this refuses
    // exactly a total of 0 while the load is positive. For example, Summe_Last = 1000 with all
    // five energies at 0 gives "annual energy = 0".
    if (s.Summe_Last > 0 && !(gesamt > 0))
        return Message({"Jahresenergiebedarf", "annual energy", gesamt}, jahr);
    return std::nullopt;
}

// Builds a refusal of the dt_freeC box of the kind Eigener_Bereich, with `dt_freeC` as its value
// text, and words it through Eingaben_Meldung like any other refusal of inputs.
std::string Wasser_nicht_berechenbar(const std::string& dt_freeC) {
    return Eingaben_Meldung({{&plant::Anlage::dt_freeC, Boxname(&plant::Anlage::dt_freeC), dt_freeC,
                              Deutsch_oder_Englisch("ist zu groß für den Wasserverbrauch des Verflüssigers, der mit "
                                                    "dieser Temperaturdifferenz gerechnet wird",
                                                    "is too large for the water consumption of the condenser, which "
                                                    "is calculated with this temperature difference"),
                              Eingabefehler::Art::Eigener_Bereich, std::nullopt, {}, 0}});
}

namespace {

// Why the first hour does not stand, said after "in the first (Juli, 15h)".
std::string Grund(Stundenmangel mangel) {
    using enum Stundenmangel;
    // Every enumerator is listed. Keiner, Kein_Ergebnis and Ueberkritisch break out and share the
    // general sentence after the switch.
    switch (mangel) {
    case Keine_Arbeit:
        return Deutsch_oder_Englisch("gibt das Verdichtermodell der Verdichtung keine positive Arbeit",
                                     "the compressor model gives the compression no positive work");
    case Keine_Verfluessigung:
        return Deutsch_oder_Englisch("liegt die Verflüssigung nicht über der Verdampfung",
                                     "the condensation does not lie above the evaporation");
    case Keine_Leistungszahl:
        return Deutsch_oder_Englisch("liegt die Leistungszahl nicht über 0", "the efficiency does not lie above 0");
    case Leistungszahl_null:
        return Deutsch_oder_Englisch("ergibt sich eine Leistungszahl von 0, auf 0,01 gerundet",
                                     "the efficiency comes to 0, rounded to 0.01");
    case Idealer_Kreisprozess:
        return Deutsch_oder_Englisch("erreicht schon der Kältekreis selbst, ohne die Faktoren des Verfahrens, den "
                                     "idealen (Carnot-)Kreisprozess seiner Temperaturen",
                                     "the refrigerant cycle itself, before the method's factors, reaches the ideal "
                                     "(Carnot) cycle of its temperatures");
    case Keine_Isentrope:
        return Deutsch_oder_Englisch("lässt sich keine Arbeit der idealen (isentropen) Verdichtung über 0 bilden",
                                     "no work of ideal (isentropic) compression above 0 can be formed");
    case Kein_Kaeltemittel:
        return Deutsch_oder_Englisch("fördert der Verdichter kein Kältemittel, das dem Verdampfer Wärme entzieht",
                                     "the compressor moves no refrigerant that takes heat from the evaporator");
    case Keiner:
    case Kein_Ergebnis:
    case Ueberkritisch: break;
    }
    return Deutsch_oder_Englisch("ist der Kältekreis nicht berechenbar", "the refrigerant cycle cannot be computed");
}

}  // namespace

// Work and efficiency failures point to another refrigerant or to two stages. A condensation not
// above the evaporation, or a cycle already at Carnot, points to another plant type or condenser.
// Every other case breaks to the closing sentence about refrigerant or condenser.
std::string Braucht(Stundenmangel mangel) {
    using enum Stundenmangel;
    switch (mangel) {
    case Keine_Arbeit:
    case Keine_Leistungszahl:
    case Leistungszahl_null:
        return Deutsch_oder_Englisch("ein anderes Kältemittel, eine Kaskade oder einen Booster (zwei "
                                     "Verdichtungsstufen)",
                                     "another refrigerant, a cascade or a booster (two compression stages)");
    case Keine_Verfluessigung:
    case Idealer_Kreisprozess:
        return Deutsch_oder_Englisch("einen anderen Anlagentyp oder einen anderen Verflüssiger",
                                     "another plant type or another condenser");
    case Keiner:
    case Kein_Ergebnis:
    case Ueberkritisch:
    case Keine_Isentrope:
    case Kein_Kaeltemittel: break;
    }
    return Deutsch_oder_Englisch("ein anderes Kältemittel oder einen anderen Verflüssiger",
                                 "another refrigerant or another condenser");
}

namespace {

// Names in a row, the last joined by `letztes` (" oder ").
std::string Aufzaehlung(const std::vector<std::string>& namen, const std::string& letztes) {
    // Empty input gives an empty text and one name stands alone. {"A", "B", "C"} with " oder "
    // gives "A, B oder C".
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        // Only the gap before the last name uses `letztes`; every earlier gap is a comma.
        if (i > 0) text += i + 1 == namen.size() ? letztes : ", ";
        text += namen[i];
    }
    return text;
}

}  // namespace

// With no condenser that computes, only another refrigerant is offered.
std::string Braucht_Verfluessiger(const std::vector<std::string>& texte) {
    if (texte.empty()) return Deutsch_oder_Englisch("ein anderes Kältemittel", "another refrigerant");
    std::vector<std::string> genannt;
    // Each condenser text is put in quotes. {"X", "Y"} then reads "one of these condensers: "X" or
    // "Y"".
    for (const std::string& text : texte) genannt.push_back("\"" + text + "\"");
    return Deutsch_oder_Englisch("einen dieser Verflüssiger: ", "one of these condensers: ") +
           Aufzaehlung(genannt, Deutsch_oder_Englisch(" oder ", " or "));
}

std::string Stunden_nicht_berechenbar(const HoursThatDoNotStand& s) {
    // The count is set against the fixed 288 hours of the year simulation.
    const std::string n = std::to_string(s.stunden);
    std::string text = Deutsch_oder_Englisch(
        n + " von 288 Stunden der Jahressimulation lassen sich nicht berechnen; in der ersten (" + s.erste + ") " +
            Grund(s.mangel) + ". Die Berechnung wird ohne Ergebnis beendet.",
        n + " of the 288 hours of the year simulation cannot be calculated; in the first (" + s.erste + ") " +
            Grund(s.mangel) + ". The calculation ends without a result.");
    // Where the search found a value, the message names it and what it goes with. Neither the
    // boxes nor the needs are then mentioned.
    if (s.wert) {
        std::string mit;
        // Each entry of `mit` adds its own bracket, such as " (with a) (with b)".
        for (const std::string& wert : s.wert->mit) mit += Deutsch_oder_Englisch(" (mit ", " (with ") + wert + ")";
        // The `dazu` entries are joined with ", " throughout, the last as well, and are put in one
        // bracket.
        const std::string dazu = s.wert->dazu.empty() ? "" : " (" + Aufzaehlung(s.wert->dazu, ", ") + ")";
        // The caption starts the sentence, so Satzanfang fits its first letter to that place.
        return text + " " + shell::Satzanfang(s.wert->caption) + ": \"" + s.wert->steht + "\"; " +
               Deutsch_oder_Englisch("mit " + s.wert->wert + mit + dazu + " wird jede Stunde berechnet.",
                                     "with " + s.wert->wert + mit + dazu + " every hour is calculated.");
    }
    const std::string boxen = Aufzaehlung(s.boxen, Deutsch_oder_Englisch(" oder ", " or "));
    // Condensers found by the search take precedence. Only without them does the reason of the
    // first hour choose what the plant needs.
    const std::string braucht = s.verfluessiger.empty() ? Braucht(s.mangel) : Braucht_Verfluessiger(s.verfluessiger);
    return text + " " + Deutsch_oder_Englisch("Mit keinem Wert von " + boxen + " wird jede Stunde berechnet: die "
                                                  "Anlage braucht " + braucht + ".",
                                              "No value of " + boxen + " has every hour calculated: the plant needs " +
                                                  braucht + ".");
}

// A single figure is checked, so only a non-finite or negative cost is refused; a cost of 0
// passes.
std::optional<std::string> CostOutOfBounds(double Betr_Kosten) {
    return First_negative({{"Betriebskosten", "operating cost", Betr_Kosten}},
                          Deutsch_oder_Englisch("Jahreswert", "annual figure"));
}

}  // namespace simulation
