#include "energy_summary.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "refrigerant/guarded_math.h"
#include "refrigerant/refrigerant_name.h"
#include "shell/language_texts.h"

namespace simulation {

using refrigerant::KM_Schluessel;
using refrigerant::KM_in_Liste;
using refrigerant::Setze;
using refrigerant::Teile;
using shell::texte;

namespace {

// The natural refrigerants need less compressor power than the cycle model gives.
double RefrigerantFactor(const std::string& name) {
    const std::string key = KM_Schluessel(name);
    if (KM_in_Liste("AMMONIAK|R717|R723", key)) return 0.89;
    if (KM_in_Liste("R290|PROPAN|R600A|R290_600|ETHAN|ETHYLEN|METHAN|R50|R170|R1150", key)) return 0.9;
    return 1;
}

// A label's text: the number in the regional form, or empty when it cannot be formed.
std::string Label(double value, bool formed) { return formed && std::isfinite(value) ? rt::CStr(value) : ""; }

}  // namespace

void Energie_Kosten(double& P, double Q0_kW, double H, double D, double preis, double F, double co2,
                    std::int16_t modus, const PlantInputs& form, Punktergebnis& ergebnis, double P_ideal,
                    double E_Jahr) {
    Punktwerte& w = ergebnis.Werte;
    PointResults& felder = ergebnis.Felder;
    if (modus != 7) P = std::max(RefrigerantFactor(form.KaelteM) * P, P_ideal);
    const double h = form.RGart == texte.RGart1_Txt ? 24 : H;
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
    felder.co2consum = Label(rt::Int(E * co2) / 1000, energie_formed);
}

}  // namespace simulation
