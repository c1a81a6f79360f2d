#include "year_simulation.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "annual_course_input.h"
#include "annual_results.h"
#include "climate/annual_course.h"
#include "climate/city_climate_lookup.h"
#include "climate/climate_file_name.h"
#include "climate/climate_range.h"
#include "climate/climate_state.h"
#include "climate/climate_texts.h"
#include "climate/design_day_curves.h"
#include "condensing_temperature.h"
#include "cycle_calculation.h"
#include "design_pressures.h"
#include "dialogs/heat_recovery_file.h"
#include "field_updates.h"
#include "hour_energies.h"
#include "headless_host.h"
#include "hourly_result_output.h"
#include "input_check.h"
#include "humid_air.h"
#include "meps_test.h"
#include "part_load.h"
#include "plant/field_table.h"
#include "plant_numbers.h"
#include "platform/files/input_snapshot.h"
#include "platform/files/file_messages.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/co2_gas_cooler.h"
#include "refrigerant/guarded_math.h"
#include "refrigerant/ideal_cycle.h"
#include "refrigerant/name_range.h"
#include "refrigerant/permitted.h"
#include "reference_data.h"
#include "refusal_values.h"
#include "result_bounds.h"
#include "result_grid.h"
#include "rules_before_run.h"
#include "seasonal_method.h"
#include "shell/design_defaults.h"
#include "shell/language_texts.h"
#include "shell/text_handover.h"
#include "standing_value.h"
#include "year_inputs.h"

namespace simulation {

using climate::Klima_Bereich_Meldung;
using climate::Klima_Bereich_pruefen;
using climate::Klima_Datei;
using climate::Klima_Satz;
using climate::Klima_Satz_suchen;
using climate::Klima_Wert;
using climate::Lastprofil_h;
using climate::Tagesgang_T;
using dialogs::SPEZBK_Default;
using refrigerant::CO2_pGK_opt;
using refrigerant::KM_Bereich;
using refrigerant::KM_erlaubt;
using refrigerant::Kreislauf;
using refrigerant::Teile;
using shell::texte;

namespace {

constexpr int kStunden = 24;
constexpr double kKelvin = 273.15;

double Monatstage(int monat) { return monat == 2 ? 28 : 30.63; }

// What a run keeps from its start and puts back at its end.
struct RunStart {
    std::int16_t CO2_Transkrit = 0;
};

using A = plant::Anlage;

// The gas-cooler pressure of the design point: its box's (0 where the box does not apply, the plant running
// subcritical or without a gas cooler).
void DesignGasCoolerPressure(const CheckedPlant& a, RunRecord& lauf) {
    lauf.Einstellungen.pGasK_bar = a.P_gasK.value_or(0);
}

// The run's settings as they were before the hours set their own.
void Zustand_zurueck(const RunStart& start, const CheckedPlant& a, RunRecord& lauf) {
    DesignGasCoolerPressure(a, lauf);
    lauf.Einstellungen.CO2_Transkrit = start.CO2_Transkrit;
}

// A run that stops after its message was said: no new results and no seasonal ratio, the earlier hourly file stays,
// the Tc box gets back the design value the hours showed their own values in.
bool Gestoppt(const RunStart& start, const CheckedPlant& a, RunRecord& lauf, SimulationResults& erg,
              SimulationHost& host) {
    Zustand_zurueck(start, a, lauf);
    erg.Saisonwert_gueltig = false;
    erg.Felder.Punkt.LeistZ = "";
    erg.Felder.Tc = a.Typed(&A::Tc);
    host.Lauf(false);
    return false;
}

// The annual energy of the result grid: the text it shows and the number its shares are taken of. The one the
// design point's summary formed; where it formed none (a method without hours), the box's.
struct GridEnergy {
    std::string text;
    double kWh = 0;
};

GridEnergy GridEnergyOf(const Punktergebnis& punkt, const CheckedPlant& a) {
    if (punkt.Felder.kWstunden) return {*punkt.Felder.kWstunden, punkt.Werte.kWh_Jahr.value_or(0)};
    return {a.Typed(&A::kWstunden), a.kWstunden.value_or(0)};
}

// The end of every run that reached its results: the design values come back, the form variables say that the
// results belong to the inputs, the grid is filled, the MEPS test runs and the design point's pressures are found
// for the protocol.
void Ende(const RunStart& start, const CheckedPlant& a, RunRecord& lauf, double Verd_Faktor,
          const GridEnergy& kWstunden, SimulationResults& erg, SimulationHost& host) {
    host.Lauf(false);
    erg.Eingabe_geaendert = 0;
    // The annual CO2 of the year's energy, as the annual summary found it; the design-point method has none.
    erg.CO2_Jahr = erg.JahresSim_OK == 1 ? erg.Punkt.CO2_Jahr : std::nullopt;
    Erg_fuell(a, Verd_Faktor, kWstunden.text, kWstunden.kWh, erg);
    MEPS_find(a, lauf.Tempbereich, erg);
    Zustand_zurueck(start, a, lauf);
    erg.Druecke = Auslegungsdruecke_der_Anlage(a, lauf.Einstellungen);
}

// The hours of the run and their sums.
class YearRun {
public:
    // A dry run (`probe`) says and writes nothing and ends at the first hour that does not stand: true when every
    // hour stood and the year's figures lie within their bounds.
    YearRun(const CheckedPlant& a, RunRecord& lauf, double DT_v, Energiedaten& energie, SimulationResults& erg,
            SimulationHost& host, Kreislauf& kreis, const RunStart& start, bool probe = false,
            const AnnualCourse* jahr = nullptr)
        : a_(a), jahr_(jahr), lauf_(lauf), zahlen_(Zahlen_der_Anlage(a)), vorgaben_(shell::Auslegungsvorgaben_lesen()),
          dtV_K_(DT_v * a.Fluid->Fakten.Verdampfer_Faktor), energie_(energie), erg_(erg), host_(host), kreis_(kreis),
          start_(start), probe_(probe), lauf_anfang_(lauf), energie_anfang_(energie), werte_(erg.Punkt) {}

