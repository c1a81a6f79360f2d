// The input form's calculations: the calculate, profile, print and back-calculation commands run the calculation
// start, the year simulation and the MEPS test on the form's plant with the form as their host, and show what
// they leave. The form remembers the inputs of the last calculation that ran to its end, so that the print, the
// results viewer and the verdict know whether the results shown belong to the inputs shown.
#include "form_hosts.h"
#include "location_handover.h"
#include "plant/field_table.h"
#include "projektdaten.h"
#include "protocol/forms/protocol_window.h"
#include "rules/co2_rules.h"
#include "simulation/back_calculation.h"
#include "simulation/calculation_start.h"
#include "simulation/input_check.h"
#include "simulation/meps_test.h"
#include "simulation/plant_settings.h"
#include "simulation/result_grid.h"

namespace inputform {

bool Projektdaten::Ergebnis_passt() const {
    return rechenstand_ && plant::Gleiche_Rechnung(*rechenstand_, Anlage_lesen()) && !Getippt_geaendert();
}

// A figure of the design point in the seasonal ratio's place is no verdict.
void Projektdaten::Ergebnis_ueberschrieben() {
    Rechnung.Saisonwert_gueltig = false;
    rechenstand_.reset();
    Urteil_zeigen();
}

// The word says whether a run reached its results in this call: it is 1 before, and only the end of a run
// clears it. A run whose hours partly failed has no seasonal ratio that a protocol could stand on. Inputs the
// calculation start refused, and a calculation (rechnung) that stopped before its results or whose hours could not
// all be computed, leave no results of an earlier run beside the inputs; a cancelled annual course leaves them as
// they were. True when it took them off.
bool Projektdaten::Nach_Rechnung(bool rechnung) {
    Standort_nachfuehren(Anlage);
    Anlage.JahresSim_OK = Rechnung.JahresSim_OK;
    Anlage.Abtau_Art = Rechnung.Abtau_Art;
    const bool durchgerechnet =
        Rechnung.Eingabe_geaendert == 0 && (Anlage.JahresSim_OK != 1 || Rechnung.Saisonwert_gueltig);
    const bool ueberschrieben = !durchgerechnet && Rechnung.Felder.Punkt.LeistZ.has_value();
    const bool abgebrochen = Rechnung.Jahresgang_bestaetigt == false;
    const bool gestoppt = Rechnung.Start_abgelehnt ||
                          (rechnung && !abgebrochen && (Rechnung.Eingabe_geaendert != 0 || Rechnung.Fehlstunden > 0));
    Felder_zeigen();
    if (gestoppt) {
        ClearPreviousResults();
        return true;
    }
    if (durchgerechnet)
        rechenstand_ = Anlage;
    else if (ueberschrieben)
        Ergebnis_ueberschrieben();
    Rechnung.Eingabe_geaendert = Ergebnis_passt() ? 0 : 1;
    Rechnung_zeigen();
    return false;
}

// The start of a command that calculates or shows what a calculation left: the values typed are taken. A list that
// refuses its typed text refuses the command, and like every refusal of the calculation start it takes the previous
// run's results off the form, whichever command it was: no figure, panel, protocol or chart of an earlier calculation
// stays at hand beside the values the other boxes took.
bool Projektdaten::Getipptes_zur_Rechnung() {
    if (TakeTypedValues()) return true;
    ClearPreviousResults();
    return false;
}

// The CO2 state follows Tc, and the plant goes to the calculation; the plant's settings as a calculation that
// reached its end left them come back into the plant, and the reference location with its results
// (Nach_Rechnung).
void Projektdaten::Rechnung_beginnt() {
    rules::FollowCondensingTemperature(Anlage);
    Anlage_zeigen();
}

// The calculation start checks the inputs (simulation::AdmitCalculation), as it does for every road to a figure.
void Projektdaten::Rech_start(std::int16_t modus) {
    if (!Getipptes_zur_Rechnung()) return;
    Rechnung_beginnt();
    FormSimulationHost host(*this);
    Rechnung.Eingabe_geaendert = 1;
    if (simulation::Rech_start(modus, Anlage_lesen(), Energie, Rechnung, host))
        simulation::Einstellungen_uebernehmen(Anlage, Rechnung.Einstellungen);
    Nach_Rechnung(modus == 1);
}

// The annual energy typed as the target stays when no capacity came of it, for another try.
void Projektdaten::Q0_aus_kWh() {
    std::string ziel = kWstunden.Text();
    const auto Ziel_behalten = [&] {
        Anlage.kWstunden.text = ziel;
        Anlage_zeigen();
    };
    if (!Getipptes_zur_Rechnung()) return Ziel_behalten();
    Rechnung_beginnt();
    ziel = Anlage.kWstunden.text;
    FormSimulationHost host(*this);
    Rechnung.Eingabe_geaendert = 1;
    if (simulation::Q0_Rueckrech(Anlage_lesen(), Energie, Rechnung, host))
        simulation::Einstellungen_uebernehmen(Anlage, Rechnung.Einstellungen);
    if (Nach_Rechnung(true)) Ziel_behalten();
}

// The suppress word is 1 while the print runs and comes back as it was. The protocol prints the results of a run
// that the calculation start let through, on its inputs; otherwise the calculation start checks the inputs.
void Projektdaten::Drucken() {
    if (!Getipptes_zur_Rechnung()) return;
    Rechnung_beginnt();
    const std::int16_t sperre = Anpass_Sperre;
    Anpass_Sperre = 1;
    Rechnung.Eingabe_geaendert = Ergebnis_passt() ? 0 : 1;
    const bool rechnet = Rechnung.Eingabe_geaendert == 1;
    FormSimulationHost host(*this);
    if (simulation::Drucken_oder_Rechnen(Anlage_lesen(), Energie, Rechnung, host))
        simulation::Einstellungen_uebernehmen(Anlage, Rechnung.Einstellungen);
    Nach_Rechnung(rechnet);
    Anpass_Sperre = sperre;
}

// The panel shows the grid of the last run as the run left it, whatever was calculated or changed since.
void Projektdaten::Erg_fuell() {
    if (!Getipptes_zur_Rechnung()) return;
    Rechnung.RechPN2_sichtbar = true;
    Rechnung_zeigen();
}

// The verdict is formed again only on the inputs of the last complete run; otherwise none is shown.
void Projektdaten::MEPS_find() {
    if (!Getipptes_zur_Rechnung()) return;
    if (Ergebnis_passt()) {
        Rechnung.Eingabe_geaendert = 0;
        if (const std::optional<simulation::CheckedPlant> geprueft = simulation::CheckPlant(Anlage_lesen()))
            simulation::MEPS_find(*geprueft, geprueft->Tempbereich, Rechnung);
        Standort_nachfuehren(Anlage);
    }
    Rechnung_zeigen();
}

void Projektdaten::Erg_start() { protocol::Erg_start(Eingaben_fuer_Protokoll()); }

}  // namespace inputform
