#include "input_check.h"

#include <algorithm>
#include <optional>

#include "condenser_kind.h"
#include "part_load.h"
#include "plant/field_ranges.h"
#include "plant/field_table.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/co2_table.h"
#include "refrigerant/refrigerant_name.h"
#include "refrigerant/saturation_table.h"
#include "reference_data.h"
#include "rules_before_run.h"
#include "shell/fixed_texts.h"

namespace simulation {

using plant::Anlage;
using shell::Deutsch_oder_Englisch;
using Art = Eingabefehler::Art;

namespace {

constexpr double kKelvin = 273.15;
constexpr double kCO2_kritisch = 30;  // °C: above it the calculation takes a CO2 plant as transcritical
constexpr double kCO2_Mindestdruck = 74;  // bar: a gas cooler works above CO2's critical pressure
// Temperatures typed in °C meet the table's kelvin rows only up to rounding.
constexpr double kRundung = 1e-6;
// The highest load of an hour, %: the evaporator's part-load difference is largest there.
constexpr double kVolllast = 100;

const plant::Bereich& Bereich(plant::Ort box) { return *plant::Bereich_von(box); }

// The condensing temperature's box under the name of a transcritical plant's gas-cooler outlet.
plant::Bereich Gaskuehleraustritt() {
    plant::Bereich b = Bereich(&Anlage::Tc);
    b.deutsch = "Gaskühleraustrittstemperatur tc";
    b.englisch = "gas-cooler outlet temperature tc";
    return b;
}

// A value with its unit, as a message says it.
std::string Mit_Einheit(double wert, const char* einheit) {
    return rt::CStr(wert) + (*einheit ? std::string(" ") + einheit : std::string());
}

// Why a number lies outside the range of its box; nothing when it lies in it.
std::optional<std::string> Ausserhalb(const plant::Bereich& b, double wert) {
    if (b.ueber_ab && (wert <= *b.ab || wert > *b.bis))
        return Deutsch_oder_Englisch("muss über " + Mit_Einheit(*b.ab, b.einheit) + " liegen und darf " +
                                         Mit_Einheit(*b.bis, b.einheit) + " nicht übersteigen",
                                     "must lie above " + Mit_Einheit(*b.ab, b.einheit) + " and not exceed " +
                                         Mit_Einheit(*b.bis, b.einheit));
    if (b.ab && wert < *b.ab)
        return Deutsch_oder_Englisch("liegt unter ", "lies below ") + Mit_Einheit(*b.ab, b.einheit);
    if (b.bis && wert > *b.bis)
        return Deutsch_oder_Englisch("liegt über ", "lies above ") + Mit_Einheit(*b.bis, b.einheit);
    return std::nullopt;
}

std::string Fehlt() { return Deutsch_oder_Englisch("fehlt", "is missing"); }

class Pruefung {
public:
    Pruefung(const Anlage& a, Umfang umfang, std::vector<Eingabefehler>& fehler)
        : a_(a), umfang_(umfang), fehler_(fehler) {}

    Umfang umfang() const { return umfang_; }

    // The number of a box within its range; nothing, with the box refused, when it holds no number or one
    // outside the range. A blank box counts as 0 or is refused as missing, as its range says.
    std::optional<double> Zahl(const plant::Bereich& b) {
        const std::string text = plant::Text(a_, b.box);
        if (rt::Trim(text).empty()) {
            if (b.leer == plant::Leer::Null || (b.leer == plant::Leer::Befehl && umfang_ == Umfang::Regel)) return 0.0;
            Ablehnen(b, Fehlt());
            return std::nullopt;
        }
        const std::optional<double> wert = rt::TypedNumber(text);
        if (!wert) {
            Ablehnen(b, Deutsch_oder_Englisch("ist keine Zahl", "is not a number"));
            return std::nullopt;
        }
        if (const std::optional<std::string> grund = Ausserhalb(b, *wert)) {
            Ablehnen(b, *grund);
            return std::nullopt;
        }
        return wert;
    }
    std::optional<double> Zahl(plant::Ort box) { return Zahl(Bereich(box)); }

    // A value within [low, high] of a table; the range is said in the box's unit.
    void Im_Bereich(const plant::Bereich& b, double wert, double low, double high, const std::string& tabelle) {
        if (wert >= low - kRundung && wert <= high + kRundung) return;
        Ablehnen(b,
                 Deutsch_oder_Englisch("liegt außerhalb der Tabelle ", "lies outside the table ") + tabelle + " (" +
                     rt::CStr(low) + Deutsch_oder_Englisch(" bis ", " to ") + rt::CStr(high) + " " + b.einheit + ")",
                 Art::Bezug);
    }