    bool Ausfuehren();
    // Why the first hour that does not stand fails; nothing when every hour stood so far.
    std::optional<Stundenmangel> Mangel() const {
        if (fehlstunden_ == 0) return std::nullopt;
        return mangel_;
    }

private:
    bool Gestoppt() { return simulation::Gestoppt(start_, a_, lauf_, erg_, host_); }
    // The run stops with the message.
    bool Abbrechen(const std::string& meldung) {
        rt::MsgBox(meldung, rt::vbOKOnly + rt::vbExclamation);
        return Gestoppt();
    }
    bool Monat(int m, const MonthCourse& monat, const Klima_Satz& ort);
    // One hour; false when the run must stop.
    bool Stunde(int m, int h, const MonthCourse& monat, double phi_m);
    // The cycle of an hour with load into its point; false when it cannot be computed.
    bool Kreis_der_Stunde(HourPoint& p, Punktergebnis& punkt);
    // The end of a run with hours that do not stand: it ends without a result, naming a box and a value of it with
    // which every hour stands, or what the plant needs where no value does.
    bool Stunden_fehlen();

    const CheckedPlant& a_;
    const AnnualCourse* jahr_;  // the course of a dry run before the dialog; none: the file's
    RunRecord& lauf_;
    const Anlagenzahlen zahlen_;                // what the hours derive from the plant, once for every hour
    const shell::Auslegungsvorgaben vorgaben_;  // the design defaults, read once for every hour
    const double dtV_K_;  // the evaporator difference the run's points evaporate with, scaled by the refrigerant
    Energiedaten& energie_;
    SimulationResults& erg_;
    SimulationHost& host_;
    Kreislauf& kreis_;
    const RunStart& start_;
    const bool probe_;
    const RunRecord lauf_anfang_;  // the run and the energy data as it began
    const Energiedaten energie_anfang_;
    Punktwerte werte_;  // the figures of the last operating point, which an hour that cannot form one keeps
    HourPlant anlage_;
    YearSums summen_;
    HourlyResultFile datei_;
    Verfluessigerart art_ = Verfluessigerart::Andere;
    double dtc_ = 0;       // condenser difference; an hour whose load gives none keeps the previous hour's
    double phi_ = 0;       // outdoor humidity; likewise
    double letzte_p_ = 0;  // load-curve share of the last hour
    int fehlstunden_ = 0;
    // The first hour that does not stand ("Juli, 15h") and why.
    std::string erste_Fehlstunde_;
    Stundenmangel mangel_ = Stundenmangel::Keiner;
    std::vector<HourRow> stunden_;  // the hours as the file writes them
};

bool YearRun::Ausfuehren() {
    anlage_.w = Laufwerte_lesen(a_, dtV_K_);
    anlage_.WaterCheck = a_.WaterCheck == 1;
    anlage_.HeizCheck = a_.HeizCheck == 1;
    anlage_.FreeC_Check = a_.FreeC_Check == 1;
    anlage_.Indirekt_Anlage = lauf_.Indirekt_Anlage == 1;
    erg_.Abtau_Art = anlage_.w.Abtau_Art;
    art_ = Verfluessigerart_von(a_.Vfl_typ);
    if (!(anlage_.w.Q0_Sim > 0 && std::isfinite(anlage_.w.Q0_Sim)))
        return Abbrechen(Keine_Kaelteleistung(a_.Typed(&A::Q0)));

    const std::optional<Klima_Satz> ort = Klima_Satz_suchen(lauf_.Country_Name, lauf_.City_Name);
    if (!ort) return Abbrechen(Bezugsort_fehlt_Meldung(lauf_.City_Name, Klima_Datei(lauf_.Country_Name)));
    if (const auto fehler = Klima_Bereich_pruefen(lauf_.Country_Name, lauf_.City_Name))
        return Abbrechen(Klima_Bereich_Meldung(lauf_.Country_Name, lauf_.City_Name, *fehler));
    const AnnualCourse jahr = jahr_ ? *jahr_ : Jahresgang_lesen();
    if (const auto fehler = Jahresgang_pruefen(jahr))
        return Abbrechen(climate::Jahresgang_Meldung(*fehler));

    kreis_.Tabelle_gemeldet = probe_;
    // The hours read the same design defaults, pressure settings and tables again and again: from memory.
    const files::InputSnapshot halten;
    for (int m = 1; m <= 12; ++m)
        if (!Monat(m, jahr[m - 1], *ort)) return false;
    if (fehlstunden_ > 0) return Stunden_fehlen();
    if (const auto fehler = YearOutOfBounds(summen_, Saisonwert(summen_, energie_.Verd_Faktor)))
        return !probe_ && Abbrechen(*fehler);
    // The results viewer shows the hours of this file: a year whose hours could not be written stops, so that no
    // figure stands beside the hours of an earlier year.
    if (!probe_ && !datei_.Schreiben()) {
        files::ReportSaveFailure(kErgebnisDatei);
        return Gestoppt();
    }
    if (!probe_) erg_.Stunden = std::move(stunden_);
    erg_.Jahr = Jahresergebnisse(summen_, anlage_, energie_.Verd_Faktor, erg_.Felder);

    // The annual summary at the design point, which says nothing of its point. A dry run goes through it too, for
    // the cost it forms.
    DesignGasCoolerPressure(a_, lauf_);
    Punktergebnis punkt;
    punkt.Werte = werte_;
    Punktvorgabe vorgabe;
    vorgabe.last = letzte_p_;
    vorgabe.dtV_K = dtV_K_;
    vorgabe.Jahr = erg_.Jahr;
    Kreis_Rech(5, vorgabe, a_, lauf_, energie_, kreis_, punkt, host_);
    if (probe_) return !CostOutOfBounds(punkt.Werte.Betr_Kosten);
    lauf_.Einstellungen = punkt.Einstellungen;
    erg_.Punkt = punkt.Werte;
    const double Betr_Kosten = punkt.Werte.Betr_Kosten;
    if (const auto fehler = CostOutOfBounds(Betr_Kosten)) return Abbrechen(*fehler);
    Uebernehmen(punkt.Felder, erg_.Felder.Punkt);
    erg_.Felder.Punkt.LeistZ = rt::CStr(rt::Round2(erg_.Jahr.Saison_Wert));
    const GridEnergy kWstunden = GridEnergyOf(punkt, a_);
    if (auto preis = Kaeltepreis(Betr_Kosten, erg_.Jahr.Saison_Wert, kWstunden.kWh))
        erg_.Felder.Punkt.Kaelte_P = preis;
    erg_.Felder.Tc = a_.Typed(&A::Tc);
    // A year without load has no seasonal ratio to judge.
    erg_.Saisonwert_gueltig = summen_.Summe_Last > 0;
    Ende(start_, a_, lauf_, energie_.Verd_Faktor, kWstunden, erg_, host_);
    return true;
}

bool YearRun::Stunden_fehlen() {
    erg_.Fehlstunden = fehlstunden_;
    if (probe_) return false;
    std::vector<NamedValue>& werte = erg_.Werte_die_rechnen;
    if (const std::optional<NamedValue> wert = ValueWithWhichEveryHourStands(a_, lauf_anfang_, energie_anfang_, host_))
        werte = {*wert};
    else
        werte = Werte_am_eigenen_Verfluessiger(a_.Eingaben(), ValueTrial(lauf_anfang_, energie_anfang_, host_));
    std::vector<std::string> boxen;
    for (const plant::Ort& box : BoxesTheHoursFollow(a_)) boxen.push_back(BoxCaption(a_, lauf_anfang_, box));
    HoursThatDoNotStand stunden{fehlstunden_, erste_Fehlstunde_, mangel_, boxen, std::nullopt, {}};
    if (werte.empty()) {
        stunden.verfluessiger = Verfluessiger_mit_denen_sie_rechnet(a_.Eingaben(), energie_anfang_, host_);
    } else {
        const NamedValue& wert = werte.front();
        const auto zahl = std::get_if<plant::Zahlfeld A::*>(&wert.box);
        const std::string steht = zahl ? a_.Typed(*zahl) : plant::Text(a_.Eingaben(), wert.box);
        // The condensing temperature, the use temperature and, where the plant reads it, the winter control as the
        // values' rules set them, beside the boxes named; the values of further boxes named with the first.
        std::vector<plant::Ort> dazu = {&A::Tc, &A::t_nutz};
        if (!Gilt_fuer(a_.Eingaben(), plant::Gilt::Kuehlwasser)) dazu.push_back(&A::WinterRGart);
        plant::Anlage getippt = a_.Eingaben();
        std::vector<std::string> mit;
        for (std::size_t i = 0; i < werte.size(); ++i) {
            std::erase(dazu, werte[i].box);
            getippt = Wie_getippt(getippt, werte[i].box, werte[i].text, host_);
            if (i > 0) mit.push_back(BoxCaption(a_, lauf_anfang_, werte[i].box) + " " + Mit_Einheit(werte[i]));
        }
        stunden.wert = NamedBox{BoxCaption(a_, lauf_anfang_, wert.box), rt::Trim(steht), Mit_Einheit(wert),
                                Dazu_gesetzt(a_.Eingaben(), getippt, dazu), mit};
    }
    return Abbrechen(Stunden_nicht_berechenbar(stunden));
}

bool YearRun::Monat(int m, const MonthCourse& monat, const Klima_Satz& ort) {
    host_.Rech_prog_bar(static_cast<std::int16_t>(m));
    datei_.Monat(monat);
    const double phi_m = Klima_Wert(ort, 8, monat.Items[0], climate::Klimatexte().Monatsnamen);
    for (int h = 1; h <= kStunden; ++h)
        if (!Stunde(m, h, monat, phi_m)) return false;
    return true;
}

bool YearRun::Kreis_der_Stunde(HourPoint& p, Punktergebnis& punkt) {
    punkt.Werte = werte_;
    punkt.Werte.EER_Std = 0;
    Punktvorgabe vorgabe;
    vorgabe.x = p.L / 100;
    vorgabe.last = p.L;
    vorgabe.Tc_Stunde = p.tc;
    vorgabe.dtV_K = dtV_K_;
    const bool berechnet = Kreis_Rech(3, vorgabe, a_, lauf_, zahlen_, vorgaben_, energie_, kreis_, punkt, host_) &&
                           punkt.Werte.EER_Std > 0;
    lauf_.Einstellungen = punkt.Einstellungen;
    werte_ = punkt.Werte;
    if (kreis_.Satt_t0.pc < erg_.pc_min) {
        erg_.pc_min = kreis_.Satt_t0.pc;
        erg_.tc_bei_pc_min = kreis_.Kreis_Zustand.tc_K - kKelvin;
    }
    if (!berechnet) return false;
    p.gehalten = werte_.gehalten;
    if (punkt.Vor_dem_Halten) p.Vor_dem_Halten = std::make_shared<const Eigener_Kreislauf>(*punkt.Vor_dem_Halten);
    if (werte_.tc_gehalten) p.tc = *werte_.tc_gehalten;
    p.EER = werte_.EER_Std;
    p.t2 = werte_.tEnd_Verd;
    p.Q_Enthitz = kreis_.Kreis_Zustand.Q_Enthitz_kW;
    p.t0 = werte_.t0;
    p.EER_Carnot = refrigerant::IdealEfficiency(p.t0 + kKelvin, p.tc + kKelvin);
    p.EER_Carnot_Kreislauf = werte_.EER_Carnot;
    refrigerant::Teile(kreis_.Q0_kW, werte_.P_Kreislauf, p.EER_Kreislauf);
    p.P_Gesetz = werte_.P_Gesetz;
    p.P_Kreislauf = werte_.P_Kreislauf;
    p.P_Isentrop = werte_.P_Isentrop;
    p.m_KM = werte_.m_KM;
    p.Kaelteeffekt = werte_.Kaelteeffekt;
    p.Verdampft = werte_.Verdampft;
    p.transkritisch = kreis_.CO2_Transkrit == 1;
    if (p.transkritisch) {
        p.m_Flashgas = kreis_.Mitteldruck.m_MD;
        p.pGK = kreis_.Satt_t0.pc;
    }
    return true;
}

bool YearRun::Stunde(int m, int h, const MonthCourse& monat, double phi_m) {
    const YearInputs& w = anlage_.w;
    const std::string stunde = rt::Str(h) + "h";
    host_.Warte_ms(2);

    HourPoint p;
    p.D = Monatstage(m);
    letzte_p_ = Lastprofil_h(static_cast<std::int16_t>(h));
    p.L = monat.L5 + (letzte_p_ / 100) * (monat.L15 - monat.L5);
    if (auto dtc = Teillast_dt(a_, zahlen_, p.L, a_.dtVerfl.value(), 0, rt::Empty)) dtc_ = *dtc;
    p.t_h = Tagesgang_T(monat.tmax, monat.tmin, monat.tmax - monat.tmin, static_cast<std::int16_t>(h));
    double anteil = 0;
    if (Teile(p.t_h - monat.tmin, monat.tmax - monat.tmin, anteil)) phi_ = phi_m + rt::Int((1 - anteil) * (92 - phi_m));

    CondenserAir luft{p.t_h, phi_, dtc_, w.tc_Winter, w.tambient, w.t_K_wasser, std::nullopt};
    if (start_.CO2_Transkrit == 1) luft.t_kritisch = a_.Fluid->Fakten.Gaskuehler->t_kritisch;
    CondenserHour vfl;
    const HumidAir feucht = Verfluessigung(art_, luft, vfl);
    if (feucht == HumidAir::Koeffizienten_fehlen || feucht == HumidAir::Koeffizienten_fehlerhaft)
        return !probe_ &&
               Abbrechen(Datei_Meldung(HX_Datei, "", Fehlt_oder_fehlerhaft(HX_Datei)));
    if (vfl.ohne_Luefter) anlage_.w.P_VflLuefter = 0;
    p.t = vfl.t;
    p.dtc = vfl.dtc;
    p.tc = vfl.tc;
    p.wz = vfl.wz;
    p.f_ad = vfl.f_ad;

    // An hour without load runs no compressor: no cycle of it is computed, judged or shown.
    const bool mit_Last = p.L > 0;
    if (mit_Last && a_.Fluid->Fakten.Gaskuehler)
        lauf_.Einstellungen.pGasK_bar = CO2_pGK_opt(p.tc, a_.t0.value() + kKelvin).value_or(0);
    host_.DoEvents();
    Punktergebnis punkt;
    const bool berechnet = !mit_Last || (feucht == HumidAir::Ok && Kreis_der_Stunde(p, punkt));

    host_.DoEvents();
    HourValues v;
    if (berechnet) {
        const std::string wann = monat.Items[0] + ", " + rt::LTrim(stunde);
        if (p.wz > 0 && !(Verdunstungswaerme(p.t, w.dt_FreeC.value()) > 0))
            return !probe_ && Abbrechen(Wasser_nicht_berechenbar(a_.Typed(&A::dt_freeC)));
        Stunde_rechnen(p, anlage_, v, summen_);
        if (const auto fehler = HourOutOfBounds(p, v, wann))
            return !probe_ && Abbrechen(*fehler);
    } else {
        if (fehlstunden_++ == 0) {
            erste_Fehlstunde_ = monat.Items[0] + ", " + rt::LTrim(stunde);
            mangel_ = punkt.Werte.Mangel == Stundenmangel::Keiner ? Stundenmangel::Kein_Ergebnis : punkt.Werte.Mangel;
        }
        if (probe_) return false;
    }
    host_.DoEvents();
    // A dry run keeps, writes and shows no hour.
    if (probe_) return true;
    datei_.Stunde(Stundenzeile(h, p, v, w.Q0_Sim));
    stunden_.push_back({p, v});
    host_.Stunde_zeigen({texte.Kaeltemittel_Cap + " " + lauf_.Einstellungen.KaelteM_Name + " / " + monat.Items[0] +
                             " / " + stunde,
                         rt::CStr(p.tc), punkt.Felder.LeistZ.value_or("")});
    return true;
}

// The year; a dry run (`probe`) only judges its hours, on the course `jahr` where one is given, and leaves in
// `mangel` why the hour it ended at does not stand.
bool Jahr(const CheckedPlant& a, RunRecord& lauf, Energiedaten& energie, SimulationResults& erg,
          SimulationHost& host, Kreislauf& kreis, bool probe, const AnnualCourse* jahr = nullptr,
          std::optional<Stundenmangel>* mangel = nullptr) {
    Anlageneinstellungen& e = lauf.Einstellungen;
    e.KaelteM_Name = a.KaelteM;
    if (KM_erlaubt(a.KaelteM, shell::KM_Sprachtexte_jetzt()) != 0) return false;
    const SeasonalMethod methode = Methode_der_Anlagenart(a.Rechart_combo);
    erg.Fehlstunden = 0;
    erg.Werte_die_rechnen.clear();
    erg.Stunden.clear();

    RunStart start;
    erg.pc_min = 200;
    erg.tc_bei_pc_min.reset();
    host.Lauf(true);
    const std::optional<refrigerant::Gaskuehlung>& gaskuehler = a.Fluid->Fakten.Gaskuehler;
    e.CO2_Transkrit = gaskuehler && a.Tc.value() > gaskuehler->t_kritisch ? 1 : 0;
    start.CO2_Transkrit = e.CO2_Transkrit;

    erg.Eff_Kennzahl = methode.Eff_Kennzahl;
    erg.JahresSim_OK = methode.JahresSim_OK;
    if (methode.JahresSim_OK == 1) erg.Jahresraster = true;
    if (methode.AnwendBereich) {
        lauf.AnwendBereich = plant::Wahl::Eintrag(*methode.AnwendBereich);
        erg.Felder.AnwendBereich = plant::Text(lauf.AnwendBereich, plant::Liste::Anwendung, texte);
    }
    lauf.Tempbereich = plant::Wahl::Eintrag(Tempbereich_find(a.t0.value(), a.DT_v_combo.value(), a.Indir_opt));
    erg.Felder.Tempbereich = plant::Text(lauf.Tempbereich, plant::Liste::Temperaturbereich, texte);
    e.KaelteM_Name = KM_Bereich(e.KaelteM_Name).Name;
    // A dry run writes no file: the values it tries are no inputs the user gave.
    if (probe)
        Energiedaten_setzen(a.EnergKost.value(), a.Spezco2emission.value(), energie);
    else
        energk_schreib(a.EnergKost.value(), a.Spezco2emission.value(), energie);
    SPEZBK_Default(texte);
    const double DT_v = a.DT_v_combo.value();
    erg.RechPN2_sichtbar = false;
    erg.Jahr.Saison_Wert = 0;
    erg.Saisonwert_gueltig = false;

    if (methode.JahresSim_OK != 1) {
        Punktergebnis punkt;
        punkt.Werte = erg.Punkt;
        Punktvorgabe vorgabe;
        vorgabe.last = 0;
        vorgabe.dtV_K = DT_v;
        const bool berechnet = Kreis_Rech(0, vorgabe, a, lauf, energie, kreis, punkt, host);
        e = punkt.Einstellungen;
        erg.Punkt = punkt.Werte;
        Punkt_pc_min(punkt.Werte, erg);
        if (!berechnet) {
            Zustand_zurueck(start, a, lauf);
            host.Lauf(false);
            return false;
        }
        Uebernehmen(punkt.Felder, erg.Felder.Punkt);
        erg.Jahr = {};
        Jahresergebnisse_leeren(erg.Felder);
        Ende(start, a, lauf, energie.Verd_Faktor, GridEnergyOf(punkt, a), erg, host);
        return true;
    }
    YearRun run(a, lauf, DT_v, energie, erg, host, kreis, start, probe, jahr);
    const bool gerechnet = run.Ausfuehren();
    if (mangel) *mangel = run.Mangel();
    return gerechnet;
}

}  // namespace

bool Jahres_Sim(const CheckedPlant& a, RunRecord& lauf, Energiedaten& energie, SimulationResults& erg,
                SimulationHost& host, Kreislauf& kreis) {
    return Jahr(a, lauf, energie, erg, host, kreis, false);
}

Probejahr Jahr_probieren(const CheckedPlant& a, RunRecord lauf, Energiedaten energie, const AnnualCourse* jahr) {
    SimulationResults erg;
    HeadlessHost ohne_Fenster;
    Kreislauf kreis;
    Probejahr probe;
    probe.steht = Jahr(a, lauf, energie, erg, ohne_Fenster, kreis, true, jahr, &probe.mangel);
    return probe;
}

}  // namespace simulation
