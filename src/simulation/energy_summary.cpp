#include "energy_summary.h"

#include <cmath>

#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "refrigerant/guarded_math.h"

namespace simulation {

using refrigerant::Setze;
using refrigerant::Teile;

namespace {

// A label's text: the number in the regional form, or empty when it cannot be formed.
std::string Label(double value, bool formed) { return formed && std::isfinite(value) ? rt::CStr(value) : ""; }

}  // namespace

void Energie_Kosten(double& P, double Q0_kW, double H, double D, double preis, double F, double co2,
                    std::int16_t modus, const Anlagenzahlen& z, Punktergebnis& ergebnis, double E_Jahr) {
    Punktwerte& w = ergebnis.Werte;
    PointResults& felder = ergebnis.Felder;
    // The natural refrigerants need less compressor power than the cycle model gives.
    if (modus != 7) P = z.Kaeltemittel_Faktor * P;
    const double h = z.Dauerbetrieb ? 24 : H;
    double E = 0;
    bool energie_formed = true;
    if (modus == 5) {
        E = E_Jahr;
        Setze(E * preis, w.Betr_Kosten);
    } else if (modus == 6) {
        return;
    } else {
        Setze(P * h * D * preis * F, w.Betr_Kosten);
        E = P * h * D * F;
        // Without operating hours, days or energy factor (the energy data are cleared at every run) the point has
        // no annual energy, and no cost or CO2 of it.
        energie_formed = P > 0 && h > 0 && D > 0 && F > 0;
        const bool formed = Teile(Q0_kW, P, w.EER_Punkt);
        if (formed) w.EER_Std = w.EER_Punkt;
        felder.LeistZ = Label(rt::Int(w.EER_Punkt * 100) / 100, formed);
    }
    double kosten_je_kWh = 0;
    const bool preis_formed = Teile(1000 * w.Betr_Kosten, w.EER_Punkt * E, kosten_je_kWh);
    felder.Kaelte_P = Label(rt::Int(kosten_je_kWh) / 1000, energie_formed && preis_formed);
    felder.BetrKo = Label(rt::Int(w.Betr_Kosten), energie_formed);
    felder.kWstunden = energie_formed && std::isfinite(E) ? rt::Str(rt::Int(E)) : "";
    w.kWh_Jahr = energie_formed && std::isfinite(E) ? std::optional<double>(rt::Int(E)) : std::nullopt;
    const double CO2 = rt::Int(E * co2) / 1000;
    w.CO2_Jahr = energie_formed && std::isfinite(CO2) ? std::optional<double>(CO2) : std::nullopt;
    felder.co2consum = Label(CO2, energie_formed);
}

}  // namespace simulation
