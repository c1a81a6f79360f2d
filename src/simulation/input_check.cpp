#include "input_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "box_names.h"
#include "condenser_kind.h"
#include "lowest_condensing_pressure.h"
#include "part_load.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/co2_table.h"
#include "refrigerant/fluid.h"
#include "refrigerant/saturation_table.h"
#include "reference_data.h"
#include "rules_before_run.h"
#include "shell/design_defaults.h"
#include "shell/fixed_texts.h"
#include "transcritical_co2.h"
#include "year_inputs.h"

namespace simulation {

using plant::Anlage;
using plant::Feld;
using shell::Deutsch_oder_Englisch;
using Art = Eingabefehler::Art;

namespace {

constexpr double kKelvin = 273.15;
// Temperatures typed in °C meet the table's kelvin rows only up to rounding.
constexpr double kRundung = 1e-6;
// How far the use temperature may lie from what the evaporating temperature and the evaporator difference give:
// the rounding of a temperature shown with one decimal.
constexpr double kNutz_Rundung = 0.05;
// The highest load of an hour, %: the evaporator's part-load difference is largest there.
constexpr double kVolllast = 100;

// A value with its unit, as a message says it.
std::string Mit_Einheit(double wert, const char* einheit) {
    return rt::CStr(wert) + (*einheit ? std::string(" ") + einheit : std::string());
}

// The thousands separator of the program's language: a point in German, a comma in English.
char Tausendertrenner() { return Deutsch_oder_Englisch(".", ",")[0]; }

constexpr std::string_view kGrad = "°C";

// Why a number lies outside the range of its row; nothing when it lies in it. Where the field does not apply
// (`gilt` false), the lowest value itself is allowed: the plant does not use the box.
std::optional<std::string> Ausserhalb(const Feld& f, double wert, bool gilt) {
    const bool ueber_ab = f.ueber_ab && gilt;
    if (ueber_ab && f.bis && (wert <= *f.ab || wert > *f.bis))
        return Deutsch_oder_Englisch("muss über " + Mit_Einheit(*f.ab, f.einheit) + " liegen und darf " +
                                         Mit_Einheit(*f.bis, f.einheit) + " nicht übersteigen",
                                     "must lie above " + Mit_Einheit(*f.ab, f.einheit) + " and not exceed " +
                                         Mit_Einheit(*f.bis, f.einheit));
    if (ueber_ab && wert <= *f.ab)
        return Deutsch_oder_Englisch("muss über ", "must lie above ") + Mit_Einheit(*f.ab, f.einheit) +
               Deutsch_oder_Englisch(" liegen", "");
    if (f.ab && wert < *f.ab) return Deutsch_oder_Englisch("liegt unter ", "lies below ") + Mit_Einheit(*f.ab, f.einheit);
    if (f.bis && wert > *f.bis) return Deutsch_oder_Englisch("liegt über ", "lies above ") + Mit_Einheit(*f.bis, f.einheit);
    return std::nullopt;
}

std::string Fehlt() { return Deutsch_oder_Englisch("fehlt", "is missing"); }

// The boxes only the year reads, never the design point: the brine pumps, the heat recovery, the free cooling.
bool Nur_das_Jahr(plant::Gilt gilt) {
    using enum plant::Gilt;
    return gilt == Sole || gilt == Warmwasser || gilt == Heizung || gilt == Freie_Kuehlung;
}

}  // namespace

// The check of the boxes, which builds the record of the plant as it reads them.
class Pruefung {
public:
    Pruefung(const Anlage& a, Umfang umfang, std::vector<Eingabefehler>& fehler)
        : a_(a), umfang_(umfang), fehler_(fehler) {}

    Umfang umfang() const { return umfang_; }
    // The record as far as the check has read it.
    CheckedPlant SoFar() const { return CheckedPlant(a_, zahlen_, winter_); }

    // A number box by its row: refused when it holds no number, one written with the thousands separator, one
    // outside its range or a blank its row refuses; otherwise the record keeps its number (Wert) where the plant
    // reads the box, none for a blank box that is left open.
    void Zahl(const Feld& feld) {
        const auto box = std::get<plant::Zahlfeld Anlage::*>(feld.ort);
        if (umfang_ == Umfang::Regel && Nur_das_Jahr(feld.gilt)) return;
        const bool gilt = Gilt_fuer(a_, feld.gilt);
        const std::string& text = (a_.*box).text;
        std::optional<double> wert;
        if (rt::Trim(text).empty()) {
            if (gilt) wert = Leer(feld);
        } else if (rt::Tausender_mehrdeutig(text, Tausendertrenner())) {
            Ablehnen(feld, Deutsch_oder_Englisch("ist mehrdeutig: der Punkt kann Tausender abtrennen oder Dezimalstellen; "
                                                 "bitte ohne Tausendertrennzeichen schreiben",
                                                 "is ambiguous: the comma may separate thousands or decimals; please "
                                                 "write it without a thousands separator"));
        } else if (const std::optional<double> zahl = rt::TypedNumber(text); !zahl) {
            Ablehnen(feld, Deutsch_oder_Englisch("ist keine Zahl", "is not a number"));
        } else if (feld.ganz && *zahl != std::floor(*zahl)) {
            Ablehnen(feld, Deutsch_oder_Englisch("ist keine ganze Zahl", "is not a whole number"));
        } else if (const std::optional<std::string> grund = Ausserhalb(feld, *zahl, gilt)) {
            Ablehnen(feld, *grund);
        } else {
            wert = zahl;
        }
        if (gilt) zahlen_.Setzen(box, wert);
    }

