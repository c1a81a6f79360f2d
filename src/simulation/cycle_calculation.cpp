#include "cycle_calculation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "energy_summary.h"
#include "input_check.h"
#include "lowest_condensing_pressure.h"
#include "part_load.h"
#include "plant/field_table.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/co2_gas_cooler.h"
#include "refrigerant/co2_table.h"
#include "refrigerant/compressor_model.h"
#include "refrigerant/compressor_power.h"
#include "refrigerant/economiser.h"
#include "refrigerant/fluid.h"
#include "refrigerant/guarded_math.h"
#include "refrigerant/ideal_cycle.h"
#include "refrigerant/isentropic_compression.h"
#include "refrigerant/saturation_table.h"
#include "refrigerating_effect.h"
#include "shell/design_defaults.h"
#include "shell/design_defaults_check.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "shell/settings.h"
#include "table_limits.h"
#include "table_lookups.h"
#include "transcritical_co2.h"

namespace simulation {

using refrigerant::Bauart_Faktor_find;
using refrigerant::CO2_pGK_opt;
using refrigerant::Eco_Bilanz;
using refrigerant::Fluid;
using refrigerant::IdealEfficiency;
using refrigerant::KM_Tabelle_Bereich;
using refrigerant::Kreis_Leistung;
using refrigerant::Kreis_Vorgabe_Typ;
using refrigerant::Kreis_Zustand_Typ;
using refrigerant::Kreislauf;
using refrigerant::Satt_t0_Typ;
using refrigerant::Satt_tc_Typ;
using refrigerant::Setze;
using refrigerant::Teile;
using refrigerant::Verd_Endtemp;
using shell::Caption_Texte;
using shell::Deutsch_oder_Englisch;
using shell::Jenseits_der_Tabelle;
using shell::kparam;
using shell::Auslegungsvorgaben;
using shell::Auslegungsvorgaben_lesen;
using shell::SubAct_Zahlen_pruefen;
using shell::TalvOpt_Zahlen_pruefen;
using shell::texte;
using shell::Vorgabe_Fehler;
using shell::Vorgaben_Meldung;

namespace {

constexpr double kKelvin = 273.15;

// The working values of one call, on the plant's fluid, the caller's energy data and cycle.
struct Point {
    Point(const CheckedPlant& anlage, const RunRecord& run, const Anlagenzahlen& zahlen,
          const Auslegungsvorgaben& vorgaben, const Fluid& f, Energiedaten& e, Kreislauf& kreis, Punktwerte& w,
          Anlageneinstellungen& s)
        : a(anlage), lauf(run), z(zahlen), v(vorgaben), fluid(f), energie(e), k(kreis), werte(w), einst(s) {}
    const CheckedPlant& a;
    const RunRecord& lauf;
    const Anlagenzahlen& z;
    const Auslegungsvorgaben& v;  // the design defaults of "SubAct.dat" and "TalvOpt.dat"
    const Fluid& fluid;
    Energiedaten& energie;
    Kreislauf& k;
    Punktwerte& werte;
    Anlageneinstellungen& einst;  // the plant's settings as the call goes on with them
    Jahreswerte Jahr;  // mode 5: the year's figures
    std::int16_t modus = 0;
    double x = 1;     // load fraction, for the line pressure drops
    double t0 = 0;    // evaporating temperature of the point, °C
    double tc = 0;    // condensing (gas-cooler outlet) temperature of the point, °C
    double d = 0;     // evaporator temperature difference at the point's load, K
    double dtV_K = 0;  // evaporator temperature difference of the run the point belongs to, K
    bool s2_genutzt = false;  // the suction-line superheat comes from item 2 of "SubAct.dat"
    bool co2_vorab = false;   // CO2 far below its condensing temperature: a first cycle just above evaporation
    bool punkte = false;      // the state points of the point's own temperatures were found
    // The work the compressor model's power law gave the point's main compression, kW, once the power steps
    // reached it.
    std::optional<double> P_Gesetz;
    // The isentropic work of the point's compressions, kW, once the power steps reached it (see Punktwerte).
    std::optional<double> P_Isentrop;
};

// A check box's value: 1 checked, 0 unchecked; grey leaves the flag as it is.
void TakeCheckBox(std::int16_t value, std::int16_t& flag) {
    if (value == 0 || value == 1) flag = value;
}

// Said once per calculation, as the points beyond the tables are.
bool Refused(const std::vector<Vorgabe_Fehler>& fehler, Kreislauf& k) {
    if (fehler.empty()) return false;
    if (!k.Tabelle_gemeldet) rt::MsgBox(Vorgaben_Meldung(fehler), rt::vbOKOnly + rt::vbExclamation);
    k.Tabelle_gemeldet = true;
    return true;
}

// The design defaults the point takes, each a number of 0 or more: the suction-line superheat, the subcooling, the
// extra subcooling of the heat exchanger when it is on, and the pressure settings.
bool DefaultsAreNumbers(const Point& p) {
    std::vector<int> items = {2, 3};
    if (p.k.WT_SLFL_flag != 0) items.push_back(4);
    std::vector<Vorgabe_Fehler> fehler = SubAct_Zahlen_pruefen(p.v.SubAct_Text, items);
    const std::vector<Vorgabe_Fehler> druck = TalvOpt_Zahlen_pruefen(p.v.TalvOpt_Text);
    fehler.insert(fehler.end(), druck.begin(), druck.end());
    return !Refused(fehler, p.k);
}

// The superheat and the subcooling of the design defaults at the point: the suction gas no warmer and the liquid
// no colder than the refrigerant's table reaches. CO2 takes its own subcooling.
bool DefaultsWithinTable(const Point& p) {
    double T_erste = 0, T_letzte = 0;
    if (!KM_Tabelle_Bereich(p.fluid, T_erste, T_letzte)) return true;  // the state points report the missing table
    constexpr double kRundung = 1e-6;
    // The words are formed only for a message: every hour of a year asks.
    const auto jenseits = [&p] { return Jenseits_der_Tabelle(p.fluid.Name); };
    std::vector<Vorgabe_Fehler> fehler;
    if (p.s2_genutzt && p.t0 + p.v.SubAct[1] > T_letzte - kKelvin + kRundung)
        fehler.push_back({shell::SubAct_Datei, 2, p.v.SubAct_Text[1], jenseits()});
    if (!p.fluid.Fakten.Gaskuehler && p.tc - p.k.Kreis_Vorgabe.Unterk_K < T_erste - kKelvin - kRundung) {
        fehler.push_back({shell::SubAct_Datei, 3, p.v.SubAct_Text[2], jenseits()});
        if (p.k.WT_SLFL_flag != 0) fehler.push_back({shell::SubAct_Datei, 4, p.v.SubAct_Text[3], jenseits()});
    }
    return !Refused(fehler, p.k);
}

// The evaporator superheat, the suction-line superheat and the liquid subcooling of the point, by expansion kind.
void SuperheatAndSubcooling(Point& p) {
    using enum plant::Expansion;
    const plant::Wahl& kind = p.a.Combo1;
    const double s2 = p.v.SubAct[1];
    const double dtV_K = p.dtV_K;
    double a0 = 0, a1 = 0;
    if (kind == Teilueberflutet) {
        a0 = 2;
        a1 = 5;
        Teile(5 * p.d, dtV_K, a1);
    } else if (kind == Verdampf4) {
        a0 = 1;
        a1 = 4;
    } else if (kind == Verdampf2) {
        p.s2_genutzt = true;
        a0 = 0.85 * p.d;
        a1 = s2;
        Teile(s2 * 0.85 * p.d, dtV_K, a1);
    } else {
        p.s2_genutzt = true;
        a0 = p.d;
        a1 = s2;
        Teile(s2 * p.d, dtV_K, a1);
    }
    Kreis_Vorgabe_Typ& vorgabe = p.k.Kreis_Vorgabe;
    vorgabe.Ueberh_K = p.d;
    vorgabe.tSaugEnd = p.t0 + a0 + a1;
    vorgabe.Unterk_K = p.v.SubAct[2];
}

// The set-up: flags, winter lowering, the point's temperatures, the design defaults and the superheats.
void SetUp(const std::optional<double>& Tc_Stunde, double last, Point& p) {
    Punktwerte& w = p.werte;
    Kreislauf& k = p.k;
    TakeCheckBox(p.a.Check3D1, k.WT_SLFL_flag);
    TakeCheckBox(p.a.ECO_OPT, k.ECO_flag);
    Anlageneinstellungen& e = p.einst;
    k.CO2_Transkrit = e.CO2_Transkrit;
    k.ParaL_flag = e.ParaL_flag;
    k.pGasK_bar = GasCoolerPressure(e.pGasK_bar);
    k.VerdTyp_Nr = e.VerdTyp_Nr;
    const double tc_Text = Tc_Stunde ? *Tc_Stunde : p.a.Tc.value();
    w.dtc_Winter = 0;
    if (p.modus == 0 || p.modus == 3 || p.modus == 5) {
        const Winterabsenkung winter = Winter_Korr(p.a, p.lauf.AnwendBereich, p.z, tc_Text);
        w.dtc_Winter = winter.dtc_Winter;
        if (winter.tcWinter_min) w.tcWinter_min = winter.tcWinter_min;
        if (p.energie.Verd_Faktor == 0) p.energie.Verd_Faktor = 1;
    }
    k.Q0_kW = p.a.Q0.value();
    p.t0 = p.a.t0.value();
    if (p.modus == 1) p.dtV_K = 0;
    if (p.modus == 3) {
        if (const auto d = Teillast_dt(p.a, p.z, last, p.dtV_K, 1, p.t0)) p.d = *d;
    }
    if (p.modus != 0) p.t0 = p.t0 + p.dtV_K - p.d;
    if (p.modus == 3) w.dtc_Winter = 0;
    p.tc = tc_Text - w.dtc_Winter;
    SuperheatAndSubcooling(p);
    if (e.VerdBauart_Nr == 0) e.VerdBauart_Nr = 2;
    k.VerdBauart_Nr = e.VerdBauart_Nr;
    k.Bauart_Faktor = Bauart_Faktor_find(k.VerdBauart_Nr);
}

// CO2 evaporating more than 12 K below its condensing temperature.
bool CO2FarBelow(const Point& p) { return p.fluid.Fakten.Gaskuehler && p.tc > p.t0 + 12; }

// The gas-cooler pressure of an hour whose cycle runs at a gas-cooler outlet temperature other than the hour's own:
// the optimum for the outlet it runs at, as the year forms it for the hour's own, so that pressure and outlet are one
// state of the gas cooler. Outside the optimum's 10 to 55 °C the cycle takes its default.
void HourGasCoolerPressure(Point& p) {
    p.einst.pGasK_bar = CO2_pGK_opt(p.tc, p.a.t0.value() + kKelvin).value_or(0);
    p.k.pGasK_bar = GasCoolerPressure(p.einst.pGasK_bar);
}

// CO2 far below its condensing temperature first gets a cycle just above the evaporating temperature; with
// floating evaporation its condensing temperature follows the evaporator's difference at the point's load, and an
// hour's gas cooler the pressure of that outlet.
void CO2FarBelowCondensing(Point& p) {
    p.co2_vorab = CO2FarBelow(p);
    if (!p.co2_vorab || !p.a.Gleitopt) return;
    const double tc = p.tc;
    p.tc = p.tc + p.dtV_K - p.d;
    if (p.modus == 3 && p.tc != tc) HourGasCoolerPressure(p);
}

// The state points of the point. The first cycle of CO2 far below its condensing temperature gives the heat
// capacities the suction-line heat exchanger takes.
bool StatePoints(Point& p) {
    Kreislauf& k = p.k;
    Kreis_Vorgabe_Typ& vorgabe = k.Kreis_Vorgabe;
    const std::optional<refrigerant::Gaskuehlung>& gaskuehler = p.fluid.Fakten.Gaskuehler;
    const bool co2_vorab = p.co2_vorab;
    // The year simulation's points run in the regime of their own condensing temperature: the state points take
    // CO2 within 1 K below its critical temperature as gas-cooler outlet at it or above, transcritical; below, the
    // cycle is subcritical.
    if (gaskuehler && (p.modus == 3 || p.modus == 5))
        k.CO2_Transkrit = p.einst.CO2_Transkrit = p.tc > gaskuehler->transkritisch_ab() ? 1 : 0;
    if (!WithinTables(p.fluid, p.a.KaelteM, k, p.t0, p.tc)) return false;
    if (co2_vorab && !StatePointsAt(p.fluid, k, p.t0, p.t0 + 7, vorgabe.tSaugEnd, vorgabe.Unterk_K)) return false;
    if (k.WT_SLFL_flag != 0) {
        const double extra = p.v.SubAct[3];
        vorgabe.Unterk_K = p.v.SubAct[2] + extra;
        double erwaermung = 0;
        if (Teile(extra * k.Stoffwerte.cpFl, k.Stoffwerte.cpDa_Ueberh, erwaermung))
            vorgabe.tSaugEnd = vorgabe.tSaugEnd + erwaermung;
    }
    if (!DefaultsWithinTable(p)) return false;
    if (!StatePointsAt(p.fluid, k, p.t0, p.tc, vorgabe.tSaugEnd, vorgabe.Unterk_K)) return false;
    p.punkte = true;
    return k.CO2_Transkrit != 1 || IntermediatePressure(p.fluid, k, p.t0, p.tc);
}

// The lowest condensing pressure (bar) the plant may run at from the point's evaporating pressure: the expansion
// valve's pressure difference or the compressor's least ratio or lift.
double LowestCondensingPressure(const Point& p) {
    return Niedrigster_Verfluessigungsdruck(p.fluid, p.k.Satt_t0.p0, p.t0, p.v.TalvOpt, p.a, p.k.CO2_Transkrit == 1)
        .pc_min;
}

// CO2 whose lowest condensing pressure lies above its table, at its critical point, can only run transcritical.
bool CO2MustRunTranscritical(const Point& p) {
    double p_min = 0, p_max = 0;
    return p.fluid.Fakten.Gaskuehler && refrigerant::KM_Tabelle_Druckbereich(p.fluid, p_min, p_max) &&
           LowestCondensingPressure(p) > p_max;
}

// The head-pressure control of an hour: the condenser's fans or its water valve, for CO2 the high-pressure valve,
// hold the condensing pressure at the lowest the plant may run at from the hour's evaporating pressure, however cold
// the air or the water, and however high floating evaporation lifts the evaporating pressure. CO2 whose lowest
// pressure lies above its critical point runs transcritical, the gas cooler at its critical temperature at the
// least. True when it raised the point's condensing temperature or gas-cooler pressure.
bool HoldCondensingPressure(Point& p) {
    Kreislauf& k = p.k;
    const double pc_min = LowestCondensingPressure(p);
    const std::optional<double> T = Verfluessigung_bei(p.fluid, k, pc_min);
    const std::optional<refrigerant::Gaskuehlung>& gaskuehler = p.fluid.Fakten.Gaskuehler;
    if (T || !gaskuehler) {
        if (!T || p.tc >= *T) return false;
        p.tc = *T;
        return true;
    }
    double pGK = k.pGasK_bar;
    const bool unterkritisch = p.tc <= gaskuehler->transkritisch_ab();
    if (unterkritisch) {
        p.tc = gaskuehler->t_kritisch;
        pGK = CO2_pGK_opt(p.tc, p.a.t0.value() + kKelvin).value_or(GasCoolerPressure(0));
    }
    if (!unterkritisch && pGK >= pc_min) return false;
    k.pGasK_bar = p.einst.pGasK_bar = std::max(pGK, pc_min);
    return true;
}

double PlantKindFactor(const plant::Wahl& kind) {
    if (kind == plant::Anlagenart::Einstufig) return 0.8;
    if (kind == plant::Anlagenart::Zweistufig) return 0.88;
    return 1;  // the compact plant and any other kind
}

double ConstructionFactor(const plant::Wahl& construction) {
    if (construction == plant::Verdichterbauart::VerdBauart1) return 0.95;
    if (construction == plant::Verdichterbauart::VerdBauart3) return 1.06;
    return 1;
}

double CompressorTypeFactor(const plant::Wahl& type) {
    using enum plant::Verdichtertyp;
    if (type == Scroll) return 0.99;
    if (type == VerdTyp2) return 0.97;
    if (type == Turbo) return 0.96;
    if (type == Rollkolben) return 1.03;
    return 1.01;  // the first type and any other
}

// The isentropic work (kW) of the point's main compression: its mass flow from the suction gas at the evaporating
// pressure to the condensing or gas-cooler pressure. None where the refrigerant's tables cannot give it, and none of
// a compression that moves no refrigerant: a floor not above 0 is none.
std::optional<double> IsentropicWork(const Point& p) {
    const Kreislauf& k = p.k;
    const refrigerant::Sauggas saug = refrigerant::Sauggas_des_Kreises(k, k.Kreis_Zustand.t0_K);
    const std::optional<double> w = refrigerant::Isentrope_Arbeit(p.fluid, saug, k.Satt_t0.pc);
    if (!w || !(k.Kreis_Zustand.m_KM * *w > 0)) return std::nullopt;
    return k.Kreis_Zustand.m_KM * *w;
}

// The compressor model's power held at least at the isentropic work where the tables give it: close under the
// critical point (CO2, ethane, ethylene) and above it (transcritical CO2, whose discharge temperature collapses
// towards the gas cooler's) the model's discharge state gives less. A law that gives no positive work at all is no
// compression this floor could mend: that power stays as the law gave it.
double AtLeastIsentropic(double P_Gesetz, const std::optional<double>& P_Isentrop) {
    if (!(P_Gesetz > 0) || !P_Isentrop) return P_Gesetz;
    return std::max(P_Gesetz, *P_Isentrop);
}

// Transcritical CO2 whose least work the tables give: a compressor above the critical pressure is held at its
// isentropic work like any other, so a point whose isentropic work cannot be formed cannot stand.
bool FloorFormed(const Point& p) { return p.k.CO2_Transkrit != 1 || p.P_Isentrop.has_value(); }

// Far from any plant (a single stage over a very high pressure ratio), close under the critical point, and for
// transcritical CO2, the compressor model's discharge state can give a compression no positive work, and above the
// CO2 tables no least work can be formed; the calculation stops there rather than show it.
bool WorkStands(const Point& p) {
    const bool positiv = p.k.Kreis_Zustand.P_Verd_kW >= 0 && p.P_Gesetz.value_or(0) > 0;
    if (positiv && FloorFormed(p)) return true;
    if (p.k.Tabelle_gemeldet) return false;
    p.k.Tabelle_gemeldet = true;
    const std::string t0 = rt::CStr(rt::Round1(p.t0)) + " °C", tc = rt::CStr(rt::Round1(p.tc)) + " °C";
    if (!positiv)
        rt::MsgBox(Deutsch_oder_Englisch("Der Betriebspunkt (Verdampfung " + t0 + ", Verflüssigung " + tc +
                                             ") liegt außerhalb des Bereichs des Verdichtermodells: es ergibt keine "
                                             "positive Verdichterarbeit.",
                                         "The operating point (evaporating at " + t0 + ", condensing at " + tc +
                                             ") lies outside the range of the compressor model: it gives no positive "
                                             "compression work."),
                   rt::vbOKOnly + rt::vbExclamation);
    else
        rt::MsgBox(Deutsch_oder_Englisch("Der Betriebspunkt (Verdampfung " + t0 + ", Gaskühleraustritt " + tc + ", " +
                                             rt::CStr(rt::Round1(p.k.Satt_t0.pc)) + " bar) liegt außerhalb der "
                                             "Stoffdaten von " + plant::Kaeltemittel_Name(p.a.KaelteM) +
                                             ": die Arbeit der idealen (isentropen) Verdichtung lässt sich nicht "
                                             "bilden.",
                                         "The operating point (evaporating at " + t0 + ", gas cooler outlet at " + tc +
                                             ", " + rt::CStr(rt::Round1(p.k.Satt_t0.pc)) + " bar) lies beyond the "
                                             "property data of " + plant::Kaeltemittel_Name(p.a.KaelteM) +
                                             ": the work of ideal (isentropic) compression cannot be formed."),
                   rt::vbOKOnly + rt::vbExclamation);
    return false;
}

// A point's power and efficiency stand on a refrigerating capacity above 0: without one the calculation stops,
// naming the capacity as it stands in its box.
bool PositiveCapacity(const CheckedPlant& a, Kreislauf& k) {
    if (k.Q0_kW > 0 && std::isfinite(k.Q0_kW)) return true;
    if (!k.Tabelle_gemeldet)
        rt::MsgBox(Keine_Kaelteleistung(a.Typed(&plant::Anlage::Q0)), rt::vbOKOnly + rt::vbExclamation);
    k.Tabelle_gemeldet = true;
    return false;
}

// Mass flow, discharge temperature, line pressure drops and compressor power of the point, with the factors of
// the plant, and the energy summary. False when the compressor model gives no positive work.
bool Power(Point& p, Punktergebnis& ergebnis) {
    Kreislauf& k = p.k;
    Energiedaten& e = p.energie;
    Punktwerte& w = p.werte;
    Satt_t0_Typ& s0 = k.Satt_t0;
    const Satt_tc_Typ& sc = k.Satt_tc;
    Kreis_Zustand_Typ& kz = k.Kreis_Zustand;
    const Kreis_Vorgabe_Typ& vorgabe = k.Kreis_Vorgabe;
    const bool transkritisch = k.CO2_Transkrit == 1;

    s0.rhoSaug = s0.rhoSaug * (1 - (vorgabe.tSaugEnd - p.t0) / 1500);
    k.dp_SL_mbar = 0;
    k.dp_DL_mbar = 0;
    if (transkritisch)
        TranscriticalMassFlows(k, p.tc);
    else
        kz.m_KM = Eco_Bilanz(k, 1, k.Q0_kW);

    const double T2 =
        Verd_Endtemp(p.fluid, k, 10, s0.p0, s0.pc, vorgabe.tSaugEnd + kKelvin, k.Stoffwerte.kappa_eff);
    ergebnis.Felder.tSLeit = rt::CStr(rt::Int(10 * vorgabe.tSaugEnd) / 10);
    Setze(T2 - kKelvin, w.tEnd_Verd);

    const double x2 = p.x * p.x;
    Setze(1000 * sc.dpdT_t0 * x2, k.dp_SL_mbar);
    Setze(500 * sc.dpdT_Verh * sc.dpdT_t0 * x2, k.dp_DL_mbar);
    if (transkritisch) k.dp_DL_mbar = 0;

    w.m_KM = kz.m_KM;
    w.Kaelteeffekt = RefrigeratingEffect(k);
    w.Verdampft = Evaporated(k);
    double P_Gesetz = Kreis_Leistung(p.fluid, k, s0.p0 - k.dp_SL_mbar / 1000, s0.pc + k.dp_DL_mbar / 1000,
                                     kz.t0_K, kz.tc_K, kz.m_KM, vorgabe.tSaugEnd, sc.hDa_tc, s0.hDa_t0);
    p.P_Isentrop = IsentropicWork(p);
    const double P = AtLeastIsentropic(P_Gesetz, p.P_Isentrop);
    kz.P_Verd_kW = P;
    if (transkritisch) {
        const ParallelWork parallel = ParallelCompressor(p.fluid, k, P, p.tc);
        // The parallel compressor is judged as the main one: a law that gives it no positive work stops the point.
        if (parallel.laeuft && !(parallel.P_Gesetz > 0)) P_Gesetz = parallel.P_Gesetz;
        if (p.P_Isentrop && parallel.P_Isentrop)
            *p.P_Isentrop += *parallel.P_Isentrop;
        else
            p.P_Isentrop.reset();
    }
    w.P_Gesetz = P_Gesetz;
    p.P_Gesetz = P_Gesetz;
    w.P_Isentrop = p.P_Isentrop;
    if (!WorkStands(p)) return false;
    w.P_Kreislauf = kz.P_Verd_kW;
    if (transkritisch) EconomiserFactor(k);

    kz.P_Verd_kW = PlantKindFactor(p.a.Anlagenart_Combo) * kz.P_Verd_kW;
    e.Energie_Faktor = e.Verd_Faktor * e.Energie_Faktor;
    kz.P_Verd_kW =
        CompressorTypeFactor(p.a.verdichter_typ) * ConstructionFactor(p.a.Verdichterbauart) * kz.P_Verd_kW;
    // The factors of the plant and the compressor, and in the summary that of the refrigerant, are the method's
    // credits: at a small lift they can rate the point above the ideal cycle of its temperatures, which is said
    // beside its figures, not held against them.
    w.EER_Carnot = IdealEfficiency(p.t0 + kKelvin, p.tc + kKelvin);
    w.t0 = p.t0;

    const double H = e.Verd_Faktor * e.Betr_Std;
    Setze(kz.P_Verd_kW * H * e.Betr_Tage * e.Strompreis * e.Energie_Faktor, w.Betr_Kosten);
    Teile(k.Q0_kW, kz.P_Verd_kW, w.EER_Punkt);
    Energie_Kosten(kz.P_Verd_kW, k.Q0_kW, H, e.Betr_Tage, e.Strompreis, e.Energie_Faktor, e.CO2_Faktor, p.modus, p.z,
                   ergebnis, Jahresenergie(p.Jahr, e.Verd_Faktor));
    return true;
}

// The point's power and efficiency.
bool PowerSteps(Point& p, Punktergebnis& ergebnis) { return PositiveCapacity(p.a, p.k) && Power(p, ergebnis); }

// CO2 whose lowest condensing pressure lies above its table, at its critical point, runs transcritical at that
// pressure at the least.
bool CO2NeedsMoreThanItsCriticalPressure(const Point& p) {
    return CO2MustRunTranscritical(p) &&
           (p.k.CO2_Transkrit != 1 || p.k.pGasK_bar < LowestCondensingPressure(p));
}

// A compression that moves refrigerant, and refrigerant that carries heat out of the evaporator by evaporating there:
// what enters the expansion lies below the saturated vapour at the evaporating pressure.
bool RefrigerantMoves(const Punktwerte& w) { return w.m_KM > 0 && w.Kaelteeffekt > 0 && w.Verdampft > 0; }

// What keeps an hour from standing, as it was computed (`berechnet`: it gave a result): a condensation at or below
// the evaporation, a compressor that moves no refrigerant or refrigerant that takes no heat from the evaporator, a
// compressor model's law that gives no positive work (before the isentropic floor), an efficiency that is not above
// 0 or that shows as 0 (rounded to 0.01, as the form, the hourly file and the protocol show it), a cycle whose own
// efficiency (before the method's factors, which may rate it above the ideal cycle) reaches the ideal (Carnot)
// efficiency of the hour's temperatures, CO2 whose compressor needs more than the critical pressure and that does not
// run transcritical at that pressure, a transcritical compressor whose isentropic work the tables cannot give above 0.
Stundenmangel HourFault(const Point& p, bool berechnet) {
    using enum Stundenmangel;
    if (!(p.tc > p.t0)) return Keine_Verfluessigung;
    // The mass flows and the power steps' figures are the hour's once its law's work is.
    if (p.P_Gesetz && !RefrigerantMoves(p.werte)) return Kein_Kaeltemittel;
    if (p.P_Gesetz && !(*p.P_Gesetz > 0)) return Keine_Arbeit;
    // A transcritical compressor stands only on its isentropic work, at which the point holds it (the law lets its
    // discharge collapse). Any other compression whose bound the tables cannot form is judged by the rest of the
    // test: no hour is held for want of the program's own bound.
    if (p.P_Gesetz && !p.P_Isentrop && p.k.CO2_Transkrit == 1) return Keine_Isentrope;
    if (!berechnet) return Kein_Ergebnis;
    const double eer = p.werte.EER_Std;
    if (!(std::isfinite(eer) && eer > 0)) return Keine_Leistungszahl;
    if (!(rt::Round2(eer) > 0)) return Leistungszahl_null;
    if (!(p.k.Q0_kW / p.werte.P_Kreislauf < p.werte.EER_Carnot)) return Idealer_Kreisprozess;
    if (CO2NeedsMoreThanItsCriticalPressure(p)) return Ueberkritisch;
    return Keiner;
}

// Judges the hour as computed: true where it stands; the reason where it does not stays with its figures.
bool HourStands(Point& p, bool berechnet) {
    p.werte.Mangel = HourFault(p, berechnet);
    return p.werte.Mangel == Stundenmangel::Keiner;
}

// The hour's own cycle as it was judged, where it did not stand.
Eigener_Kreislauf OwnCycle(const Point& p) {
    const Punktwerte& w = p.werte;
    Eigener_Kreislauf e{w.Mangel, p.t0, p.tc, p.P_Gesetz, p.P_Isentrop, w.m_KM, w.Kaelteeffekt, w.Verdampft,
                        w.EER_Std};
    Teile(p.k.Q0_kW, w.P_Kreislauf, e.EER_Kreislauf);
    e.EER_Carnot = w.EER_Carnot;
    e.transkritisch = p.k.CO2_Transkrit == 1;
    e.Gaskuehler = p.fluid.Fakten.Gaskuehler.has_value();
    return e;
}

// The calculation says nothing while this holds: while it only tries an hour (what stops it is said when the hour is
// computed for good), and at the annual summary's point.
class Quietly {
public:
    explicit Quietly(Kreislauf& k) : k_(k), gemeldet_(k.Tabelle_gemeldet) { k.Tabelle_gemeldet = true; }
    ~Quietly() { k_.Tabelle_gemeldet = gemeldet_; }
    Quietly(const Quietly&) = delete;
    Quietly& operator=(const Quietly&) = delete;

private:
    Kreislauf& k_;
    bool gemeldet_;
};

// The hour computed again with its settings as they stand now (after a hold), from the energy data it began with.
bool Again(Point& p, const Energiedaten& energie, Punktergebnis& ergebnis) {
    p.energie = energie;
    p.P_Gesetz.reset();
    p.P_Isentrop.reset();
    p.co2_vorab = CO2FarBelow(p);
    SuperheatAndSubcooling(p);
    return StatePoints(p) && PowerSteps(p, ergebnis);
}

// A transcritical CO2 hour whose gas-cooler pressure leaves the gas cooler's outlet no colder than what the
// evaporator gives (no refrigerating effect, no positive work): the high-pressure valve holds the lowest pressure of
// the CO2 table, in whole bar, at which the hour stands. False, the pressure as it was, where none does.
bool RaiseGasCoolerPressure(Point& p, const Energiedaten& energie, Punktergebnis& ergebnis) {
    Kreislauf& k = p.k;
    double p_min = 0, p_max = 0;
    if (!p.fluid.Fakten.Gaskuehler || k.CO2_Transkrit != 1 || !refrigerant::CO2_Tabelle_Druckbereich(p_min, p_max))
        return false;
    const double vorher = k.pGasK_bar, eingestellt = p.einst.pGasK_bar;
    for (double pGK = std::floor(vorher) + 1; pGK <= p_max; ++pGK) {
        k.pGasK_bar = p.einst.pGasK_bar = pGK;
        if (HourStands(p, Again(p, energie, ergebnis))) return true;
    }
    k.pGasK_bar = vorher;
    p.einst.pGasK_bar = eingestellt;
    return false;
}

// An hour of the year: computed first as the hour's air or water gives it. Only an hour that cannot stand so (see
// HourFault) is held at the lowest condensing pressure the plant can run at, or its gas-cooler pressure raised, and
// judged again by the same test. An hour that still does not stand has no result: it is computed once more to say
// why, where the calculation has words for it, and its reason stays with its figures.
bool Hour(Point& p, Punktergebnis& ergebnis) {
    const Energiedaten energie = p.energie;  // the power steps change the energy factor
    Stundenmangel mangel = Stundenmangel::Keiner;
    {
        const Quietly still(p.k);
        if (HourStands(p, StatePoints(p) && PowerSteps(p, ergebnis))) return true;
        mangel = p.werte.Mangel;
        ergebnis.Vor_dem_Halten = OwnCycle(p);
        // Without the hour's own state points its evaporating pressure comes from a cycle without lift.
        const bool druck = p.punkte || StatePointsAt(p.fluid, p.k, p.t0, p.t0, p.k.Kreis_Vorgabe.tSaugEnd,
                                                     p.k.Kreis_Vorgabe.Unterk_K);
        const double tc = p.tc;
        const bool gehalten = druck && HoldCondensingPressure(p);
        p.werte.gehalten = gehalten;
        if (p.tc != tc) p.werte.tc_gehalten = p.tc;
        if (gehalten) {
            if (HourStands(p, Again(p, energie, ergebnis))) return true;
            mangel = p.werte.Mangel;
        }
        if (RaiseGasCoolerPressure(p, energie, ergebnis)) {
            p.werte.gehalten = true;
            return true;
        }
    }
    {
        // Of a compression that moves no refrigerant the calculation's own words would say only what follows from it.
        std::optional<Quietly> still;
        if (mangel == Stundenmangel::Kein_Kaeltemittel) still.emplace(p.k);
        Again(p, energie, ergebnis);
    }
    p.werte.Mangel = mangel;
    return false;
}

bool Calculate(Point& p, const Punktvorgabe& vorgabe, Punktergebnis& ergebnis) {
    SetUp(vorgabe.Tc_Stunde, vorgabe.last, p);
    if (!DefaultsAreNumbers(p)) return false;
    CO2FarBelowCondensing(p);
    if (p.modus == 3) return Hour(p, ergebnis);
    if (!StatePoints(p)) return false;
    const bool winter = p.modus == 0 || p.modus == 2 || (p.modus == 1 && vorgabe.Winter);
    if (winter) return LowestCondensingPressure(p.fluid, p.k, p.modus, p.t0, p.v.TalvOpt, p.a, ergebnis);
    return PowerSteps(p, ergebnis);
}

}  // namespace

std::string Winterfrage::Text() {
    const Caption_Texte& t = texte;
    return t.Berechnung_Cap + " " + t.Temperatur_Cap + " " + t.TalvCap_47 + " ?";
}

std::string Winterfrage::Titel(const std::string& KaelteM_Name) {
    return rt::Prog_Titel + " " + kparam.Prog_Version + " : " + texte.Kaeltemittel_Cap + " " +
           refrigerant::Fluid_von(KaelteM_Name)->Name;
}

bool Kreis_Rech(std::int16_t modus, const Punktvorgabe& vorgabe, const CheckedPlant& a, Energiedaten& energie,
                Kreislauf& kreis, Punktergebnis& ergebnis, CalculationHost& host) {
    return Kreis_Rech(modus, vorgabe, a, Lauf_der_Anlage(a), energie, kreis, ergebnis, host);
}

bool Kreis_Rech(std::int16_t modus, const Punktvorgabe& vorgabe, const CheckedPlant& a, const RunRecord& lauf,
                Energiedaten& energie, Kreislauf& kreis, Punktergebnis& ergebnis, CalculationHost& host) {
    return Kreis_Rech(modus, vorgabe, a, lauf, Zahlen_der_Anlage(a), Auslegungsvorgaben_lesen(), energie, kreis,
                      ergebnis, host);
}

bool Kreis_Rech(std::int16_t modus, const Punktvorgabe& vorgabe, const CheckedPlant& a, const RunRecord& lauf,
                const Anlagenzahlen& z, const Auslegungsvorgaben& vorgaben, Energiedaten& energie, Kreislauf& kreis,
                Punktergebnis& ergebnis, CalculationHost& host) {
    host.ShowHourglass(true);
    if (modus != 3 && modus != 5) kreis.Tabelle_gemeldet = false;
    // The annual summary's figures stand on the year's energies, not on its point, at which no hour ran (without
    // load its evaporation floats up by the whole evaporator difference): what stops that point is not said.
    std::optional<Quietly> still;
    if (modus == 5) still.emplace(kreis);
    ergebnis.Werte.tcWinter_min.reset();
    ergebnis.Werte.pc_min.reset();
    ergebnis.Werte.gehalten = false;
    ergebnis.Werte.tc_gehalten.reset();
    ergebnis.Vor_dem_Halten.reset();
    ergebnis.Werte.Mangel = Stundenmangel::Keiner;
    ergebnis.Einstellungen = lauf.Einstellungen;
    const std::shared_ptr<const Fluid> fluid = a.Fluid;
    ergebnis.Einstellungen.KaelteM_Name = fluid->Name;
    Point p(a, lauf, z, vorgaben, *fluid, energie, kreis, ergebnis.Werte, ergebnis.Einstellungen);
    p.modus = modus;
    p.x = vorgabe.x;
    p.dtV_K = vorgabe.dtV_K;
    p.Jahr = vorgabe.Jahr.value_or(Jahreswerte{});
    const bool berechnet = Calculate(p, vorgabe, ergebnis);
    // The annual summary takes the year's energies, not the point's: it stands also when the design point cannot
    // be computed, so that no earlier plant's annual energy, cost and CO2 stay in the fields.
    if (!berechnet && modus == 5) {
        double P = 0;
        Energie_Kosten(P, kreis.Q0_kW, energie.Verd_Faktor * energie.Betr_Std, energie.Betr_Tage, energie.Strompreis,
                       energie.Energie_Faktor, energie.CO2_Faktor, modus, z, ergebnis,
                       Jahresenergie(p.Jahr, energie.Verd_Faktor));
    }
    kreis.Kreis_Zustand.t0_K = a.t0.value() + kKelvin;
    host.ShowHourglass(false);
    return berechnet;
}

}  // namespace simulation
