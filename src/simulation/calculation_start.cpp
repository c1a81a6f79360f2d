#include "calculation_start.h"

#include <optional>
#include <string>
#include <utility>

#include "box_names.h"
#include "cycle_calculation.h"
#include "field_updates.h"
#include "input_check.h"
#include "platform/runtime/msgbox.h"
#include "plant/field_table.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/permitted.h"
#include "refusal_values.h"
#include "result_bounds.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "shell/text_handover.h"
#include "standing_value.h"
#include "year_simulation.h"

namespace simulation {

namespace {

// Whether the start refuses the winter control w (°C) against the lowest winter condensing temperature the design
// point leaves.
bool Winter_zu_niedrig(double w, double tcWinter_min) { return w + 1 < tcWinter_min; }

// The lowest winter condensing temperature the design point leaves with the winter control w (°C) typed into its
// box, on the run `lauf` as the design point left it: the design point runs at the condensing temperature the winter
// control lowers, and a blend's evaporating pressure, which sets that temperature, moves with it. Nothing when the
// check refuses w or the design point cannot be calculated so.
std::optional<double> Tiefste_bei(const CheckedPlant& a, const RunRecord& lauf, double w, const Energiedaten& energie,
                                  const Punktwerte& werte, SimulationHost& host) {
    plant::Anlage form = a.Eingaben();
    plant::Text_setzen(form, plant::Feld_von(&plant::Anlage::WinterRGart), rt::CStr(w) + " °C", shell::texte);
    const std::optional<CheckedPlant> versuch = CheckPlant(form);
    if (!versuch) return std::nullopt;
    Energiedaten e = energie;
    Punktergebnis punkt;
    punkt.Werte = werte;
    refrigerant::Kreislauf kreis;
    if (!Kreis_Rech(0, {}, *versuch, lauf, e, kreis, punkt, host)) return std::nullopt;
    return punkt.Werte.tcWinter_min;
}

// The lowest whole degree the start accepts as the winter control, whatever the box held: the least c with
// c + 1 at or above the lowest temperature the design point leaves with c. From the whole degree below the limit
// found with the refused winter control, upwards while the start would refuse it, then downwards while it would not.
double Tiefste_Winterregelung(const CheckedPlant& a, const RunRecord& lauf, double tcWinter_min,
                              const Energiedaten& energie, const Punktwerte& werte, SimulationHost& host) {
    const auto abgelehnt = [&](double c) {
        const std::optional<double> tiefste = Tiefste_bei(a, lauf, c, energie, werte, host);
        return !tiefste || Winter_zu_niedrig(c, *tiefste);
    };
    constexpr int kSchritte = 50;  // kelvin: far more than the lowering moves the limit
    double c = rt::Int(tcWinter_min);
    for (int k = 0; k < kSchritte && abgelehnt(c); ++k) c += 1;
    for (int k = 0; k < kSchritte && !abgelehnt(c - 1); ++k) c -= 1;
    return c;
}

// What the start names with a winter control below the compressor's limit, tried on the course the annual-course
// dialog gives the plant: the first whole degree from the lowest it accepts upwards with which every hour of the
// plant's year stands; where none does, the lowest together with the first value of a box the hours follow with which
// they stand, or else with values of the plant's own condenser's two boxes at once (the winter control raised again
// where a value's rule lowers it); where none does either, why the year with the lowest does not stand.
struct Winterwahl {
    double winter = 0;
    std::vector<NamedValue> mit;    // the values of other boxes named with it, typed in that order before it
    std::vector<std::string> dazu;  // what each one's rule sets besides, " (Temperatur Verflüssigung 26 °C)"
    bool rechnet = false;
    std::optional<Stundenmangel> mangel;
};
Winterwahl Winterregelung_die_rechnet(const CheckedPlant& geprueft, const plant::Anlage& a, double tiefste,
                                      const Energiedaten& energie, SimulationHost& host) {
    const Suchrahmen rahmen;
    constexpr double kSuchbereich = 100;  // kelvin above the lowest: beyond every refrigerant's table
    const plant::Ort box = &plant::Anlage::WinterRGart;
    ValueTrial versuch(a, energie, host);
    Winterwahl wahl;
    wahl.winter = tiefste;
    for (double w = tiefste; w <= tiefste + kSuchbereich; ++w) {
        if (versuch.EveryHourStands(a, box, TypedValue(box, w))) return {w, {}, {}, true, std::nullopt};
        if (w == tiefste) wahl.mangel = versuch.Mangel();
        // Beyond a winter control the start refuses (above the table's end) it refuses every higher one too.
        if (!versuch.Zugelassen()) break;
    }
    const plant::Anlage mit_Winter = versuch.Typed(a, box, TypedValue(box, tiefste));
    std::optional<double> angehoben;
    if (const auto wert = Wert_zur_Winterregelung(geprueft, mit_Winter, energie, host)) {
        wahl.mit = {wert->wert};
        angehoben = wert->winter;
    } else {
        wahl.mit = Werte_am_eigenen_Verfluessiger(mit_Winter, versuch);
        if (!wahl.mit.empty() && wahl.mit.back().box == box) {
            angehoben = Winter_Temperatur(wahl.mit.back().text);
            wahl.mit.pop_back();
        }
    }
    if (wahl.mit.empty()) return wahl;
    plant::Anlage getippt = mit_Winter;
    for (const NamedValue& wert : wahl.mit) {
        const plant::Anlage danach = versuch.Typed(getippt, wert.box, wert.text);
        const std::vector<std::string> dazu = Dazu_gesetzt(getippt, danach, {&plant::Anlage::Tc});
        wahl.dazu.push_back(dazu.empty() ? "" : " (" + dazu.front() + ")");
        getippt = danach;
    }
    // The winter control as the values typed leave it, where the start needs it no higher.
    wahl.winter = angehoben.value_or(Winter_Temperatur(plant::Text(getippt, box)).value_or(tiefste));
    wahl.rechnet = true;
    return wahl;
}

// The refusal of a winter control below the compressor's limit, with the winter control as the box holds it, the
// lowest whole degree that the start accepts and the winter control from it on with which every hour stands (with the
// value of another box where it needs one), or what the plant needs where none does.
// The refusal's first lines: the method's words and the winter control as the box holds it.
std::string Winterregelung_zu_niedrig_Kopf(const plant::Anlage& a) {
    const std::string winterbox = Boxname(a, &plant::Anlage::WinterRGart);
    const std::string box = shell::Satzanfang(winterbox) + ": \"" +
                            rt::Trim(plant::Text(a, &plant::Anlage::WinterRGart)) + "\". ";
    return shell::Deutsch_oder_Englisch("Verdichter ausserhalb der Einsatzgrenzen oder Druckdifferenz zu gering!\r\n"
                                        "Angegebene Temperatur Verflüssigung Winterregelung zu niedrig!\r\n" + box,
                                        "Compressor outside its operating limits or pressure difference too small!\r\n"
                                        "The Temperature Condensation winter control given is too low!\r\n" + box);
}

std::string Winterregelung_zu_niedrig(const CheckedPlant& geprueft, const plant::Anlage& a, double tiefste_Grad,
                                      const Energiedaten& energie, SimulationHost& host) {
    using shell::Deutsch_oder_Englisch;
    const std::string tiefste = rt::CStr(tiefste_Grad) + " °C";
    const std::string winterbox = Boxname(a, &plant::Anlage::WinterRGart);
    std::string text =
        Winterregelung_zu_niedrig_Kopf(a) +
        Deutsch_oder_Englisch("Der Verdichter braucht im Winter eine Verflüssigungstemperatur von mindestens " + tiefste,
                              "The compressor needs a winter condensing temperature of at least " + tiefste);
    const Winterwahl wahl = Winterregelung_die_rechnet(geprueft, a, tiefste_Grad, energie, host);
    if (!wahl.rechnet) {
        const std::string braucht =
            Was_die_Anlage_braucht(a, wahl.mangel.value_or(Stundenmangel::Kein_Ergebnis), energie, host);
        return text + Deutsch_oder_Englisch("; mit keiner Winterregelung von " + tiefste + " an wird jede Stunde "
                                            "berechnet: die Anlage braucht " + braucht + ".",
                                            "; no winter control from " + tiefste + " on has every hour calculated: "
                                            "the plant needs " + braucht + ".");
    }
    const std::string wert = rt::CStr(wahl.winter) + " °C";
    if (!wahl.mit.empty()) {
        std::string werte;
        for (std::size_t i = 0; i < wahl.mit.size(); ++i) {
            const plant::Ort andere = wahl.mit[i].box;
            const auto zahl = std::get_if<plant::Zahlfeld plant::Anlage::*>(&andere);
            const std::string steht = zahl ? (a.**zahl).text : plant::Text(a, andere);
            werte += (i == 0 ? "" : ", ") + BoxCaption(geprueft, Lauf_der_Anlage(geprueft), andere) + " \"" +
                     rt::Trim(steht) + "\" " + Deutsch_oder_Englisch("auf ", "to ") + Mit_Einheit(wahl.mit[i]) +
                     wahl.dazu[i];
        }
        return text + Deutsch_oder_Englisch(": bitte " + werte + " und danach die " + winterbox + " auf " + wert +
                                                " setzen; damit wird jede Stunde berechnet.",
                                            ": please set " + werte + " and then the " + winterbox + " to " + wert +
                                                "; with these every hour is calculated.");
    }
    if (wahl.winter != tiefste_Grad)
        text += Deutsch_oder_Englisch("; mit " + wert + " wird jede Stunde berechnet",
                                      "; with " + wert + " every hour is calculated");
    return text + Deutsch_oder_Englisch(": bitte die " + winterbox + " auf " + wert + " setzen.",
                                        ": please set the " + winterbox + " to " + wert + ".");
}

// Whether the plant's refrigerant is one this program calculates; refuses it with a message otherwise. The
// plant's settings take the refrigerant of its list.
bool Kaeltemittel_erlaubt(plant::Anlage& a) {
    a.KaelteM_Name = a.KaelteM;
    return refrigerant::KM_erlaubt(a.KaelteM, shell::KM_Sprachtexte_jetzt()) == 0;
}

// The application range the annual-course dialog leaves chosen.
plant::Wahl Gewaehlte_Anwendung(const Jahresgang_Antwort& antwort) {
    return plant::Wahl_des_Textes(plant::Liste::Anwendung, antwort.wahl.Anwendung, shell::texte);
}

// What the plant's annual course is made for.
Jahresgang_Wahl Jahresgang_der_Anlage(const plant::Anlage& a) {
    return {plant::Text(a, &plant::Anlage::AnwendBereich), a.City_Name, a.Country_Name};
}

}  // namespace

std::optional<double> Tiefste_Winterregelung_der_Anlage(const plant::Anlage& a, const Energiedaten& energie,
                                                       SimulationHost& host) {
    const rt::UnshownMessages still;
    const std::optional<CheckedPlant> geprueft = CheckPlant(a);
    if (!geprueft || Gilt_fuer(a, plant::Gilt::Kuehlwasser)) return std::nullopt;
    RunRecord lauf = Lauf_der_Anlage(*geprueft);
    Energiedaten e = energie;
    Punktergebnis punkt;
    refrigerant::Kreislauf kreis;
    if (!Kreis_Rech(0, {}, *geprueft, lauf, e, kreis, punkt, host) || !punkt.Werte.tcWinter_min) return std::nullopt;
    lauf.Einstellungen = punkt.Einstellungen;
    if (!Winter_zu_niedrig(geprueft->WinterRGart.value_or(0), *punkt.Werte.tcWinter_min)) return std::nullopt;
    return Tiefste_Winterregelung(*geprueft, lauf, *punkt.Werte.tcWinter_min, energie, punkt.Werte, host);
}

std::optional<AdmittedRun> AdmitCalculation(plant::Anlage& a, Energiedaten& energie, SimulationResults& erg,
                                            SimulationHost& host, refrigerant::Kreislauf& kreis) {
    erg.Start_abgelehnt = true;
    // The values a refusal names compute as typed.
    std::optional<CheckedPlant> geprueft = Eingaben_annehmen(a, Suche_vor_der_Meldung(a, energie, host));
    if (!geprueft || !Kaeltemittel_erlaubt(a)) return std::nullopt;
    RunRecord lauf = Lauf_der_Anlage(*geprueft);
    Punktergebnis punkt;
    punkt.Werte = erg.Punkt;
    const bool berechnet = Kreis_Rech(0, {}, *geprueft, lauf, energie, kreis, punkt, host);
    Einstellungen_uebernehmen(a, punkt.Einstellungen);
    lauf.Einstellungen = punkt.Einstellungen;
    erg.Punkt = punkt.Werte;
    Punkt_pc_min(punkt.Werte, erg);
    if (berechnet) {
        Uebernehmen(punkt.Felder, erg.Felder.Punkt);
        // A condenser that cooling water or an upper stage cools condenses where they hold it, whatever the winter
        // control says: the year runs it there, holding only an hour that cannot stand.
        const bool gekuehlt = Gilt_fuer(a, plant::Gilt::Kuehlwasser);
        if (!gekuehlt && Winter_zu_niedrig(geprueft->WinterRGart.value_or(0), punkt.Werte.tcWinter_min.value_or(0))) {
            // A trial of values, whose message nobody sees, is refused without looking for the values to name.
            const bool gezeigt = !rt::UnshownMessages::active();
            const double tiefste =
                gezeigt ? Tiefste_Winterregelung(*geprueft, lauf, *punkt.Werte.tcWinter_min, energie, erg.Punkt, host)
                        : 0;
            rt::MsgBox(gezeigt ? Winterregelung_zu_niedrig(*geprueft, a, tiefste, energie, host)
                               : Winterregelung_zu_niedrig_Kopf(a),
                       rt::vbOKOnly + rt::vbCritical);
        } else {
            erg.Start_abgelehnt = false;
        }
    }
    if (erg.Start_abgelehnt) return std::nullopt;
    return AdmittedRun{std::move(*geprueft), std::move(lauf)};
}

bool Jahresgang_gilt(const plant::Anlage& a, const SimulationResults& erg) {
    return erg.JG_gezeigt != 0 && erg.Jahresgang_fuer == Jahresgang_der_Anlage(a);
}

void TakeBackFromYear(plant::Anlage& a, const RunRecord& lauf) {
    Einstellungen_uebernehmen(a, lauf.Einstellungen);
    a.AnwendBereich = lauf.AnwendBereich;
    a.Tempbereich = lauf.Tempbereich;
}

bool AnnualCourseAndYear(std::int16_t modus, plant::Anlage& a, const CheckedPlant& geprueft, RunRecord& lauf,
                         Energiedaten& energie, SimulationResults& erg, SimulationHost& host,
                         refrigerant::Kreislauf& kreis) {
    bool gerechnet = false;
    host.ShowHourglass(true);
    const Jahresgang_Antwort antwort = host.JahresGang_zeigen(modus, Jahresgang_der_Anlage(a));
    // A course not confirmed is asked for again at the next run that needs one.
    erg.JG_gezeigt = antwort.bestaetigt ? 1 : 0;
    // A course confirmed whose file could not be written is no cancel: the calculation stopped.
    erg.Jahresgang_bestaetigt = antwort.bestaetigt || antwort.nicht_gespeichert;
    if (modus == 1 && antwort.bestaetigt) {
        // The year is calculated for the reference location of the course confirmed, and for its application.
        lauf.City_Name = a.City_Name = antwort.wahl.Ort;
        lauf.Country_Name = a.Country_Name = antwort.wahl.Land;
        erg.Felder.Label30 = " " + a.City_Name + "/" + a.Country_Name + " ";
        using plant::Anlagentyp;
        if (a.Rechart_combo == Anlagentyp::Rechart1 || a.Rechart_combo == Anlagentyp::Rechart2) {
            lauf.Indirekt_Anlage = a.Indirekt_Anlage = 1;
            erg.Felder.Indirekt_Anlage = 1;
        }
        lauf.AnwendBereich = Gewaehlte_Anwendung(antwort);
        erg.Felder.VScroll1_oben = true;
        gerechnet = Jahres_Sim(geprueft, lauf, energie, erg, host, kreis);
        TakeBackFromYear(a, lauf);
    }
    a.AnwendBereich = Gewaehlte_Anwendung(antwort);
    erg.Felder.AnwendBereich = antwort.wahl.Anwendung;
    erg.Jahresgang_fuer = {plant::Text(a, &plant::Anlage::AnwendBereich), antwort.wahl.Ort, antwort.wahl.Land};
    host.ShowHourglass(false);
    return gerechnet;
}

bool Rech_start_Schritte(std::int16_t modus, plant::Anlage& a, Energiedaten& energie, SimulationResults& erg,
                         SimulationHost& host, refrigerant::Kreislauf& kreis) {
    std::optional<AdmittedRun> zugelassen = AdmitCalculation(a, energie, erg, host, kreis);
    if (!zugelassen) {
        host.ShowHourglass(false);
        return false;
    }
    return AnnualCourseAndYear(modus, a, zugelassen->Anlage, zugelassen->Lauf, energie, erg, host, kreis);
}

bool Lauf_beginnen(SimulationResults& erg) {
    if (erg.laeuft) return false;
    erg.laeuft = true;
    erg.Felder = {};
    erg.Jahresgang_bestaetigt.reset();
    erg.Start_abgelehnt = false;
    return true;
}

bool Rech_start(std::int16_t modus, const plant::Anlage& a, Energiedaten& energie, SimulationResults& erg,
                SimulationHost& host) {
    if (!Lauf_beginnen(erg)) return false;
    plant::Anlage lauf = a;
    refrigerant::Kreislauf kreis;
    Rech_start_Schritte(modus, lauf, energie, erg, host, kreis);
    erg.Einstellungen = Einstellungen_der_Anlage(lauf);
    erg.laeuft = false;
    return true;
}

bool Drucken_oder_Rechnen(const plant::Anlage& a, Energiedaten& energie, SimulationResults& erg,
                          SimulationHost& host) {
    if (erg.laeuft) return false;
    if (erg.Eingabe_geaendert != 0) return Rech_start(1, a, energie, erg, host);
    host.Erg_start();
    return false;
}

float Rech_prog_bar_Breite(std::int16_t prog, double rahmen) {
    return static_cast<float>(prog) * static_cast<float>(rahmen) / 12.0F;
}

}  // namespace simulation
