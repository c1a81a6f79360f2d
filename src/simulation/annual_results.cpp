/*
 * Turns a year's hourly sums into the annual figures: energies, the seasonal value, hours and
 * shares beyond limits, recovered heat, and the fuel, cost and CO2 it saves. Divisions go through
 * Teile, which reports whether it divided.
 */
#include "annual_results.h"

#include <algorithm>

#include "dialogs/heat_recovery_file.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "refrigerant/guarded_math.h"

namespace simulation {

using dialogs::SPEZBK_Brennstoffwerte;
using dialogs::SPEZBK_Brennstoffwerte_lesen;
using refrigerant::Teile;

namespace {

constexpr double kTage = 365;  // the hot-water demand's days per year

// Share in % to one decimal, rounded half up; 0 without demand.
double Anteil(double waerme, double bedarf) {
    // r is the share in per mille: 123.456 kWh of 1000 gives r = 123.456, then Int(123.506) = 123,
    // so 12.3 %.
    double r = 0;
    if (!Teile(1000 * waerme, bedarf, r)) return 0;
    return rt::Int(0.05 + r) / 10;
}

}  // namespace

double Saisonwert(const YearSums& s, double Verd_Faktor) {
    const double gesamt = s.E_V + s.E_A + s.E_E + s.E_F + s.E_P;
    double R = 0, wert = 0;
    // Worked example: E_V 80 and kWh_FreeC 0 out of 100 kWh in all give R = 0.8; with Summe_EER
    // 4000, Summe_Last 1000 and factor 1, the value is 3.2.
    if (!Teile(s.E_V + s.kWh_FreeC, gesamt, R)) return 0;
    if (!Teile(R * s.Summe_EER, s.Summe_Last * Verd_Faktor, wert)) return 0;
    return wert;
}

Jahreswerte Jahresergebnisse(const YearSums& s, const HourPlant& anlage, double Verd_Faktor, FieldTexts& felder) {
    const YearInputs& w = anlage.w;
    Jahreswerte j;
    j.kWh_Verd = s.E_V;
    j.kWh_Abtau = s.E_A;
    j.kWh_Verfl = s.E_F;
    j.kWh_VerDa = s.E_E;
    j.kWh_Pumpe = s.E_P;
    j.kWh_FreeC = s.kWh_FreeC;
    j.Wasser_kg = s.Wasser_kg;
    j.COP_min = s.COP_min;
    j.COP_max = s.COP_max;
    j.Saison_Wert = Saisonwert(s, Verd_Faktor);
    j.Stunden_ueber_Carnot = s.Stunden_ueber_Carnot;
    // When the division fails, the field keeps the default of Jahreswerte.
    if (double anteil = 0; Teile(100 * s.Last_ueber_Carnot, s.Summe_Last, anteil))
        j.Kaelte_ueber_Carnot = rt::Round1(anteil);
    j.Stunden_gehalten = s.Stunden_gehalten;
    j.tc_gehalten = rt::Round1(s.tc_gehalten);
    j.Stunden_gehalten_Gaskuehler = s.Stunden_gehalten_Gaskuehler;
    j.pGK_gehalten = rt::Round1(s.pGK_gehalten);
    j.tGK_gehalten = rt::Round1(s.tGK_gehalten);

    // Without the hot-water recovery there is no hot-water demand to cover.
    const double WW_Bedarf = anlage.WaterCheck ? w.Q_WW_Tag.value() * kTage : 0;
    // Recovered hot-water heat is capped at the demand; without the recovery the cap is 0, so none
    // is reported.
    j.WRG_WW_kWh = std::clamp(s.WRG_WW_kWh, 0.0, std::max(WW_Bedarf, 0.0));
    j.WRG_Heiz_kWh = s.WRG_Heiz_kWh;
    j.WRG_WW_Anteil = anlage.WaterCheck ? Anteil(j.WRG_WW_kWh, WW_Bedarf) : 0;
    // The heating share counts only with HeizCheck, measured against the year's summed heating
    // demand.
    j.WRG_Heiz_Anteil = anlage.HeizCheck ? Anteil(j.WRG_Heiz_kWh, s.Summe_Heizbedarf) : 0;

    // The fuel the recovered heat replaces, and what it costs and emits.
    const SPEZBK_Brennstoffwerte b = SPEZBK_Brennstoffwerte_lesen();
    double B = 0;
    Teile(j.WRG_WW_kWh + j.WRG_Heiz_kWh, b.Heizwert, B);
    // Cut to cents after adding 0.005: B 100 at price 0.8 gives Int(8000.005) = 8000, so 80.
    j.WRG_Ersparnis = rt::Int(100 * B * b.Preis + 0.005) / 100;
    // B 100 with factor 2500 gives 250000, which divided by 1000 is 250.
    j.WRG_CO2 = rt::Int(B * b.CO2_Faktor) / 1000;
    felder.WRGspar = rt::CStr(j.WRG_Ersparnis);
    felder.WRgCO2 = rt::CStr(j.WRG_CO2);
    return j;
}

void Jahresergebnisse_leeren(FieldTexts& felder) {
    felder.WRGspar = "0";
    felder.WRgCO2 = "0";
    felder.Punkt.LeistZ = "";
}

std::optional<std::string> Kaeltepreis(double Betr_Kosten, double Saison_Wert, double kWstunden) {
    double preis = 0;
    if (!Teile(1000 * Betr_Kosten, Saison_Wert * kWstunden, preis)) return std::nullopt;
    // Cut, not rounded, to three decimals: costs 1000, value 3 and 1000 kWh give 333.33, cut to
    // 333 and returned as the text of 0.333.
    return rt::CStr(rt::Int(preis) / 1000);
}

}  // namespace simulation