    void Ablehnen(plant::Ort box, const char* deutsch, const char* englisch, const std::string& grund,
                  Art art = Art::Eigener_Bereich) {
        fehler_.push_back({box, Deutsch_oder_Englisch(deutsch, englisch), plant::Text(a_, box), grund, art});
    }
    void Ablehnen(const plant::Bereich& b, const std::string& grund, Art art = Art::Eigener_Bereich) {
        Ablehnen(b.box, b.deutsch, b.englisch, grund, art);
    }

private:
    const Anlage& a_;
    Umfang umfang_;
    std::vector<Eingabefehler>& fehler_;
};

// The refrigerant, whose tables every calculation reads.
void Kaeltemittel(Pruefung& p, const Anlage& a) {
    if (rt::Trim(a.KaelteM).empty()) p.Ablehnen(&Anlage::KaelteM, "Kältemittel", "refrigerant", Fehlt());
}

// The lowest evaporating temperature of the year's hours, °C: the evaporator's difference at part load moves it
// from t0 by the control type; nothing when the evaporator difference is refused itself.
std::optional<double> Tiefste_Stundenverdampfung(const Anlage& a, double t0) {
    const std::optional<double> DT_v = rt::TypedNumber(a.DT_v_combo.text);
    if (!DT_v || Ausserhalb(Bereich(&Anlage::DT_v_combo), *DT_v)) return std::nullopt;
    const double dtV_K = *DT_v * Verdampfer_Faktor(a.KaelteM);
    const std::optional<double> d = Teillast_dt(a, Zahlen_der_Anlage(a), kVolllast, dtV_K, 1, t0);
    if (!d) return std::nullopt;
    return std::min(t0, t0 + dtV_K - *d);
}

// The evaporating and the condensing temperature within the refrigerant's tables, the one at least 1 K below the
// other, and the hours' evaporation within the table too; a transcritical CO2 plant's gas-cooler outlet within
// the CO2 table, its pressure too (a blank pressure takes 95 bar) and above the critical pressure.
void Temperaturen(Pruefung& p, const Anlage& a) {
    const std::optional<double> t0 = p.Zahl(&Anlage::t0);
    const std::optional<double> tc_Text = rt::TypedNumber(a.Tc.text);
    const bool transkritisch = refrigerant::KM_ist_CO2(a.KaelteM) && tc_Text && *tc_Text > kCO2_kritisch;
    const plant::Bereich tc_Feld = transkritisch ? Gaskuehleraustritt() : Bereich(&Anlage::Tc);
    const std::optional<double> tc = p.Zahl(tc_Feld);
    const plant::Bereich& t0_Feld = Bereich(&Anlage::t0);
    const auto tabelle = refrigerant::KM_Tabellenbereich(a.KaelteM);
    if (tabelle && !Beschaedigt(tabelle->datei)) {
        const double t_erste = tabelle->T_erste_K - kKelvin, t_letzte = tabelle->T_letzte_K - kKelvin;
        if (t0) {
            p.Im_Bereich(t0_Feld, *t0, t_erste, t_letzte, tabelle->datei);
            const std::optional<double> stunden = Tiefste_Stundenverdampfung(a, *t0);
            const std::string anfang = tabelle->datei + " (" + rt::CStr(t_erste) + " °C)";
            if (*t0 >= t_erste - kRundung && stunden && *stunden < t_erste - kRundung)
                p.Ablehnen(t0_Feld, Deutsch_oder_Englisch(
                                        "liegt so nahe am Anfang der Tabelle " + anfang +
                                            ", dass die Anlage bei Teillast darunter verdampft",
                                        "lies so close to the start of the table " + anfang +
                                            " that the plant evaporates below it at part load"),
                           Art::Bezug);
        }
        if (tc && !transkritisch) p.Im_Bereich(tc_Feld, *tc, t_erste, t_letzte, tabelle->datei);
    }
    if (transkritisch) {
        const plant::Bereich& pGK_Feld = Bereich(&Anlage::P_gasK);
        const std::optional<double> pGK = p.Zahl(pGK_Feld);
        double t_min = 0, t_max = 0, p_min = 0, p_max = 0;
        using refrigerant::CO2_Tabellendatei;
        if (refrigerant::CO2_Tabelle_Bereich(t_min, t_max, p_min, p_max) && !Beschaedigt(CO2_Tabellendatei)) {
            p.Im_Bereich(tc_Feld, *tc, kCO2_kritisch, t_max, CO2_Tabellendatei);
            if (pGK && *pGK != 0) p.Im_Bereich(pGK_Feld, *pGK, p_min, p_max, CO2_Tabellendatei);
        }
        if (pGK && *pGK != 0 && *pGK < kCO2_Mindestdruck)
            p.Ablehnen(pGK_Feld,
                       Deutsch_oder_Englisch("liegt unter ", "lies below ") + Mit_Einheit(kCO2_Mindestdruck, "bar"),
                       Art::Bezug);
    }
    if (t0 && tc && *t0 > *tc - 1)
        p.Ablehnen(t0_Feld,
                   Deutsch_oder_Englisch("liegt nicht mindestens 1 K unter tc = \"" + a.Tc.text + "\"",
                                         "does not lie at least 1 K below tc = \"" + a.Tc.text + "\""),
                   Art::Bezug);
}

// The compressor control, whose type sets the part-load behaviour of every hour.
void Regelung(Pruefung& p, const Anlage& a) {
    if (p.umfang() == Umfang::Regel || a.RGart.Ist_Eintrag() || !rt::Trim(a.RGart.text).empty()) return;
    const plant::Feld& feld = plant::Feld_von(&Anlage::RGart);
    p.Ablehnen(&Anlage::RGart, feld.deutsch, feld.englisch, Fehlt());
}

// The other boxes the calculation reads, as far as this plant reads them (or all of them).
void Weitere(Pruefung& p, const Anlage& a) {
    const std::optional<double> t_nutz = p.Zahl(&Anlage::t_nutz);
    const std::optional<double> t0 = rt::TypedNumber(a.t0.text);
    if (t_nutz && t0 && *t_nutz < *t0 - kRundung)
        p.Ablehnen(Bereich(&Anlage::t_nutz),
                   Deutsch_oder_Englisch("liegt unter der Verdampfungstemperatur t0 = \"" + a.t0.text + "\"",
                                         "lies below the evaporating temperature t0 = \"" + a.t0.text + "\""),
                   Art::Von_der_Regel_geklaert);
    p.Zahl(&Anlage::DT_v_combo);
    p.Zahl(&Anlage::dtVerfl);
    p.Zahl(&Anlage::Lueftcap);
    p.Zahl(&Anlage::LueftcapVerDa);
    p.Zahl(&Anlage::PumpCap);
    p.Zahl(&Anlage::EnergKost);
    p.Zahl(&Anlage::Spezco2emission);
    Regelung(p, a);
    const bool jede = p.umfang() == Umfang::Projektdatei;
    using enum Verfluessigerart;
    const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
    if (jede || art == LI || art == FI) p.Zahl(&Anlage::tambient);
    if (jede || art == W || art == KB || art == KI) p.Zahl(&Anlage::t_K_wasser);
    if (jede || a.WaterCheck == 1) {
        p.Zahl(&Anlage::T_enth);
        p.Zahl(&Anlage::M_enth);
    }
    // Every hour shows the heating demand of the heating load, recovered or not.
    p.Zahl(&Anlage::Q_heat);
    if (jede || a.HeizCheck == 1) p.Zahl(&Anlage::T_heat);
    if (jede || a.FreeC_Check == 1) {
        p.Zahl(&Anlage::dt_freeC);
        p.Zahl(&Anlage::Pel_freeCool);
    }
}

}  // namespace

std::vector<Eingabefehler> Eingaben_pruefen(const Anlage& a, Umfang umfang) {
    std::vector<Eingabefehler> fehler;
    Pruefung p(a, umfang, fehler);
    Kaeltemittel(p, a);
    p.Zahl(&Anlage::Q0);
    Temperaturen(p, a);
    Weitere(p, a);
    return fehler;
}

std::vector<Eingabefehler> Box_pruefen(const Anlage& a, plant::Ort box) {
    std::vector<Eingabefehler> fehler = Eingaben_pruefen(a);
    std::erase_if(fehler, [&](const Eingabefehler& f) { return f.box != box || f.art == Art::Von_der_Regel_geklaert; });
    return fehler;
}

std::vector<Eingabefehler> Bereich_pruefen(const Anlage& a, plant::Ort box) {
    std::vector<Eingabefehler> fehler = Box_pruefen(a, box);
    std::erase_if(fehler, [](const Eingabefehler& f) { return f.art != Art::Eigener_Bereich; });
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
    // A damaged table is said before the boxes that the table's range judges.
    if (!Referenzdaten_annehmen(a)) return false;
    const std::vector<Eingabefehler> fehler = Eingaben_pruefen(a);
    if (fehler.empty()) return true;
    rt::MsgBox(Eingaben_Meldung(fehler), rt::vbOKOnly + rt::vbExclamation);
    return false;
}

}  // namespace simulation
