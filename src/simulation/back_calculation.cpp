#include "back_calculation.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/msgbox.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "refrigerant/guarded_math.h"
#include "shell/fixed_texts.h"
#include "calculation_start.h"
#include "result_grid.h"
#include "seasonal_method.h"
#include "year_simulation.h"

namespace simulation {

using refrigerant::Teile;

namespace {

// The capacity at which the plant needs the target W, from the energies of the run at 100 kW: the fans and
// pumps are taken as they are, compressors and defrosting scale with the capacity. Cut to 0.01 kW.
std::optional<double> Kaelteleistung(double W, const Jahreswerte& j) {
    const double D1 = W - (j.kWh_Verfl + j.kWh_VerDa + j.kWh_Pumpe);
    double D2 = 0, Q = 0;
    if (!Teile(j.kWh_Abtau * D1, j.kWh_Verd, D2)) return std::nullopt;
    if (!Teile(100 * (D1 - D2), j.kWh_Verd, Q)) return std::nullopt;
    return rt::Int(100 * Q) / 100;
}

// No capacity: the form's fields stay as they were, and the figures of the run at 100 kW are not shown as
// the plant's.
void Ergebnis_passt_nicht(SimulationResults& erg) {
    erg.Felder = {};
    erg.RechPN2_sichtbar = false;
    erg.Eingabe_geaendert = 1;
    erg.Saisonwert_gueltig = false;
    erg.Meps = {};
}

// A year of the back-calculation, through the gate of the calculation start: the plant as the gate admitted it,
// when the year reached its results. While no annual course was confirmed for the plant's application range and
// location, the year goes through the whole calculation start, which asks for the course before it runs the year.
std::optional<CheckedPlant> Jahr(plant::Anlage& lauf, Energiedaten& energie, SimulationResults& erg,
                                 SimulationHost& host, refrigerant::Kreislauf& kreis) {
    const bool ohne_Jahresgang =
        Methode_der_Anlagenart(lauf.Rechart_combo).JahresSim_OK != 1 || Jahresgang_gilt(lauf, erg);
    std::optional<AdmittedRun> zugelassen = AdmitCalculation(lauf, energie, erg, host, kreis);
    bool gerechnet = false;
    if (!zugelassen) {
        if (!ohne_Jahresgang) host.ShowHourglass(false);
    } else if (ohne_Jahresgang) {
        gerechnet = Jahres_Sim(zugelassen->Anlage, zugelassen->Lauf, energie, erg, host, kreis);
        TakeBackFromYear(lauf, zugelassen->Lauf);
    } else {
        gerechnet = AnnualCourseAndYear(1, lauf, zugelassen->Anlage, zugelassen->Lauf, energie, erg, host, kreis);
    }
    if (!gerechnet) return std::nullopt;
    return std::move(zugelassen->Anlage);
}

}  // namespace

bool Q0_Rueckrech(const plant::Anlage& a, Energiedaten& energie, SimulationResults& erg, SimulationHost& host) {
    if (!Lauf_beginnen(erg)) return false;
    plant::Anlage lauf = a;
    lauf.Q0.text = "100";
    refrigerant::Kreislauf kreis;
    if (const std::optional<CheckedPlant> bei_100_kW = Jahr(lauf, energie, erg, host, kreis)) {
        // The target as the gate admitted it; one left open is none.
        const double W = bei_100_kW->kWstunden.value_or(0);
        const std::optional<double> Q = Kaelteleistung(W, erg.Jahr);
        if (erg.JahresSim_OK != 1) {
            rt::MsgBox(shell::Deutsch_oder_Englisch(
                           "Die Rückrechnung braucht eine Jahressimulation; die Methode " + erg.Eff_Kennzahl +
                               " rechnet nur den Auslegungspunkt.",
                           "The back-calculation needs a year's simulation; the method " + erg.Eff_Kennzahl +
                               " calculates the design point only."),
                       rt::vbOKOnly + rt::vbExclamation);
            Ergebnis_passt_nicht(erg);
        } else if (!Q || *Q <= 0) {
            const std::string nebenbei =
                rt::CStr(rt::Int(erg.Jahr.kWh_Verfl + erg.Jahr.kWh_VerDa + erg.Jahr.kWh_Pumpe)) + " kWh/a.";
            rt::MsgBox(shell::Deutsch_oder_Englisch(
                           "Aus " + rt::CStr(W) + " kWh/a lässt sich keine Kälteleistung über 0 kW zurückrechnen: "
                                                  "Lüfter und Pumpen der Anlage brauchen schon " + nebenbei,
                           "No refrigerating capacity above 0 kW can be backed out of " + rt::CStr(W) +
                               " kWh/a: the plant's fans and pumps need " + nebenbei),
                       rt::vbOKOnly + rt::vbExclamation);
            Ergebnis_passt_nicht(erg);
        } else {
            lauf.Q0.text = rt::CStr(*Q);
            erg.Felder.Q0 = lauf.Q0.text;
            if (const std::optional<CheckedPlant> bei_Q = Jahr(lauf, energie, erg, host, kreis)) {
                const std::string ziel = rt::Str(W);
                erg.Felder.Punkt.kWstunden = ziel;
                Rueckrechnung_fuellen(*bei_Q, W, ziel, erg);
            }
        }
    }
    erg.Einstellungen = Einstellungen_der_Anlage(lauf);
    erg.laeuft = false;
    return true;
}

}  // namespace simulation
