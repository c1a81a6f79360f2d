#include "table_limits.h"

#include <string>

#include "platform/runtime/msgbox.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "refrigerant/co2_table.h"
#include "refrigerant/refrigerant_name.h"
#include "refrigerant/saturation_table.h"
#include "reference_data.h"
#include "table_lookups.h"
#include "transcritical_co2.h"

namespace simulation {

using refrigerant::CO2_Tabelle_Druckbereich;
using refrigerant::Fluid;
using refrigerant::KM_Tabelle_Bereich;
using refrigerant::KM_ist_CO2;
using refrigerant::Kreislauf;

namespace {

constexpr double kKelvin = 273.15;

// Temperatures typed in °C meet the table's kelvin rows only up to rounding.
constexpr double kRundung = 1e-6;

bool Inside(double value, double low, double high) { return value >= low - kRundung && value <= high + kRundung; }

// what: the value's name with its article, as the sentence begins with it. Said once per calculation, as the
// missing table is: a year simulation whose summer hours lie beyond the table says it once, not for every hour.
void Outside(bool& gemeldet, const std::string& what, double value, const std::string& unit, const std::string& table,
             double low, double high) {
    if (gemeldet) return;
    gemeldet = true;
    // To a tenth: an hour's condensing temperature comes out of a calculation with all its binary digits.
    rt::MsgBox(what + " " + rt::CStr(rt::Round1(value)) + " " + unit + " liegt außerhalb der Tabelle " + table + " (" +
                   rt::CStr(rt::Round1(low)) + " " + unit + " bis " + rt::CStr(rt::Round1(high)) + " " + unit + ").",
               rt::vbOKOnly + rt::vbExclamation);
}

}  // namespace

bool WithinTables(const Fluid& fluid, Kreislauf& k, double t0, double tc) {
    double T_erste = 0, T_letzte = 0;
    if (!KM_Tabelle_Bereich(fluid, T_erste, T_letzte)) return TableMissing(fluid, k);
    const double t_erste = T_erste - kKelvin, t_letzte = T_letzte - kKelvin;
    const std::string& tabelle = fluid.Tabellen_Datei;
    if (!Inside(t0, t_erste, t_letzte)) {
        Outside(k.Tabelle_gemeldet, "Die Verdampfungstemperatur", t0, "°C", tabelle, t_erste, t_letzte);
        return false;
    }
    const bool transkritisch = KM_ist_CO2(fluid.Name) && tc > kCO2_transkritisch_ab;
    if (!transkritisch) {
        if (Inside(tc, t_erste, t_letzte)) return true;
        Outside(k.Tabelle_gemeldet, "Die Verflüssigungstemperatur", tc, "°C", tabelle, t_erste, t_letzte);
        return false;
    }
    double p_min = 0, p_max = 0;
    if (!CO2_Tabelle_Druckbereich(p_min, p_max)) {
        Stofftabelle_fehlt_melden(fluid.Name, refrigerant::CO2_Tabellendatei, k.Tabelle_gemeldet);
        return false;
    }
    const double pGK = k.pGasK_bar;
    if (Inside(pGK, p_min, p_max)) return true;
    Outside(k.Tabelle_gemeldet, "Der Gaskühlerdruck", pGK, "bar", refrigerant::CO2_Tabellendatei, p_min, p_max);
    return false;
}

}  // namespace simulation
