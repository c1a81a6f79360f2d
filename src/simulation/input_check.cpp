#include "input_check.h"

#include <optional>

#include "condenser_kind.h"
#include "plant/field_table.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/co2_table.h"
#include "refrigerant/refrigerant_name.h"
#include "refrigerant/saturation_table.h"
#include "shell/fixed_texts.h"

namespace simulation {

using plant::Anlage;
using shell::Deutsch_oder_Englisch;

namespace {

constexpr double kKelvin = 273.15;
constexpr double kCO2_kritisch = 30;  // °C: above it the calculation takes a CO2 plant as transcritical
// Temperatures typed in °C meet the table's kelvin rows only up to rounding.
constexpr double kRundung = 1e-6;

// A box with its name in both languages.
struct Feld {
    plant::Ort box;
    const char* deutsch;
    const char* englisch;
};

const Feld kKaelteM{&Anlage::KaelteM, "Kältemittel", "refrigerant"};
const Feld kQ0{&Anlage::Q0, "Kälteleistung Q0", "refrigerating capacity Q0"};
const Feld kt0{&Anlage::t0, "Verdampfungstemperatur t0", "evaporating temperature t0"};
const Feld kTc{&Anlage::Tc, "Verflüssigungstemperatur tc", "condensing temperature tc"};
const Feld kTc_GK{&Anlage::Tc, "Gaskühleraustrittstemperatur tc", "gas-cooler outlet temperature tc"};
const Feld kP_gasK{&Anlage::P_gasK, "Gaskühlerdruck", "gas-cooler pressure"};

class Pruefung {
public:
    Pruefung(const Anlage& a, std::vector<Eingabefehler>& fehler) : a_(a), fehler_(fehler) {}

    // The number of a box; nothing, with the box refused, when it holds no number. A blank box counts as 0, or is
    // refused as missing where the calculation cannot do without it.
    std::optional<double> Zahl(const Feld& feld, bool pflicht = false) {
        if (rt::Trim(plant::Text(a_, feld.box)).empty()) {
            if (!pflicht) return 0.0;
            Ablehnen(feld, Deutsch_oder_Englisch("fehlt", "is missing"));
            return std::nullopt;
        }
        const std::optional<double> wert = rt::TypedNumber(plant::Text(a_, feld.box));
        if (!wert) Ablehnen(feld, Deutsch_oder_Englisch("ist keine Zahl", "is not a number"));
        return wert;
    }

    // A number that may not lie below 0.
    void Nicht_negativ(const Feld& feld) {
        const std::optional<double> wert = Zahl(feld);
        if (wert && *wert < 0) Ablehnen(feld, Deutsch_oder_Englisch("liegt unter 0", "lies below 0"));
    }

    // A value within [low, high] of a table; the range is said in the box's unit.
    void Im_Bereich(const Feld& feld, double wert, double low, double high, const std::string& tabelle,
                    const char* einheit) {
        if (wert >= low - kRundung && wert <= high + kRundung) return;
        Ablehnen(feld, Deutsch_oder_Englisch("liegt außerhalb der Tabelle ", "lies outside the table ") + tabelle +
                           " (" + rt::CStr(low) + Deutsch_oder_Englisch(" bis ", " to ") + rt::CStr(high) + " " +
                           einheit + ")");
    }

