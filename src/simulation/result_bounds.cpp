#include "result_bounds.h"

#include <cmath>
#include <initializer_list>

#include "annual_results.h"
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

// Rounding of the ideal efficiency against the efficiency computed from the power held at the ideal power.
constexpr double kRundung = 1e-9;

std::string Value_text(double value) {
    return std::isfinite(value) ? rt::CStr(value) : Deutsch_oder_Englisch("keine Zahl", "not a number");
}

std::string Message(const Figure& f, const std::string& where) {
    return Deutsch_oder_Englisch("Die Berechnung ergibt einen Wert, den keine Anlage haben kann: ",
                                 "The calculation gives a figure no plant can have: ") +
           Deutsch_oder_Englisch(f.deutsch, f.englisch) + " = " + Value_text(f.value) + " (" + where + "). " +
           Deutsch_oder_Englisch("Die Berechnung wird ohne Ergebnis beendet; bitte die Eingaben prüfen.",
                                 "The calculation ends without a result; please check the inputs.");
}

// The first figure that is no finite number or lies below 0.
std::optional<std::string> First_negative(std::initializer_list<Figure> figures, const std::string& where) {
    for (const Figure& f : figures)
        if (!std::isfinite(f.value) || f.value < 0) return Message(f, where);
    return std::nullopt;
}

std::optional<std::string> Above_ideal(const Figure& f, double ideal, const std::string& where) {
    if (ideal > 0 && f.value > ideal * (1 + kRundung)) return Message(f, where);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> HourOutOfBounds(const HourPoint& p, const HourValues& v, double EER_Carnot,
                                           const std::string& stunde) {
    const Figure eer{"Leistungszahl", "efficiency", p.EER};
    if (auto m = First_negative({eer, {"Verdichterleistung", "compressor power", v.P_V},
                                 {"Leistung Verflüssigerlüfter", "condenser fan power", v.P_F},
                                 {"Leistung Verdampferlüfter", "evaporator fan power", v.P_E},
                                 {"Leistung Abtauung", "defrost power", v.P_A},
                                 {"Energiebedarf der Stunde", "energy of the hour", v.E_h},
                                 {"Heizbedarf", "heating demand", v.Heizbedarf},
                                 {"Wärme an das Warmwasser", "heat to the hot water", v.Q_WWr},
                                 {"Wärme an die Heizung", "heat to the heating", v.Q_Hr}},
                                stunde))
        return m;
    return Above_ideal(eer, EER_Carnot, stunde);
}

double Ideal_Saisonwert(const YearSums& s, double Summe_Carnot, double Verd_Faktor) {
    YearSums ideal = s;
    ideal.Summe_EER = Summe_Carnot;
    return Saisonwert(ideal, Verd_Faktor);
}

std::optional<std::string> YearOutOfBounds(const YearSums& s, double Saison_Wert, double Saison_ideal) {
    const std::string jahr = Deutsch_oder_Englisch("Jahreswert", "annual figure");
    const Figure saison{"Saisonale Leistungszahl", "seasonal ratio", Saison_Wert};
    if (auto m = First_negative({{"Energiebedarf Verdichter", "compressor energy", s.E_V},
                                 {"Energiebedarf Abtauung", "defrost energy", s.E_A},
                                 {"Energiebedarf Verflüssiger", "condenser energy", s.E_F},
                                 {"Energiebedarf Verdampfer", "evaporator energy", s.E_E},
                                 {"Energiebedarf Pumpen", "pump energy", s.E_P},
                                 {"Einsparung freie Kühlung", "free-cooling saving", s.kWh_FreeC},
                                 {"Wasserverbrauch", "water", s.Wasser_kg},
                                 {"Wärmerückgewinnung Warmwasser", "heat recovered for hot water", s.WRG_WW_kWh},
                                 {"Wärmerückgewinnung Heizung", "heat recovered for heating", s.WRG_Heiz_kWh},
                                 saison},
                                jahr))
        return m;
    return Above_ideal(saison, Saison_ideal, jahr);
}

std::optional<std::string> CostOutOfBounds(double Betr_Kosten) {
    return First_negative({{"Betriebskosten", "operating cost", Betr_Kosten}},
                          Deutsch_oder_Englisch("Jahreswert", "annual figure"));
}

}  // namespace simulation