    // A list or text box: refused blank where its row refuses a blank; a text of its own in a list that holds one
    // must be a temperature, as the winter control is read.
    void Text(const Feld& feld) {
        const std::string text = plant::Text(a_, feld.ort);
        if (!rt::Trim(text).empty()) {
            const auto wahl = std::get_if<plant::Wahl Anlage::*>(&feld.ort);
            if (feld.frei && wahl && !(a_.**wahl).Ist_Eintrag() && !Winter_Temperatur(text))
                Ablehnen(feld, Deutsch_oder_Englisch("ist keine Temperatur", "is no temperature"));
            return;
        }
        if (!Gilt_fuer(a_, feld.gilt)) return;
        if (feld.leer == plant::Leer::Fehlt || (feld.leer == plant::Leer::Befehl && umfang_ == Umfang::Befehl))
            Ablehnen(feld, Fehlt());
    }

    // The winter control's temperature: none for the entry without winter control; a blank box stands for 0.
    void WinterControl() {
        if (!(a_.WinterRGart == plant::Winterregelung::Ohne))
            winter_ = Winter_Temperatur(plant::Text(a_, &Anlage::WinterRGart)).value_or(0);
    }

    // The number a box the plant reads was found to hold; nothing when it was refused or is blank without a number
    // in its place.
    std::optional<double> Wert(plant::Zahlfeld Anlage::*box) const { return zahlen_.Von(box); }

    // The record, when nothing was refused.
    std::optional<CheckedPlant> Admitted() const {
        if (!fehler_.empty()) return std::nullopt;
        return SoFar();
    }

    // Whether the box was refused, by its row, a table or another box.
    bool Abgelehnt(plant::Ort box) const {
        return std::any_of(fehler_.begin(), fehler_.end(), [&](const Eingabefehler& f) { return f.box == box; });
    }

    // A value within [low, high] of a table, named by its data (`daten` gives their name, only for a refusal); the
    // range is said in the box's unit.
    template <class Daten>
    void Im_Bereich(const Feld& f, double wert, double low, double high, const Daten& daten) {
        if (wert >= low - kRundung && wert <= high + kRundung) return;
        Ablehnen(f,
                 Deutsch_oder_Englisch("liegt außerhalb ", "lies outside ") + daten() + " (" + rt::CStr(low) +
                     Deutsch_oder_Englisch(" bis ", " to ") + rt::CStr(high) + " " + f.einheit + ")",
                 Art::Bezug);
    }

    void Ablehnen(const Feld& f, const std::string& grund, Art art = Art::Eigener_Bereich) {
        fehler_.push_back({f.ort, Boxname(a_, f), plant::Text(a_, f.ort), grund, art, std::nullopt, {}, 0});
    }

    // Says more of why a box was refused.
    void Ergaenzen(plant::Ort box, const std::string& zusatz) {
        for (Eingabefehler& f : fehler_)
            if (f.box == box) f.grund += zusatz;
    }

    // Names the values with which the plant calculates at the end of the refusal of a box.
    void Werte_nennen(plant::Ort box, const Genannte_Werte& werte,
                      std::function<std::string(const Genannte_Werte&)> nennung) {
        for (Eingabefehler& f : fehler_)
            if (f.box == box) {
                f.werte = werte;
                f.nennung = nennung;
                f.werte_ab = f.grund.size();
                f.grund += nennung(werte);
            }
    }

private:
    // What a blank box the plant reads stands for; nothing, the box refused, where its row refuses it.
    std::optional<double> Leer(const Feld& feld) {
        switch (feld.leer) {
        case plant::Leer::Null: return 0.0;
        case plant::Leer::Vorgabe: return rt::NumberOf(feld.vorgabe);
        case plant::Leer::Offen: return std::nullopt;
        case plant::Leer::Befehl:
            if (umfang_ == Umfang::Regel) return 0.0;
            break;
        case plant::Leer::Fehlt: break;
        }
        Ablehnen(feld, Fehlt());
        return std::nullopt;
    }

