#include "meps_test.h"

#include <cmath>
#include <string>

#include "box_names.h"
#include "condenser_kind.h"
#include "plant/field_table.h"
#include "shell/language_texts.h"
#include "plant/plant_lists.h"
#include "plant/result_texts.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "refrigerant/guarded_math.h"
#include "shell/fixed_texts.h"

namespace simulation {

using plant::Kein_Nachweis;
using plant::MepsDisplay;
using plant::Urteil_Zeilen;
using refrigerant::Potenz;
using shell::Deutsch_oder_Englisch;

namespace {

// The coefficients of a temperature class.
struct Klasse {
    double a, Q_ref, c, t_ref, k;
};

Klasse Temperaturklasse(const plant::Wahl& Tempbereich) {
    using enum plant::Temperaturbereich;
    if (Tempbereich == Tempb_p4) return {6.87, 725, 0.152, 12, 0.025};
    if (Tempbereich == Tempb_p10) return {6.72, 650, 0.16, 22, 0.03};
    if (Tempbereich == Tempb_m28) return {3.15, 350, 0.134, -18, 0.018};
    if (Tempbereich == Tempb_m40) return {2.37, 300, 0.124, -30, 0.015};
    return {5.3, 700, 0.144, 2, 0.021};  // the -6 °C range and any other text
}

double Verfluessigerfaktor(const CheckedPlant& a) {
    using enum Verfluessigerart;
    switch (Verfluessigerart_von(a.Vfl_typ)) {
    case FA: case FI: return 0.96;
    case W: return a.Rechart_combo == plant::Anlagentyp::Rechart6 ? 1.85 : 1.15;
    case KB: case KI: return 1.85;
    case LD: case FD: return 1.05;
    case KT: return 1.085;
    default: return 1;
    }
}

// A number of the scale as a reader writes it: "." as decimal point, no blank, and a 0 before the point of a value
// below 1 ("0.97", not ".97").
std::string Skalenzahl(double x) { return rt::CStr(x, "."); }

// A multiple of the minimum cut to the hundredth of its decimal value: 3 x 0.29 is 0.87, though as a binary number
// it lies a trifle below.
std::string Auf_Hundertstel(double x) { return Skalenzahl(rt::CutDecimal(x, 2)); }

// The ticks, the one text of each that the results panel, the protocol window and the printed protocol show: below
// twice the minimum 2 M, 1.5 M, M and M / 2, from there 3 M, 2 M, M and M / 2, each cut to the hundredth but M, which
// is.
void Skala(double M, double Eff, MepsDisplay& m) {
    const bool kurz = Eff < 2 * M;
    m.Ticks = {Auf_Hundertstel((kurz ? 2 : 3) * M), Auf_Hundertstel((kurz ? 1.5 : 2) * M), Skalenzahl(M),
               Auf_Hundertstel(M / 2)};
    m.MEPS_Wert = M;
    m.Eff_Wert = Eff;
    m.act_meps = Skalenzahl(Eff);
}

// The minimum at the capacity Q0 before its rounding, with the corrections in their order; none when the class's
// formula cannot be evaluated there.
std::optional<double> Minimum_bei(const CheckedPlant& a, const plant::Wahl& Tempbereich, double Q0) {
    if (!(Q0 > 0)) return std::nullopt;
    const Klasse k = Temperaturklasse(Tempbereich);
    double potenz = 0;
    if (!Potenz(k.Q_ref / Q0, k.c, potenz)) return std::nullopt;
    double M = k.a - potenz;
    if (a.LueftcapVerDa.value() <= 0) M = 1.1 * M;
    if (a.Indir_opt) M = 0.9 * M;
    M = Verfluessigerfaktor(a) * M;
    M = M * (1 + k.k * (a.t_nutz.value() - k.t_ref));
    return M;
}

// The minimum rounded half up to 0.01, when that is a finite number above 0.
std::optional<double> Gerundet_ueber_0(std::optional<double> M) {
    if (!M) return std::nullopt;
    const double gerundet = rt::Round2(*M);
    if (!(gerundet > 0) || !std::isfinite(gerundet)) return std::nullopt;
    return gerundet;
}

// The smallest capacity, to three significant digits, from which the plant's minimum rounds to 0.01 or more;
// none when no capacity gives one (the correction of the use temperature leaves no factor above 0, or a factor
// beyond any number).
std::optional<double> Kleinste_Leistung(const CheckedPlant& a, const plant::Wahl& Tempbereich) {
    const Klasse k = Temperaturklasse(Tempbereich);
    const std::optional<double> bei_1 = Minimum_bei(a, Tempbereich, k.Q_ref);  // the corrections times (a - 1)
    if (!bei_1 || !(*bei_1 > 0)) return std::nullopt;
    const double F = *bei_1 / (k.a - 1);
    const double rest = k.a - 0.005 / F;  // what (Q_ref / Q0)^c may reach
    if (!(rest > 0)) return std::nullopt;
    const double Q = k.Q_ref / std::pow(rest, 1 / k.c);
    const double stufe = std::pow(10.0, std::floor(std::log10(Q)) - 2);
    double gezeigt = std::ceil(Q / stufe) * stufe;
    // The capacity so found lies at most a rounding below the one shown.
    for (int schritt = 0; schritt < 10; ++schritt, gezeigt += stufe)
        if (Gerundet_ueber_0(Minimum_bei(a, Tempbereich, gezeigt))) return gezeigt;
    return std::nullopt;
}

// The plant is refused for the test: its capacity has no minimum above 0.
std::string Keine_Mindesteffizienz(const CheckedPlant& a, const plant::Wahl& Tempbereich) {
    const std::string bereich = plant::Text(Tempbereich, plant::Liste::Temperaturbereich, shell::texte);
    const std::string& Q0 = a.Typed(&plant::Anlage::Q0);
    const std::string kein_Nachweis = " " + Kein_Nachweis();
    if (const std::optional<double> Q = Kleinste_Leistung(a, Tempbereich))
        return Boxname(&plant::Anlage::Q0) + ": \"" + Q0 + "\" kW: " +
               Deutsch_oder_Englisch("die Formel der Mindesteffizienz (MEPS) des Temperaturbereichs " + bereich +
                                         " ergibt hier keinen Wert über 0: sie ist erst ab " + rt::CStr(*Q) +
                                         " kW bestimmt.",
                                     "the formula of the minimum efficiency (MEPS) of the temperature range " +
                                         bereich + " gives no value above 0 here: it is defined from " +
                                         rt::CStr(*Q) + " kW on.") +
               kein_Nachweis;
    return Boxname(&plant::Anlage::t_nutz) + ": \"" + a.Typed(&plant::Anlage::t_nutz) + "\" °C: " +
           Deutsch_oder_Englisch("die Formel der Mindesteffizienz (MEPS) des Temperaturbereichs " + bereich +
                                     " ergibt hier bei keiner Kälteleistung einen Wert über 0.",
                                 "the formula of the minimum efficiency (MEPS) of the temperature range " + bereich +
                                     " gives no value above 0 here at any capacity.") +
           kein_Nachweis;
}

}  // namespace

std::optional<double> Mindesteffizienz(const CheckedPlant& a, const plant::Wahl& Tempbereich) {
    return Gerundet_ueber_0(Minimum_bei(a, Tempbereich, a.Q0.value()));
}

void MEPS_find(const CheckedPlant& a, const plant::Wahl& Tempbereich, SimulationResults& erg) {
    erg.Meps = {};
    if (!erg.Saisonwert_gueltig || erg.Eingabe_geaendert != 0) return;
    const std::optional<double> M = Mindesteffizienz(a, Tempbereich);
    if (!M) {
        rt::MsgBox(Keine_Mindesteffizienz(a, Tempbereich), rt::vbOKOnly + rt::vbExclamation);
        return;
    }

    const double Eff = rt::Round2(erg.Jahr.Saison_Wert);
    MepsDisplay& m = erg.Meps;
    m.gezeigt = true;
    m.erfuellt = Eff >= *M;
    m.MEPS_OK_Label = erg.Eff_Kennzahl + (m.erfuellt ? " > MEPS" : " < MEPS");
    const std::vector<std::string> urteil = Urteil_Zeilen(m.erfuellt);
    m.Label2 = urteil[0] + " " + urteil[1];
    if (urteil.size() > 2) m.Label2 += "\r\n" + urteil[2];
    Skala(*M, Eff, m);
}

}  // namespace simulation
