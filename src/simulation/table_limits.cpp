#include "table_limits.h"

#include <optional>
#include <string>

#include "platform/runtime/msgbox.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "refrigerant/co2_table.h"
#include "refrigerant/saturation_table.h"
#include "shell/fixed_texts.h"
#include "reference_data.h"
#include "table_lookups.h"
#include "transcritical_co2.h"

namespace simulation {

using refrigerant::CO2_Tabelle_Druckbereich;
using refrigerant::Fluid;
using refrigerant::KM_Tabelle_Bereich;
using refrigerant::Kreislauf;

namespace {

constexpr double kKelvin = 273.15;

// Temperatures typed in °C meet the table's kelvin rows only up to rounding.
constexpr double kRundung = 1e-6;

bool Inside(double value, double low, double high) { return value >= low - kRundung && value <= high + kRundung; }

// A value as a message shows it: half up to `stellen` decimals.
double Shown(double value, int stellen) {
    double scale = 1;
    for (int i = 0; i < stellen; ++i) scale *= 10;
    return rt::Int(scale * (value + 0.5 / scale)) / scale;
}

// A value beyond the table's range as a message shows it: to a tenth (an hour's condensing temperature comes out of
// a calculation with all its binary digits), or with the further digits that show it beyond the range's end as the
// message shows that end.
std::string Beyond(double value, double low, double high) {
    constexpr int kStellen_hoechstens = 12;
    for (int stellen = 1; stellen < kStellen_hoechstens; ++stellen) {
        const double gezeigt = Shown(value, stellen);
        if (gezeigt < rt::Round1(low) || gezeigt > rt::Round1(high)) return rt::CStr(gezeigt);
    }
    return rt::CStr(value);
}

// A value and its table, in both languages: its name with its article, as the sentence begins with it.
struct Outside_of {
    const char* deutsch;
    const char* englisch;
    std::string unit;
    std::string tabelle_deutsch, tabelle_englisch;  // "der Tabelle von R170", "the table of R170"
};

// Said once per calculation, as the missing table is: a year simulation whose summer hours lie beyond the table says
// it once, not for every hour.
void Outside(bool& gemeldet, const Outside_of& was, double value, double low, double high) {
    if (gemeldet) return;
    gemeldet = true;
    const std::string wert = Beyond(value, low, high) + " " + was.unit;
    const std::string von = rt::CStr(rt::Round1(low)) + " " + was.unit, bis = rt::CStr(rt::Round1(high)) + " " + was.unit;
    rt::MsgBox(shell::Deutsch_oder_Englisch(std::string(was.deutsch) + " " + wert + " liegt außerhalb " +
                                                was.tabelle_deutsch + " (" + von + " bis " + bis + ").",
                                            std::string(was.englisch) + " " + wert + " lies outside " +
                                                was.tabelle_englisch + " (" + von + " to " + bis + ")."),
               rt::vbOKOnly + rt::vbExclamation);
}

}  // namespace

bool WithinTables(const Fluid& fluid, const std::string& KaelteM, Kreislauf& k, double t0, double tc) {
    double T_erste = 0, T_letzte = 0;
    if (!KM_Tabelle_Bereich(fluid, T_erste, T_letzte)) return TableMissing(fluid, k);
    const double t_erste = T_erste - kKelvin, t_letzte = T_letzte - kKelvin;
    const std::string der_Tabelle = "der Tabelle von " + KaelteM, the_table = "the table of " + KaelteM;
    if (!Inside(t0, t_erste, t_letzte)) {
        Outside(k.Tabelle_gemeldet, {"Die Verdampfungstemperatur", "The evaporating temperature", "°C", der_Tabelle,
                                     the_table},
                t0, t_erste, t_letzte);
        return false;
    }
    const std::optional<refrigerant::Gaskuehlung>& gaskuehler = fluid.Fakten.Gaskuehler;
    const bool transkritisch = gaskuehler && tc > gaskuehler->transkritisch_ab();
    if (!transkritisch) {
        if (Inside(tc, t_erste, t_letzte)) return true;
        Outside(k.Tabelle_gemeldet, {"Die Verflüssigungstemperatur", "The condensing temperature", "°C", der_Tabelle,
                                     the_table},
                tc, t_erste, t_letzte);
        return false;
    }
    double p_min = 0, p_max = 0;
    if (!CO2_Tabelle_Druckbereich(p_min, p_max)) {
        Stofftabelle_fehlt_melden(fluid.Name, refrigerant::CO2_Tabellendatei, k.Tabelle_gemeldet);
        return false;
    }
    const double pGK = k.pGasK_bar;
    if (Inside(pGK, p_min, p_max)) return true;
    Outside(k.Tabelle_gemeldet, {"Der Gaskühlerdruck", "The gas-cooler pressure", "bar",
                                 "der transkritischen Tabelle von " + KaelteM, "the transcritical table of " + KaelteM},
            pGK, p_min, p_max);
    return false;
}

}  // namespace simulation