    void Ablehnen(const Feld& feld, const std::string& grund) {
        fehler_.push_back({feld.box, Deutsch_oder_Englisch(feld.deutsch, feld.englisch), plant::Text(a_, feld.box), grund});
    }

private:
    const Anlage& a_;
    std::vector<Eingabefehler>& fehler_;
};

// The refrigerant, whose tables every calculation reads.
void Kaeltemittel(Pruefung& p, const Anlage& a) {
    if (rt::Trim(a.KaelteM).empty()) p.Ablehnen(kKaelteM, Deutsch_oder_Englisch("fehlt", "is missing"));
}

// The capacity: above 0 and at most the largest the compressor models are taken for.
void Kaelteleistung(Pruefung& p) {
    const std::optional<double> Q0 = p.Zahl(kQ0, true);
    if (Q0 && (*Q0 <= 0 || *Q0 > kQ0_max))
        p.Ablehnen(kQ0, Deutsch_oder_Englisch("muss über 0 kW liegen und darf " + rt::CStr(kQ0_max) +
                                                  " kW nicht übersteigen",
                                              "must lie above 0 kW and not exceed " + rt::CStr(kQ0_max) + " kW"));
}

// The evaporating and the condensing temperature within the refrigerant's tables, the one at least 1 K below the
// other; a transcritical CO2 plant's gas-cooler outlet within the CO2 table, its pressure too (a blank pressure
// takes 95 bar).
void Temperaturen(Pruefung& p, const Anlage& a) {
    const std::optional<double> t0 = p.Zahl(kt0, true);
    const std::optional<double> tc_Text = rt::TypedNumber(a.Tc.text);
    const bool transkritisch = refrigerant::KM_ist_CO2(a.KaelteM) && tc_Text && *tc_Text > kCO2_kritisch;
    const Feld& tc_Feld = transkritisch ? kTc_GK : kTc;
    const std::optional<double> tc = p.Zahl(tc_Feld, true);
    if (const auto tabelle = refrigerant::KM_Tabellenbereich(a.KaelteM)) {
        const double t_erste = tabelle->T_erste_K - kKelvin, t_letzte = tabelle->T_letzte_K - kKelvin;
        if (t0) p.Im_Bereich(kt0, *t0, t_erste, t_letzte, tabelle->datei, "°C");
        if (tc && !transkritisch) p.Im_Bereich(tc_Feld, *tc, t_erste, t_letzte, tabelle->datei, "°C");
    }
    if (transkritisch) {
        const std::optional<double> pGK = p.Zahl(kP_gasK);
        double t_min = 0, t_max = 0, p_min = 0, p_max = 0;
        if (refrigerant::CO2_Tabelle_Bereich(t_min, t_max, p_min, p_max)) {
            p.Im_Bereich(tc_Feld, *tc, kCO2_kritisch, t_max, "CO2_sh01.dat", "°C");
            if (pGK && *pGK != 0) p.Im_Bereich(kP_gasK, *pGK, p_min, p_max, "CO2_sh01.dat", "bar");
        }
    }
    if (t0 && tc && *t0 > *tc - 1)
        p.Ablehnen(kt0, Deutsch_oder_Englisch("liegt nicht mindestens 1 K unter tc = \"" + a.Tc.text + "\"",
                                              "does not lie at least 1 K below tc = \"" + a.Tc.text + "\""));
}

// The other boxes the calculation reads, as far as this plant reads them (or all of them).
void Weitere(Pruefung& p, const Anlage& a, bool jede) {
    p.Zahl({&Anlage::t_nutz, "Nutztemperatur", "use temperature"});
    p.Zahl({&Anlage::DT_v_combo, "Temperaturdifferenz Verdampfer", "evaporator temperature difference"});
    p.Nicht_negativ({&Anlage::Lueftcap, "Leistung Verflüssigerlüfter", "condenser fan power"});
    p.Nicht_negativ({&Anlage::LueftcapVerDa, "Leistung Verdampferlüfter", "evaporator fan power"});
    p.Nicht_negativ({&Anlage::PumpCap, "Pumpenleistung", "pump power"});
    p.Nicht_negativ({&Anlage::EnergKost, "Strompreis", "price of electricity"});
    p.Nicht_negativ({&Anlage::Spezco2emission, "CO2-Emission je kWh", "CO2 emission per kWh"});
    using enum Verfluessigerart;
    const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
    if (jede || art == LI || art == FI)
        p.Zahl({&Anlage::tambient, "Raumtemperatur Verflüssiger", "room temperature of the condenser"});
    if (jede || art == W || art == KB || art == KI)
        p.Zahl({&Anlage::t_K_wasser, "Kühlwassertemperatur", "cooling-water temperature"});
    if (jede || a.WaterCheck == 1) {
        p.Zahl({&Anlage::T_enth, "Warmwassertemperatur", "hot-water temperature"});
        p.Nicht_negativ({&Anlage::M_enth, "Warmwassermenge", "amount of hot water"});
    }
    // Every hour shows the heating demand of the heating load, recovered or not.
    p.Nicht_negativ({&Anlage::Q_heat, "Heizlast", "heating load"});
    if (jede || a.HeizCheck == 1) p.Zahl({&Anlage::T_heat, "Heizungsvorlauftemperatur", "heating flow temperature"});
    if (jede || a.FreeC_Check == 1) {
        p.Zahl({&Anlage::dt_freeC, "Temperaturdifferenz freie Kühlung", "temperature difference of free cooling"});
        p.Nicht_negativ({&Anlage::Pel_freeCool, "Lüfterleistung freie Kühlung", "fan power of free cooling"});
    }
}

}  // namespace

std::vector<Eingabefehler> Eingaben_pruefen(const Anlage& a, bool jede) {
    std::vector<Eingabefehler> fehler;
    Pruefung p(a, fehler);
    Kaeltemittel(p, a);
    Kaelteleistung(p);
    Temperaturen(p, a);
    Weitere(p, a, jede);
    return fehler;
}

std::string Eingaben_Meldung(const std::vector<Eingabefehler>& fehler) {
    std::string text = Deutsch_oder_Englisch("Mit diesen Eingaben wird nicht gerechnet:",
                                             "These inputs cannot be calculated with:");
    for (const Eingabefehler& f : fehler) text += "\r\n" + f.feld + ": \"" + f.text + "\" " + f.grund + ".";
    return text;
}

std::string Keine_Kaelteleistung(const std::string& Q0) {
    return Deutsch_oder_Englisch("Die Kälteleistung Q0 = \"" + Q0 + "\" liegt nicht über 0 kW: es wird nicht gerechnet.",
                                 "The refrigerating capacity Q0 = \"" + Q0 + "\" does not lie above 0 kW: nothing is "
                                 "calculated.");
}

bool Eingaben_annehmen(const Anlage& a) {
    const std::vector<Eingabefehler> fehler = Eingaben_pruefen(a);
    if (fehler.empty()) return true;
    rt::MsgBox(Eingaben_Meldung(fehler), rt::vbOKOnly + rt::vbExclamation);
    return false;
}

}  // namespace simulation
