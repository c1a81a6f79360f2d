#include "fuzz_invariants.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "plant/result_texts.h"
#include "platform/files/file_io.h"
#include "platform/files/item_reader.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/val.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/fluid.h"
#include "refrigerant/ideal_cycle.h"
#include "refrigerant/isentropic_compression.h"
#include "simulation/hourly_result_output.h"

namespace fuzz {

namespace {

void Must(bool holds) {
    if (!holds) std::abort();
}

bool Figure(double x) { return std::isfinite(x); }
bool Amount(double x) { return std::isfinite(x) && x >= 0; }

// A text the form shows: no "nan" or "inf", and, where it is an amount, no minus sign.
void Shown(const std::optional<std::string>& text, bool amount) {
    if (!text) return;
    std::string t = *text;
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Must(t.find("nan") == std::string::npos && t.find("inf") == std::string::npos);
    if (amount) Must(rt::Trim(t).rfind('-', 0) != 0);
}

// The items of a line of the hourly result file, without their quotes.
std::vector<std::string> Items(const std::string& zeile) {
    std::vector<std::string> items;
    for (std::size_t anfang = 0; anfang <= zeile.size();) {
        std::size_t komma = zeile.find(',', anfang);
        if (komma == std::string::npos) komma = zeile.size();
        const std::string item = rt::Trim(zeile.substr(anfang, komma - anfang));
        items.push_back(item.size() >= 2 && item.front() == '"' ? item.substr(1, item.size() - 2) : item);
        anfang = komma + 1;
    }
    return items;
}

// Why an hour's own cycle did not stand, as its own figures say it: a hold for a reason they do not bear out would be
// the program's, not the plant's. A compression whose bound the tables cannot form is no reason but for a
// transcritical compressor, which stands only on it.
bool Begruendet(const simulation::Eigener_Kreislauf& e) {
    using enum simulation::Stundenmangel;
    switch (e.Mangel) {
    case Keiner: return false;
    case Kein_Ergebnis: return !e.P_Gesetz;
    case Keine_Arbeit: return e.P_Gesetz && !(*e.P_Gesetz > 0);
    case Keine_Verfluessigung: return !(e.tc > e.t0);
    case Keine_Leistungszahl: return !(e.EER_Std > 0);
    case Leistungszahl_null: return !(rt::Round2(e.EER_Std) > 0);
    case Idealer_Kreisprozess: return !(e.EER_Kreislauf < e.EER_Carnot);
    case Ueberkritisch: return e.Gaskuehler;
    case Keine_Isentrope: return e.transkritisch && !e.P_Isentrop;
    case Kein_Kaeltemittel: return !(e.m_KM > 0 && e.Kaelteeffekt > 0 && e.Verdampft > 0);
    }
    return false;
}

// The hours of a year that reached its end: none left out; every hour with load stands (its condensation above its
// evaporation, its cycle's own efficiency below the ideal (Carnot) one of its temperatures, positive work from the
// compressor model's law, an efficiency above 0, refrigerant moved with a refrigerating effect, some of it
// evaporating, and isentropic work above 0), an hour without load has no efficiency and is neither held nor counted; every hour with load whose efficiency reaches the ideal
// (Carnot) efficiency of its temperatures counted, with its share of the year's cold (its load times its month's
// days over the year's), and said; no heat recovered in an hour that free cooling carries. The hourly result file
// writes them: an hour line of 16 items for each, every number finite, the powers, the energy, the load, the
// heating demand and the recovered heat not below 0, and the condensing temperature, efficiency, load and recovered
// heats of the hour.
void Hours(const simulation::SimulationResults& erg) {
    const std::vector<simulation::HourRow>& stunden = erg.Stunden;
    Must(stunden.size() == 288);
    Must(erg.Fehlstunden == 0);
    int ueber = 0, gehalten = 0, gehalten_GK = 0;
    double last = 0, last_ueber = 0, tc_gehalten = 0, pGK_gehalten = 0, tGK_gehalten = 0;
    for (const simulation::HourRow& r : stunden) {
        Must(Figure(r.p.EER));
        if (r.p.L > 0) {
            Must(r.p.EER > 0);
            Must(r.p.EER_Carnot_Kreislauf > 0 && r.p.EER_Kreislauf < r.p.EER_Carnot_Kreislauf && r.p.P_Gesetz > 0);
            // Its refrigerant moves, takes heat from the evaporator and is compressed with work above 0 where the
            // tables give that work; no flow of it runs below 0, the flash gas of the intermediate pressure neither.
            Must(r.p.m_KM > 0 && r.p.Kaelteeffekt > 0 && r.p.m_Flashgas >= 0);
            // Something of it evaporates: its expansion starts below the saturated vapour at the evaporating
            // pressure, also where the gas cooler's outlet expands directly into the evaporator.
            Must(r.p.Verdampft > 0);
            if (r.p.P_Isentrop) Must(*r.p.P_Isentrop > 0);
            // An hour showing an efficiency of 0 stands no more than one of 0.
            Must(rt::Round2(r.p.EER) > 0);
            // A transcritical compressor works at least as hard as isentropic compression.
            if (r.p.transkritisch)
                Must(r.p.P_Isentrop && r.p.P_Kreislauf >= *r.p.P_Isentrop - 1e-9 * std::fabs(*r.p.P_Isentrop));
            // A held hour's own cycle did not stand, for a reason its own figures bear out; the year says how many
            // were held, and the highest condensing temperature they were held at, or of transcritical hours the
            // highest gas-cooler pressure and outlet temperature.
            if (r.p.gehalten) Must(r.p.Vor_dem_Halten && Begruendet(*r.p.Vor_dem_Halten));
            if (r.p.gehalten && r.p.transkritisch) {
                const bool erste = gehalten_GK++ == 0;
                pGK_gehalten = erste ? r.p.pGK : std::max(pGK_gehalten, r.p.pGK);
                tGK_gehalten = erste ? r.p.tc : std::max(tGK_gehalten, r.p.tc);
            } else if (r.p.gehalten) {
                tc_gehalten = gehalten++ == 0 ? r.p.tc : std::max(tc_gehalten, r.p.tc);
            }
            last += r.p.L * r.p.D;
            // Counted on the temperatures of the hour's line: its condensing temperature and its evaporation.
            const double carnot = refrigerant::IdealEfficiency(r.p.t0 + 273.15, r.p.tc + 273.15);
            if (carnot > 0 && r.p.EER >= carnot) {
                ++ueber;
                last_ueber += r.p.L * r.p.D;
            }
        } else {
            Must(r.p.L == 0 && r.p.EER == 0 && !r.p.gehalten && r.v.P_V == 0);
        }
        if (r.v.FC) Must(r.v.Q_Hr == 0 && r.v.Q_WWr == 0 && r.v.H == 0 && r.v.WW == 0);
    }
    const simulation::Jahreswerte& j = erg.Jahr;
    Must(j.Stunden_ueber_Carnot == ueber);
    if (last > 0) Must(std::fabs(j.Kaelte_ueber_Carnot - 100 * last_ueber / last) <= 0.05 + 1e-9);
    Must(plant::Carnot_Hinweis(j.Stunden_ueber_Carnot, j.Kaelte_ueber_Carnot).empty() == (ueber == 0));
    Must(j.Stunden_gehalten == gehalten && (gehalten == 0 || j.tc_gehalten == rt::Round1(tc_gehalten)));
    Must(j.Stunden_gehalten_Gaskuehler == gehalten_GK &&
         (gehalten_GK == 0 ||
          (j.pGK_gehalten == rt::Round1(pGK_gehalten) && j.tGK_gehalten == rt::Round1(tGK_gehalten))));
    Must(plant::Gehalten_Hinweis(j).empty() == (gehalten + gehalten_GK == 0));

    const int nr = files::FreeFile();
    files::Open_Input(simulation::kErgebnisDatei, nr);
    Must(files::IsOpen(nr));
    std::size_t stunde = 0;
    std::string zeile;
    while (files::LineInput(nr, zeile)) {
        const std::vector<std::string> items = Items(zeile);
        if (items.size() != 16) continue;
        Must(stunde < stunden.size());
        const simulation::HourRow& r = stunden[stunde++];
        for (std::size_t i = 1; i < items.size(); ++i) {
            const auto wert = rt::AsNumber(items[i]);
            Must(wert.has_value() && std::isfinite(*wert));
            if (i >= 3) Must(*wert >= 0);
            if (i >= 12 && r.v.FC) Must(*wert == 0);
        }
        Must(items[2] == rt::Str(rt::Round2(r.p.tc)) && items[3] == rt::Str(rt::Round2(r.p.EER)));
        Must(items[6] == rt::Str(r.p.L) && items[12] == rt::Str(r.v.Q_Hr) && items[13] == rt::Str(r.v.Q_WWr));
    }
    files::Close(nr);
    Must(stunde == stunden.size());
}

}  // namespace

void Point_invariants(const simulation::Punktergebnis& ergebnis, const refrigerant::Kreislauf& kreis) {
    const refrigerant::Kreis_Zustand_Typ& kz = kreis.Kreis_Zustand;
    const simulation::Punktwerte& w = ergebnis.Werte;
    Must(Amount(kz.P_Verd_kW) && Amount(w.P_Kreislauf));
    Must(Figure(w.EER_Punkt));
    // The suction gas of the point's own evaporation: the cycle leaves the t0 box in its t0_K.
    const double cp = kreis.Stoffwerte.cpDa_Ueberh;
    const refrigerant::Sauggas saug = refrigerant::Sauggas_des_Kreises(kreis, w.t0 + 273.15);
    const auto fluid = refrigerant::Fluid_von(ergebnis.Einstellungen.KaelteM_Name);
    const auto isentrop = refrigerant::Isentrope_Arbeit(*fluid, saug, kreis.Satt_t0.pc);
    if (isentrop) Must(w.P_Kreislauf >= kz.m_KM * *isentrop - 1e-9 * std::fabs(kz.m_KM * *isentrop));
    // Transcritical CO2: the main compression and the parallel one, where it draws flash gas, each at least isentropic.
    if (kreis.CO2_Transkrit == 1) {
        Must(isentrop.has_value() && w.P_Isentrop.has_value());
        double bound = kz.m_KM * *isentrop;
        const double m_MD = kreis.Mitteldruck.m_MD;
        if (kreis.ParaL_flag == 1 && kz.tc_K - 273.15 > 23 && m_MD > 0) {
            const auto parallel =
                refrigerant::Isentrope_Arbeit_ab_Taupunkt(*fluid, kreis.p_MD, 2, cp, kreis.Satt_t0.pc);
            Must(parallel.has_value());
            bound += m_MD * *parallel;
        }
        Must(w.P_Kreislauf >= bound - 1e-9 * std::fabs(bound));
    }
    const simulation::PointResults& felder = ergebnis.Felder;
    Shown(felder.LeistZ, true);
    Shown(felder.Kaelte_P, false);
    Shown(felder.BetrKo, true);
    Shown(felder.kWstunden, true);
    Shown(felder.co2consum, false);
    Shown(felder.tSLeit, false);
}

void Year_invariants(const simulation::SimulationResults& erg) {
    // A verdict stands only on a seasonal ratio from a complete year and a minimum above 0, and it is that ratio,
    // rounded to 0.01, against the minimum.
    const plant::MepsDisplay& m = erg.Meps;
    if (m.gezeigt) {
        Must(erg.Saisonwert_gueltig);
        Must(Figure(m.MEPS_Wert) && m.MEPS_Wert > 0);
        Must(m.Eff_Wert == rt::Round2(erg.Jahr.Saison_Wert));
        Must(m.erfuellt == (m.Eff_Wert >= m.MEPS_Wert));
        Must(m.MEPS_OK_Label == erg.Eff_Kennzahl + (m.erfuellt ? " > MEPS" : " < MEPS"));
    } else {
        Must(m.MEPS_Wert == 0 && m.MEPS_OK_Label.empty());
    }
    const simulation::FieldTexts& f = erg.Felder;
    for (const auto* text : {&f.Punkt.LeistZ, &f.Punkt.BetrKo, &f.Punkt.kWstunden, &f.WRGspar}) Shown(*text, true);
    for (const auto* text : {&f.Punkt.Kaelte_P, &f.Punkt.co2consum, &f.WRgCO2}) Shown(*text, false);
    // Each cell of the grid: its text, and the figure the protocol reads of it.
    for (const auto& zeile : erg.ERG_Spread)
        for (std::size_t spalte = 1; spalte < zeile.size(); ++spalte) {
            Shown(zeile[spalte].text, spalte == 2);
            Must(spalte == 2 ? Amount(zeile[spalte].zahl) : Figure(zeile[spalte].zahl));
        }
    if (erg.CO2_Jahr) Must(Amount(*erg.CO2_Jahr));
    // A year with an hour that does not stand has no figures, no verdict and no hours.
    if (erg.Fehlstunden > 0) Must(!erg.Saisonwert_gueltig && !m.gezeigt && erg.Stunden.empty());
    // A year whose hours reached its end: its hours and their file.
    if (!erg.Stunden.empty()) Hours(erg);
    if (!erg.Saisonwert_gueltig) return;
    const simulation::Jahreswerte& j = erg.Jahr;
    for (double energie : {j.kWh_Verd, j.kWh_Abtau, j.kWh_Verfl, j.kWh_VerDa, j.kWh_Pumpe, j.kWh_FreeC, j.Wasser_kg,
                           j.WRG_WW_kWh, j.WRG_Heiz_kWh, erg.Punkt.Betr_Kosten, j.Saison_Wert})
        Must(Amount(energie));
    Must(Figure(j.COP_min) && Figure(j.COP_max));
    // A year with a seasonal ratio carried a load, and drew energy for it.
    Must(j.Saison_Wert > 0 && simulation::Jahresenergie(j, 1) > 0);
}

}  // namespace fuzz
