#include "lowest_condensing_pressure.h"

#include <vector>

#include "platform/runtime/empty.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "refrigerant/saturation_table.h"
#include "shell/design_defaults.h"
#include "shell/design_defaults_check.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "box_names.h"
#include "table_lookups.h"

namespace simulation {

using refrigerant::Fluid;
using refrigerant::Kreislauf;
using refrigerant::Satt_Klammer;

namespace {

constexpr double kKelvin = 273.15;

// True for the expansion kinds that need only the smaller valve difference.
bool SmallValveDifference(const plant::Wahl& kind) {
    using enum plant::Expansion;
    return kind == Verdampf2 || kind == Verdampf4 || kind == Teilueberflutet;
}

// The compressor's rule by type: the least pressure lift (bar) over the evaporating pressure and the least
// condensing temperature (°C); the first type and any other keep the least pressure ratio and set no temperature.
struct CompressorRule {
    double lift = 0;
    double minimum = 0;
};
std::optional<CompressorRule> CompressorLimits(const plant::Wahl& type) {
    using enum plant::Verdichtertyp;
    if (type == Rollkolben) return CompressorRule{4.4, 20};
    if (type == Scroll) return CompressorRule{4.6, 20};
    if (type == VerdTyp2) return CompressorRule{4, 25};
    if (type == Turbo) return CompressorRule{4, 15};
    return std::nullopt;
}

// Where the lowest condensing pressure lies against the refrigerant's table.
enum class Tabellenlage { Innerhalb, Ueberkritisch, Darueber };

// A lowest condensing pressure above the refrigerant's table would only be extrapolated into a temperature no table
// holds: the calculation stops, naming what set it, the pressure settings (valve item `ventil` and both pressure
// drops) or the evaporating temperature as typed, whose pressure the compressor's rule raises, and what lowers it.
// CO2's table ends at its critical point: above it the high-pressure valve holds the pressure whatever the gas
// cooler's outlet temperature, so the plant can run there and no condensing temperature follows from the pressure.
Tabellenlage Lage_in_der_Tabelle(const Fluid& fluid, Kreislauf& k, double pc_min, bool durch_Vorgaben, int ventil,
                                 const std::string& t0_Text, const std::string& kaeltemittel) {
    double p_min = 0, p_max = 0;
    // Without a table the lookup reports it missing.
    if (!refrigerant::KM_Tabelle_Druckbereich(fluid, p_min, p_max) || pc_min <= p_max) return Tabellenlage::Innerhalb;
    if (fluid.Fakten.Gaskuehler) return Tabellenlage::Ueberkritisch;
    if (k.Tabelle_gemeldet) return Tabellenlage::Darueber;
    k.Tabelle_gemeldet = true;
    if (durch_Vorgaben) {
        const shell::TalvOpt_Texte talv = shell::TalvOpt_lesen();
        std::vector<shell::Vorgabe_Fehler> fehler;
        for (int item : {ventil, 3, 4})
            fehler.push_back({shell::TalvOpt_Datei, item, talv[item - 1], shell::Jenseits_der_Tabelle(fluid.Name)});
        rt::MsgBox(shell::Vorgaben_Meldung(fehler), rt::vbOKOnly + rt::vbExclamation);
    } else {
        const std::string t0 = Boxname(&plant::Anlage::t0), typ = Boxname(&plant::Anlage::verdichter_typ);
        rt::MsgBox(t0 + ": \"" + t0_Text + "\" °C: " +
                       shell::Deutsch_oder_Englisch("dazu verlangt der Verdichter einen Verflüssigungsdruck über den "
                                                    "Stoffdaten von " + kaeltemittel + ". Eine niedrigere " + t0 +
                                                    " oder ein anderer " + typ + " mit kleinerem Mindestdruck senkt "
                                                    "ihn.",
                                                    "at it the compressor needs a condensing pressure beyond the "
                                                    "property data of " + kaeltemittel + ". A lower " + t0 +
                                                    " or another " + typ + " with a lower least pressure lowers it."),
                   rt::vbOKOnly + rt::vbExclamation);
    }
    return Tabellenlage::Darueber;
}

// The text of the winter-control box: the temperature rounded, with a leading blank when not negative.
std::string Winterbox(double T) { return rt::Str(rt::Int(0.5 + T)) + " °C"; }

}  // namespace

Niedrigster_Druck Niedrigster_Verfluessigungsdruck(const Fluid& fluid, double p0, double t0,
                                                   const std::array<double, 4>& TalvOpt, const CheckedPlant& a,
                                                   bool transkritisch) {
    const auto [dp_ExpV1, dp_ExpV2, dp_Verdampfer, dp_Verfluessiger] = TalvOpt;
    double k = 2.08;
    if (fluid.Fakten.Gaskuehler) k = t0 < -20 ? 1.81 : 1.86;  // CO2's compressors
    const double dp_Ventil = SmallValveDifference(a.Combo1) ? dp_ExpV2 : dp_ExpV1;
    const double pA = p0 + dp_Ventil + dp_Verdampfer + dp_Verfluessiger;
    double pB = p0 * k;
    if (const std::optional<CompressorRule> regel = CompressorLimits(a.verdichter_typ)) pB = p0 + regel->lift;
    Niedrigster_Druck d{pA < pB ? pB : pA, pA >= pB};
    if (transkritisch && d.pc_min < 40) d.pc_min = 40;
    return d;
}

Tiefste_Winterverfluessigung Winterverfluessigung_bei(const Fluid& fluid, double t0,
                                                      const std::array<double, 4>& TalvOpt, const CheckedPlant& a) {
    Tiefste_Winterverfluessigung w;
    const std::optional<Satt_Klammer> zeilen = refrigerant::KM_Tabelle(fluid, t0 + kKelvin, 0);
    double r = 0, p_min = 0, p_max = 0;
    if (!zeilen || !zeilen->Anteil(t0 + kKelvin, r) || !refrigerant::KM_Tabelle_Druckbereich(fluid, p_min, p_max))
        return w;
    const double p0 = zeilen->unten.pFl + r * (zeilen->oben.pFl - zeilen->unten.pFl);
    const double pc_min = Niedrigster_Verfluessigungsdruck(fluid, p0, t0, TalvOpt, a, false).pc_min;
    if (pc_min > p_max) {
        w.ueber_der_Tabelle = !fluid.Fakten.Gaskuehler;
        return w;
    }
    // The temperature as the design point turns the pressure into it; the table was found, so nothing is said.
    Kreislauf kreis;
    kreis.Tabelle_gemeldet = true;
    if (const std::optional<double> T = Verfluessigung_bei(fluid, kreis, pc_min)) w.tcWinter_min = *T + 0.5;
    return w;
}

std::optional<double> Verfluessigung_bei(const Fluid& fluid, Kreislauf& kreis, double p) {
    double p_min = 0, p_max = 0;
    // Without a table the lookup reports it missing.
    if (refrigerant::KM_Tabelle_Druckbereich(fluid, p_min, p_max) && p > p_max) return std::nullopt;
    double r = 0, T = 0;
    const std::optional<Satt_Klammer> klammer = SaturationTemperature(fluid, kreis, p, 1, r, T);
    if (!klammer) return std::nullopt;
    // A blend with glide: the mean of the dew and the bubble temperature.
    if (klammer->unten.t_K != klammer->unten.pDa) {
        double T_Tau = 0, T_Siede = 0;
        SaturationTemperature(fluid, kreis, p, 2, r, T_Tau);
        SaturationTemperature(fluid, kreis, p, 1, r, T_Siede);
        T = (T_Siede + T_Tau) / 2;
    }
    return T;
}

bool LowestCondensingPressure(const Fluid& fluid, Kreislauf& kreis, std::int16_t modus, double t0,
                              const std::array<double, 4>& TalvOpt, const CheckedPlant& a, Punktergebnis& ergebnis) {
    const Niedrigster_Druck druck = Niedrigster_Verfluessigungsdruck(fluid, kreis.Satt_t0.p0, t0, TalvOpt, a,
                                                                       kreis.CO2_Transkrit == 1);
    // Cascade and booster plants set no least condensing temperature by their compressor type.
    using plant::Anlagentyp;
    const bool with_minimum = !(a.Rechart_combo == Anlagentyp::Rechart4) && !(a.Rechart_combo == Anlagentyp::Rechart6);
    rt::Var tmin;
    if (with_minimum) {
        tmin = 10;
        if (const std::optional<CompressorRule> regel = CompressorLimits(a.verdichter_typ)) tmin = regel->minimum;
    }
    if (t0 < -20) tmin = -12;

    const double pc_min = druck.pc_min;
    ergebnis.Werte.pc_min = pc_min;
    switch (Lage_in_der_Tabelle(fluid, kreis, pc_min, druck.durch_Ventil, SmallValveDifference(a.Combo1) ? 2 : 1,
                                a.Typed(&plant::Anlage::t0), plant::Kaeltemittel_Name(a.KaelteM))) {
    case Tabellenlage::Darueber:
        return false;
    case Tabellenlage::Ueberkritisch:
        // No lowest winter condensing temperature: the box shows the compressor's least temperature.
        if (modus > 0) ergebnis.Felder.WinterRGart = Winterbox(tmin);
        return true;
    case Tabellenlage::Innerhalb:
        break;
    }

    const std::optional<double> Tc = Verfluessigung_bei(fluid, kreis, pc_min);
    if (!Tc) return false;
    double T = *Tc;
    if (modus > 0) {
        if (tmin > T) T = tmin;
        ergebnis.Felder.WinterRGart = Winterbox(T);
    }
    ergebnis.Werte.tcWinter_min = T + 0.5;
    return true;
}

}  // namespace simulation
