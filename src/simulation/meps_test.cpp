#include "meps_test.h"

#include <string>

#include "condenser_kind.h"
#include "plant/plant_lists.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/guarded_math.h"

namespace simulation {

using refrigerant::Potenz;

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

double Verfluessigerfaktor(const plant::Anlage& a) {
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

std::string Zahl_ohne_Blank(double x) { return rt::LTrim(rt::Str(x)); }

// The ticks: below twice the minimum 2 M, 1.5 M, M and M / 2, from there 3 M, 2 M, M and M / 2, each cut to the
// hundredth but M, which is.
void Skala(double M, double Eff, MepsDisplay& m) {
    const double H = 100 * M;
    const bool kurz = Eff < 2 * M;
    m.Ticks = {Zahl_ohne_Blank(rt::Int((kurz ? 2 : 3) * H) / 100), Zahl_ohne_Blank(rt::Int((kurz ? 1.5 : 2) * H) / 100),
               Zahl_ohne_Blank(M), Zahl_ohne_Blank(rt::Int(H / 2) / 100)};
    m.MEPS_Wert = M;
    m.Eff_Wert = Eff;
    m.act_meps = Zahl_ohne_Blank(Eff);
}

}  // namespace

std::optional<double> Mindesteffizienz(const plant::Anlage& a) {
    const double Q0 = a.Q0.Zahl();
    if (!(Q0 > 0)) return std::nullopt;
    const Klasse k = Temperaturklasse(a.Tempbereich);
    double potenz = 0;
    if (!Potenz(k.Q_ref / Q0, k.c, potenz)) return std::nullopt;
    double M = k.a - potenz;
    if (a.LueftcapVerDa.Zahl() <= 0) M = 1.1 * M;
    if (a.Indir_opt) M = 0.9 * M;
    M = Verfluessigerfaktor(a) * M;
    M = M * (1 + k.k * (a.t_nutz.Zahl() - k.t_ref));
    return rt::Round2(M);
}

void MEPS_find(const plant::Anlage& a, SimulationResults& erg) {
    erg.Meps = {};
    const std::optional<double> M = Mindesteffizienz(a);
    if (!M || !erg.Saisonwert_gueltig || erg.Eingabe_geaendert != 0) return;

    const double Eff = rt::Round2(erg.Jahr.Saison_Wert);
    MepsDisplay& m = erg.Meps;
    m.gezeigt = true;
    const std::string satz = "Mindestanforderungen hinsichtlich der Energieeffizienz nach der Kälte-Klima-Richtlinie.";
    m.erfuellt = Eff >= *M;
    if (!m.erfuellt) {
        m.MEPS_OK_Label = erg.Eff_Kennzahl + " < MEPS";
        m.Label2 = "Die gewählte Anlagenauslegung erfüllt nicht die " + satz + "\r\n" +
                   "Bitte passen Sie die Anlagenkonfiguration an.";
    } else {
        m.MEPS_OK_Label = erg.Eff_Kennzahl + " > MEPS";
        m.Label2 = "Die gewählte Anlagenauslegung erfüllt die " + satz;
    }
    Skala(*M, Eff, m);
}

}  // namespace simulation