    const Anlage& a_;
    Umfang umfang_;
    std::vector<Eingabefehler>& fehler_;
    Boxzahlen zahlen_;
    std::optional<double> winter_;
};

namespace {

// Every field a user types or picks, by its row: the number boxes and the boxes that may not stay blank.
void Felder(Pruefung& p) {
    for (const Feld& feld : plant::Felder()) {
        if (!feld.deutsch) continue;
        if (feld.art == plant::Art::Zahl)
            p.Zahl(feld);
        else
            p.Text(feld);
    }
    p.WinterControl();
}

// The lowest evaporating temperature of the year's hours, °C: the evaporator's difference at part load moves it
// from t0 by the control type.
std::optional<double> Tiefste_Stundenverdampfung(const CheckedPlant& a, double t0, double DT_v) {
    const double dtV_K = DT_v * a.Fluid->Fakten.Verdampfer_Faktor;
    const std::optional<double> d = Teillast_dt(a, Zahlen_der_Anlage(a), kVolllast, dtV_K, 1, t0);
    if (!d) return std::nullopt;
    return std::min(t0, t0 + dtV_K - *d);
}

// The plant's refrigerant's property data, by the name its list shows, as a message names them.
std::string Stoffdaten(const Anlage& a) {
    return Deutsch_oder_Englisch("der Stoffdaten von ", "the property data of ") + plant::Kaeltemittel_Name(a.KaelteM);
}

// The temperatures (°C) a plant with the refrigerant's tables evaporates and condenses at: its saturation table,
// and for CO2 the gas cooler's table above the critical point besides.
struct Tabellen {
    double t_erste = 0, t_letzte = 0;  // the saturation table's first and last row
    double tc_hoechste = 0;            // the highest condensing (gas-cooler outlet) temperature
};
std::optional<Tabellen> Tabellen_von(const Anlage& a) {
    const auto tabelle = refrigerant::KM_Tabellenbereich(a.KaelteM);
    if (!tabelle || Beschaedigt(tabelle->datei)) return std::nullopt;
    Tabellen t;
    t.t_erste = tabelle->T_erste_K - kKelvin;
    t.t_letzte = tabelle->T_letzte_K - kKelvin;
    t.tc_hoechste = t.t_letzte;
    double t_min = 0, t_max = 0, p_min = 0, p_max = 0;
    if (refrigerant::Fluid_von(a.KaelteM)->Fakten.Gaskuehler &&
        refrigerant::CO2_Tabelle_Bereich(t_min, t_max, p_min, p_max) && !Beschaedigt(refrigerant::CO2_Tabellendatei))
        t.tc_hoechste = t_max;
    return t;
}

// Where the rules derive Tc from another box the user types: the cooling water or the upper stage of a water-cooled
// or cascade condenser, the room of an indoor condenser; how far Tc lies above it at the design point, and in the
// year's hours at full load, where the condenser's difference grows by its control. Nothing where Tc is the plant's
// own (Quelle_der_Verfluessigung), or does not hold what that box gives (Quelle_von_tc: a project kept another).
struct Tc_Quelle {
    const Feld* feld;
    double ueber;         // K, at the design point
    double ueber_Stunde;  // K, in an hour at full load
};
std::optional<Tc_Quelle> Quelle_der_Verfluessigung(const Pruefung& p, const Anlage& a) {
    using enum Verfluessigerart;
    const double dt = p.Wert(&Anlage::dtVerfl).value_or(0);
    const double dt_Stunde = Teillast_dt(p.SoFar(), Zahlen_der_Anlage(p.SoFar()), kVolllast, dt, 2, 0).value_or(dt);
    const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
    // The share of the condenser's difference above the box, and the second family's 3 K.
    double anteil = 1, dazu = 0;
    plant::Zahlfeld Anlage::*box = &Anlage::t_K_wasser;
    switch (art) {
    case W: anteil = 0.5; break;
    case KB: anteil = 0; break;
    case KI: break;
    case LI: box = &Anlage::tambient; break;
    case FI:
        box = &Anlage::tambient;
        dazu = 3;
        break;
    default: return std::nullopt;
    }
    return Tc_Quelle{&plant::Feld_von(box), anteil * dt + dazu, anteil * std::max(dt, dt_Stunde) + dazu};
}
std::optional<Tc_Quelle> Quelle_von_tc(const Pruefung& p, const Anlage& a, double tc) {
    const std::optional<Tc_Quelle> q = Quelle_der_Verfluessigung(p, a);
    if (!q) return std::nullopt;
    const std::optional<double> wert = p.Wert(std::get<plant::Zahlfeld Anlage::*>(q->feld->ort));
    if (!wert || std::fabs(*wert + q->ueber - tc) > kNutz_Rundung) return std::nullopt;
    return q;
}

// The condensing temperature (°C) a cascade's or booster's hours run at: what its upper stage gives, as the Tc box's
// rule derives it, whatever the Tc box holds (a project may keep another). Nothing for any other condenser, or
// without a value of the upper stage.
std::optional<double> Tc_der_oberen_Stufe(const Pruefung& p, const Anlage& a) {
    const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
    if (art != Verfluessigerart::KB && art != Verfluessigerart::KI) return std::nullopt;
    const std::optional<double> stufe = p.Wert(&Anlage::t_K_wasser);
    if (!stufe) return std::nullopt;
    return *stufe + (art == Verfluessigerart::KI ? p.Wert(&Anlage::dtVerfl).value_or(0) : 0);
}

// The whole degrees of the box a condensing temperature derives from with which the plant calculates, at the
// evaporating temperature t0: its hours within the tables and within the condensing temperature's own limit, its
// design point 1 K above t0, and each value within the box's own limit. Where the winter control is read (an indoor
// condenser), the box's rule lowers a winter control above the new condensing temperature no lower than what the
// compressor needs in winter, which the start accepts: a condensing temperature below that bounds no value.
struct Quellwerte {
    double von = 0, bis = 0;
};
Quellwerte Werte_der_Quelle(const Tc_Quelle& q, const Tabellen& t, const std::optional<double>& t0) {
    double unten = std::max(t.t_erste, t0 ? *t0 + 1 : t.t_erste) - q.ueber;
    const Feld& tc_Feld = plant::Feld_von(&Anlage::Tc);
    double oben = std::min(t.tc_hoechste, tc_Feld.bis.value_or(t.tc_hoechste)) - q.ueber_Stunde;
    if (q.feld->ab) unten = std::max(unten, *q.feld->ab);
    if (q.feld->bis) oben = std::min(oben, *q.feld->bis);
    return {std::ceil(unten - kRundung), std::floor(oben + kRundung)};
}

// A condensing temperature the rules derived from another box, outside the tables or not 1 K above t0: that box is
// named, with the temperature it gives and the values of it with which the plant calculates at this evaporating
// temperature, none where it leaves the box none (the design point 1 K above it, or the winter condensing temperature
// it demands, lies above what the tables hold): the search for the values that compute (refusal_values.h) then tries
// the evaporating temperature too.
void Quelle_ablehnen(Pruefung& p, const Anlage& a, const Tc_Quelle& q, double tc, const Tabellen& t,
                     const std::optional<double>& t0) {
    const Quellwerte werte = Werte_der_Quelle(q, t, t0);
    const std::string bis_Wort = Deutsch_oder_Englisch(" bis ", " to ");
    const std::string t0_Name = Boxname(a, &Anlage::t0);
    const std::string grund =
        tc < t.t_erste - kRundung || tc > t.tc_hoechste + kRundung
            ? Deutsch_oder_Englisch("außerhalb ", "outside ") + Stoffdaten(a) + " (" + rt::CStr(t.t_erste) + bis_Wort +
                  Mit_Einheit(t.tc_hoechste, "°C") + ")"
            : Deutsch_oder_Englisch("nicht mindestens 1 K über ", "not at least 1 K above ") + t0_Name + " = \"" +
                  a.t0.text + "\"";
    p.Ablehnen(*q.feld,
               Deutsch_oder_Englisch("gibt ", "gives ") + Boxname(a, &Anlage::Tc) + " = " + Mit_Einheit(tc, "°C") +
                   ", " + grund,
               Art::Bezug);
    p.Werte_nennen(q.feld->ort, {q.feld->ort, werte.von, werte.bis}, [](const Genannte_Werte& w) {
        if (*w.von > *w.bis) return std::string();
        const std::string bis = *w.von == *w.bis ? "" : Deutsch_oder_Englisch(" bis ", " to ") + rt::CStr(*w.bis);
        return Deutsch_oder_Englisch(": die Anlage rechnet hier mit ", ": the plant calculates here with ") +
               rt::CStr(*w.von) + bis + " °C";
    });
}

// A condensing temperature refused in its own box that the rules take from another box (a project kept one beside
// the room, the cooling water or the upper stage): the values of that box with which the plant calculates.
void Quelle_nennen(Pruefung& p, const Anlage& a, const Tc_Quelle& q, const Tabellen& t,
                   const std::optional<double>& t0) {
    const Quellwerte werte = Werte_der_Quelle(q, t, t0);
    const std::string quelle = Boxname(a, *q.feld);
    p.Werte_nennen(&Anlage::Tc, {q.feld->ort, werte.von, werte.bis}, [quelle](const Genannte_Werte& w) {
        if (*w.von > *w.bis) return std::string();
        const std::string bis = *w.von == *w.bis ? "" : Deutsch_oder_Englisch(" bis ", " to ") + rt::CStr(*w.bis);
        return Deutsch_oder_Englisch("; beim gewählten Verflüssiger folgt sie aus der " + quelle +
                                         ": die Anlage rechnet mit " + quelle + " ",
                                     "; with the condenser chosen it follows from the " + quelle +
                                         ": the plant calculates with " + quelle + " ") +
               rt::CStr(*w.von) + bis + " °C";
    });
}

// The lowest evaporating temperature with which the plant calculates: the lowest whole degree whose hours evaporate
// within the refrigerant's table at part load; nothing when no temperature of the table does.
std::optional<double> Tiefste_Verdampfung(const Pruefung& p, const Tabellen& t) {
    const std::optional<double> DT_v = p.Wert(&Anlage::DT_v_combo);
    for (double c = std::ceil(t.t_erste - kRundung); c <= t.t_letzte + kRundung; c += 1) {
        const std::optional<double> stunden = DT_v ? Tiefste_Stundenverdampfung(p.SoFar(), c, *DT_v) : c;
        if (stunden && *stunden >= t.t_erste - kRundung) return c;
    }
    return std::nullopt;
}

// The evaporating temperatures with which the plant's design point stays within the refrigerant's table: its suction
// gas, the design defaults' superheat above it, within the table, and its lowest condensing pressure, which the
// expansion valve and the compressor need, within a table that ends below the critical point.
class Verdampfung_im_Bereich {
public:
    Verdampfung_im_Bereich(const Pruefung& p, const Tabellen& t)
        : a_(p.SoFar()), t_(t), talv_(shell::TalvOpt_Werte()) {
        using enum plant::Expansion;
        if (!(a_.Combo1 == Teilueberflutet) && !(a_.Combo1 == Verdampf4))
            ueberhitzung_ = shell::Auslegungsvorgaben_lesen().SubAct[1];
    }
    bool operator()(double t0) const {
        return t0 + ueberhitzung_ <= t_.t_letzte + kRundung &&
               !Winterverfluessigung_bei(*a_.Fluid, t0, talv_, a_).ueber_der_Tabelle;
    }
    // The highest whole degree that stays so; nothing when none of the table does.
    std::optional<double> Hoechste() const {
        for (double c = std::floor(t_.t_letzte + kRundung); c >= t_.t_erste - kRundung; c -= 1)
            if ((*this)(c)) return c;
        return std::nullopt;
    }

private:
    const CheckedPlant a_;
    const Tabellen& t_;
    const std::array<double, 4> talv_;
    double ueberhitzung_ = 0;
};

// The winter control of an air-cooled condenser, the condensing temperature of the year's cold hours: not above
// the end of the refrigerant's table, and for a transcritical CO2 plant not above the gas-cooler outlet temperature
// `tc_transkritisch` it is built for, which its high-pressure valve holds; a refusal names that highest temperature.
// Below the table's start it is refused as such: the lowest the compressor allows is named by the calculation's
// start.
void Winterregelung(Pruefung& p, const Anlage& a, const Tabellen& t, const std::optional<double>& tc_transkritisch) {
    const std::optional<double> winter = Winter_Temperatur(plant::Text(a, &Anlage::WinterRGart));
    if (!winter) return;
    const Feld& f = plant::Feld_von(&Anlage::WinterRGart);
    const double hoechste = tc_transkritisch.value_or(t.t_letzte);
    if (*winter < t.t_erste - kRundung)
        p.Ablehnen(f,
                   Deutsch_oder_Englisch("liegt unter dem Anfang ", "lies below the start of ") + Stoffdaten(a) +
                       " (" + Mit_Einheit(t.t_erste, "°C") + ")",
                   Art::Bezug);
    else if (*winter > hoechste + kRundung) {
        p.Ablehnen(f,
                   tc_transkritisch ? Deutsch_oder_Englisch("liegt über dem, was die Anlage mit ",
                                                            "lies above what the plant can hold with ") +
                                          plant::Kaeltemittel_Name(a.KaelteM) +
                                          Deutsch_oder_Englisch(" halten kann", "")
                                    : Deutsch_oder_Englisch("liegt über dem Ende ", "lies above the end of ") +
                                          Stoffdaten(a),
                   Art::Bezug);
        p.Werte_nennen(f.ort, {f.ort, std::nullopt, std::floor(hoechste + kRundung)}, [](const Genannte_Werte& w) {
            return Deutsch_oder_Englisch(": höchstens ", ": at most ") + Mit_Einheit(*w.bis, "°C");
        });
    }
}

// The highest evaporating temperature with which the plant calculates, named in the refusal of t0.
void Werte_bis(Pruefung& p, const std::string& t0_Name, const std::optional<double>& hoechste) {
    p.Werte_nennen(&Anlage::t0, {&Anlage::t0, std::nullopt, hoechste}, [t0_Name](const Genannte_Werte& w) {
        return Deutsch_oder_Englisch("; die Anlage rechnet mit " + t0_Name + " bis ",
                                     "; the plant calculates with " + t0_Name + " up to ") +
               Mit_Einheit(*w.bis, "°C");
    });
}

// The evaporating and the condensing temperature within the refrigerant's tables, the one at least 1 K below the
// other, and the hours' evaporation within the table too; a transcritical CO2 plant's gas-cooler outlet within
// the CO2 table, its pressure too (a blank or 0 pressure is its row's default) and above the critical pressure.
// An evaporating temperature refused as too low names the lowest with which the plant calculates; a condensing
// temperature the rules derived from the cooling water, an upper stage or an indoor condenser's room names that box
// instead, with its range.
void Temperaturen(Pruefung& p, const Anlage& a) {
    const std::optional<double> t0 = p.Wert(&Anlage::t0);
    // A condensing temperature the rules derive from a box refused itself is not yet the plant's: nothing is judged
    // by it, neither it nor the evaporating temperature against it.
    const std::vector<plant::Ort> quellen = Boxen_der_Verfluessigung(a);
    const bool tc_offen =
        std::any_of(quellen.begin(), quellen.end(), [&](const plant::Ort& box) { return p.Abgelehnt(box); });
    const std::optional<double> tc = tc_offen ? std::nullopt : p.Wert(&Anlage::Tc);
    const bool transkritisch = Gilt_fuer(a, plant::Gilt::Transkritisch);
    const Feld& tc_Feld = plant::Feld_von(&Anlage::Tc);
    const Feld& t0_Feld = plant::Feld_von(&Anlage::t0);
    const std::string t0_Name = Boxname(a, t0_Feld);
    const std::optional<refrigerant::Gaskuehlung> gaskuehler = refrigerant::Fluid_von(a.KaelteM)->Fakten.Gaskuehler;
    double t_min = 0, t_max = 0, p_min = 0, p_max = 0;
    using refrigerant::CO2_Tabellendatei;
    const bool co2_Tabelle = gaskuehler &&
                             refrigerant::CO2_Tabelle_Bereich(t_min, t_max, p_min, p_max) &&
                             !Beschaedigt(CO2_Tabellendatei);
    const std::string ueberkritisch = Deutsch_oder_Englisch(" über dem kritischen Punkt", " above its critical point");
    const std::optional<Tc_Quelle> quelle = tc ? Quelle_von_tc(p, a, *tc) : std::nullopt;
    // Where a cascade's or booster's hours condense: at its upper stage, whatever the Tc box holds.
    std::optional<double> tc_Stufe;
    if (!tc_offen) tc_Stufe = Tc_der_oberen_Stufe(p, a);
    const std::optional<double> tc_Stunden = tc_Stufe ? tc_Stufe : tc;
    bool quelle_abgelehnt = false;
    if (const std::optional<Tabellen> tabellen = Tabellen_von(a)) {
        const Tabellen& t = *tabellen;
        if (t0) {
            // Too low an evaporating temperature is refused naming the lowest with which the plant calculates, too
            // high a one naming the highest.
            const std::optional<double> tiefste = Tiefste_Verdampfung(p, t);
            const Verdampfung_im_Bereich im_Bereich(p, t);
            std::optional<double> hoechste =
                *t0 > t.t_letzte + kRundung || !im_Bereich(*t0) ? im_Bereich.Hoechste() : std::nullopt;
            // Where the condensing temperature follows another box, the highest also leaves that box a value;
            // where it is the plant's own (or its upper stage's), the highest lies 1 K below it.
            if (hoechste && quelle) {
                const double bis = Werte_der_Quelle(*quelle, t, *hoechste).bis;
                while (*hoechste > t.t_erste && Werte_der_Quelle(*quelle, t, *hoechste).von > bis)
                    *hoechste -= 1;
            } else if (hoechste && tc_Stunden) {
                hoechste = std::min(*hoechste, std::floor(*tc_Stunden - 1 + kRundung));
            }
            const bool zu_tief = tiefste && *t0 < *tiefste - kRundung;
            const bool zu_hoch = hoechste && *t0 > *hoechste + kRundung;
            p.Im_Bereich(t0_Feld, *t0, t.t_erste, t.t_letzte, [&] { return Stoffdaten(a); });
            if (!p.Abgelehnt(&Anlage::t0) && zu_tief)
                p.Ablehnen(t0_Feld,
                           Deutsch_oder_Englisch("liegt so nahe am Anfang ", "lies so close to the start of ") +
                               Stoffdaten(a) + " (" + Mit_Einheit(t.t_erste, "°C") +
                               Deutsch_oder_Englisch("), dass die Anlage bei Teillast darunter verdampft",
                                                     ") that the plant evaporates below it at part load"),
                           Art::Bezug);
            else if (!p.Abgelehnt(&Anlage::t0) && zu_hoch)
                p.Ablehnen(t0_Feld,
                           Deutsch_oder_Englisch("liegt so nahe am Ende ", "lies so close to the end of ") +
                               Stoffdaten(a) + " (" + Mit_Einheit(t.t_letzte, "°C") +
                               Deutsch_oder_Englisch("), dass die Überhitzung des Sauggases oder der "
                                                     "Verflüssigungsdruck, den Expansionsventil und Verdichter "
                                                     "brauchen, darüber hinausgeht",
                                                     ") that the superheat of the suction gas or the condensing "
                                                     "pressure the expansion valve and the compressor need goes "
                                                     "beyond it"),
                           Art::Bezug);
            if (zu_tief)
                p.Werte_nennen(&Anlage::t0, {&Anlage::t0, tiefste, std::nullopt}, [t0_Name](const Genannte_Werte& w) {
                    return Deutsch_oder_Englisch("; die Anlage rechnet mit " + t0_Name + " ab ",
                                                 "; the plant calculates with " + t0_Name + " from ") +
                           Mit_Einheit(*w.von, "°C");
                });
            if (zu_hoch) Werte_bis(p, t0_Name, hoechste);
        }
        const double tc_bis = transkritisch ? t.tc_hoechste : t.t_letzte;
        const bool ausserhalb = tc && (*tc < t.t_erste - kRundung || *tc > tc_bis + kRundung);
        // A refused evaporating temperature blames no other box: the box the condensing temperature follows is
        // judged against it once it is mended.
        if (quelle && (ausserhalb || (t0 && *t0 > *tc - 1 && !p.Abgelehnt(&Anlage::t0)))) {
            Quelle_ablehnen(p, a, *quelle, *tc, t, t0);
            quelle_abgelehnt = true;
        } else if (tc && !transkritisch) {
            p.Im_Bereich(tc_Feld, *tc, t.t_erste, t.t_letzte, [&] { return Stoffdaten(a); });
            // A temperature a project kept beside the box its rule takes it from: typed, the rule takes it from that
            // box again, whose values are named.
            const std::optional<Tc_Quelle> regel = Quelle_der_Verfluessigung(p, a);
            if (regel && p.Abgelehnt(&Anlage::Tc)) Quelle_nennen(p, a, *regel, t, t0);
        }
        // A cascade or booster whose Tc box holds another temperature than its upper stage gives runs its hours at
        // the upper stage's: the evaporating temperature is judged against that, as it would be had the box's rule
        // set Tc.
        if (t0 && !quelle && tc_Stufe && !p.Abgelehnt(&Anlage::t0) && *t0 > *tc_Stufe - 1)
            if (const std::optional<Tc_Quelle> stufe = Quelle_von_tc(p, a, *tc_Stufe)) {
                Quelle_ablehnen(p, a, *stufe, *tc_Stufe, t, t0);
                quelle_abgelehnt = true;
            }
        if (!Gilt_fuer(a, plant::Gilt::Kuehlwasser)) Winterregelung(p, a, t, transkritisch ? tc : std::nullopt);
    }
    if (transkritisch) {
        const Feld& pGK_Feld = plant::Feld_von(&Anlage::P_gasK);
        const std::optional<double> pGK = p.Wert(&Anlage::P_gasK);
        if (co2_Tabelle) {
            const auto daten = [&] { return Stoffdaten(a) + ueberkritisch; };
            if (tc && !quelle_abgelehnt) p.Im_Bereich(tc_Feld, *tc, gaskuehler->transkritisch_ab(), t_max, daten);
            if (pGK && *pGK != 0) p.Im_Bereich(pGK_Feld, *pGK, p_min, p_max, daten);
        }
        if (pGK && *pGK != 0 && *pGK < gaskuehler->p_kritisch)
            p.Ablehnen(pGK_Feld,
                       Deutsch_oder_Englisch("liegt unter ", "lies below ") +
                           Mit_Einheit(gaskuehler->p_kritisch, "bar"),
                       Art::Bezug);
    }
    // An evaporating temperature the tables refused already names the highest that computes, below tc too. A
    // cascade's or booster's is judged against its upper stage alone (above).
    if (t0 && tc && !tc_Stufe && *t0 > *tc - 1 && !quelle_abgelehnt && !p.Abgelehnt(&Anlage::t0)) {
        p.Ablehnen(t0_Feld,
                   Deutsch_oder_Englisch("liegt nicht mindestens 1 K unter ", "does not lie at least 1 K below ") +
                       Boxname(a, &Anlage::Tc) + " = \"" + a.Tc.text + "\"",
                   Art::Bezug);
        Werte_bis(p, t0_Name, std::floor(*tc - 1 + kRundung));
    }
}

// The use temperature the evaporating temperature and the evaporator difference give, as the form's rules keep
// it: their sum, and the brine difference above it for an indirect system. An evaporating temperature refused
// itself is named alone; a blank use temperature's refusal names the one they give.
void Nutztemperatur(Pruefung& p, const Anlage& a) {
    const std::optional<double> t_nutz = p.Wert(&Anlage::t_nutz);
    const std::optional<double> t0 = p.Wert(&Anlage::t0);
    const std::optional<double> DT_v = p.Wert(&Anlage::DT_v_combo);
    if (p.umfang() == Umfang::Regel || !t0 || !DT_v || p.Abgelehnt(&Anlage::t0)) return;
    const double soll = *t0 + *DT_v + (a.Indir_opt ? plant::kSole_K : 0);
    const auto box = [&](plant::Zahlfeld Anlage::*feld) {
        return Boxname(a, feld) + " = \"" + (a.*feld).text + "\"";
    };
    const std::string und = Deutsch_oder_Englisch(" und ", " and ");
    const std::string werte =
        a.Indir_opt ? box(&Anlage::t0) + ", " + box(&Anlage::DT_v_combo) + und + rt::CStr(plant::kSole_K) +
                          Deutsch_oder_Englisch(" K Sole", " K brine")
                    : box(&Anlage::t0) + und + box(&Anlage::DT_v_combo);
    if (!t_nutz) {
        if (rt::Trim(a.t_nutz.text).empty())
            p.Ergaenzen(&Anlage::t_nutz,
                        "; " + werte + Deutsch_oder_Englisch(" ergeben ", " give ") + Mit_Einheit(soll, "°C"));
        return;
    }
    if (std::fabs(*t_nutz - soll) <= kNutz_Rundung) return;
    p.Ablehnen(plant::Feld_von(&Anlage::t_nutz),
               Deutsch_oder_Englisch("passt nicht zu ", "does not match ") + werte +
                   Deutsch_oder_Englisch(", die zusammen ", ", which give ") + Mit_Einheit(soll, "°C") +
                   Deutsch_oder_Englisch(" ergeben", ""),
               Art::Von_der_Regel_geklaert);
}

}  // namespace

std::optional<double> Getippte_Zahl(const std::string& text) {
    if (rt::Tausender_mehrdeutig(text, Tausendertrenner())) return std::nullopt;
    return rt::TypedNumber(text);
}

bool Jenseits_der_Tabelle(const Anlage& a, plant::Ort box, bool hoeher) {
    const std::optional<Tabellen> t = Tabellen_von(a);
    if (!t) return false;
    const auto ueber = [&](const std::optional<double>& wert, double ende) { return wert && *wert > ende + kRundung; };
    const auto unter = [&](const std::optional<double>& wert, double anfang) {
        return wert && *wert < anfang - kRundung;
    };
    const std::optional<double> t0 = Getippte_Zahl(a.t0.text);
    const std::optional<double> tc = Getippte_Zahl(a.Tc.text);
    if (box == plant::Ort{&Anlage::t0}) {
        if (hoeher) return ueber(t0, t->t_letzte) || (t0 && tc && *t0 > *tc - 1 + kRundung);
        return unter(t0, t->t_erste);
    }
    if (box == plant::Ort{&Anlage::WinterRGart}) {
        const std::optional<double> winter = Winter_Temperatur(plant::Text(a, box));
        return hoeher ? ueber(winter, t->tc_hoechste) : unter(winter, t->t_erste);
    }
    return hoeher ? ueber(tc, t->tc_hoechste) : unter(tc, t->t_erste) || (t0 && unter(tc, *t0 + 1));
}

bool Verfluessigung_abgelehnt(const Anlage& a, double tc) {
    const std::optional<Tabellen> t = Tabellen_von(a);
    const std::optional<double> t0 = rt::TypedNumber(a.t0.text);
    return (t && (tc < t->t_erste - kRundung || tc > t->tc_hoechste + kRundung)) || (t0 && tc < *t0 + 1);
}

std::optional<double> Winter_Temperatur(const std::string& text) {
    std::string zahl = rt::Trim(text);
    if (zahl.ends_with(kGrad)) zahl.resize(zahl.size() - kGrad.size());
    return Getippte_Zahl(zahl);
}

bool Gilt_fuer(const Anlage& a, plant::Gilt gilt) {
    using enum Verfluessigerart;
    using plant::Anlagentyp;
    const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
    switch (gilt) {
    case plant::Gilt::Immer: return true;
    case plant::Gilt::Innenaufstellung: return art == LI || art == FI;
    case plant::Gilt::Kuehlwasser: return art == W || art == KB || art == KI;
    case plant::Gilt::Transkritisch: {
        const std::optional<double> tc = rt::TypedNumber(a.Tc.text);
        const auto& gaskuehler = refrigerant::Fluid_von(a.KaelteM)->Fakten.Gaskuehler;
        return gaskuehler && tc && *tc > gaskuehler->transkritisch_ab();
    }
    case plant::Gilt::Sole:
        return a.Indirekt_Anlage == 1 || a.Rechart_combo == Anlagentyp::Rechart1 ||
               a.Rechart_combo == Anlagentyp::Rechart2;
    case plant::Gilt::Warmwasser: return a.WaterCheck == 1;
    case plant::Gilt::Heizung: return a.HeizCheck == 1;
    case plant::Gilt::Freie_Kuehlung: return a.FreeC_Check == 1;
    case plant::Gilt::Freie_Kuehlung_oder_Wasser: return a.FreeC_Check == 1 || art == LD || art == FD || art == KT;
    }
    return true;
}

namespace {

// Every check of the boxes; the record of the plant when none refuses.
std::optional<CheckedPlant> CheckAll(const Anlage& a, Umfang umfang, std::vector<Eingabefehler>& fehler) {
    Pruefung p(a, umfang, fehler);
    Felder(p);
    Temperaturen(p, a);
    Nutztemperatur(p, a);
    return p.Admitted();
}

}  // namespace

std::vector<Eingabefehler> Eingaben_pruefen(const Anlage& a, Umfang umfang) {
    std::vector<Eingabefehler> fehler;
    CheckAll(a, umfang, fehler);
    return fehler;
}

std::optional<CheckedPlant> CheckPlant(const Anlage& a, Umfang umfang) {
    if (Referenzdaten_Meldung(a)) return std::nullopt;
    std::vector<Eingabefehler> fehler;
    return CheckAll(a, umfang, fehler);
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
    for (const Eingabefehler& f : fehler)
        text += "\r\n" + shell::Satzanfang(f.feld) + ": \"" + f.text + "\" " + f.grund + ".";
    return text;
}

std::string Keine_Kaelteleistung(const std::string& Q0) {
    return Boxname(&Anlage::Q0) + ": \"" + Q0 + "\" " +
           Deutsch_oder_Englisch("liegt nicht über 0 kW: es wird nicht gerechnet.",
                                 "does not lie above 0 kW: nothing is calculated.");
}

std::optional<CheckedPlant> Eingaben_annehmen(const Anlage& a, const Werte_suchen& suchen) {
    // A damaged table is said before the boxes that the table's range judges.
    if (!Referenzdaten_annehmen(a)) return std::nullopt;
    std::vector<Eingabefehler> fehler;
    std::optional<CheckedPlant> geprueft = CheckAll(a, Umfang::Befehl, fehler);
    if (geprueft) return geprueft;
    if (suchen) suchen(fehler);
    rt::MsgBox(Eingaben_Meldung(fehler), rt::vbOKOnly + rt::vbExclamation);
    return std::nullopt;
}

}  // namespace simulation
