#include "diagram_opening.h"

#include "diagram/chart_table.h"
#include "diagram/diagram_state.h"
#include "logph_window.h"
#include "plant/plant_lists.h"
#include "platform/ui/form.h"
#include "refrigerant/fluid.h"
#include "refrigerant/name_range.h"
#include "refrigerant/permitted.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/text_handover.h"
#include "simulation/reference_data.h"
#include "simulation/transcritical_co2.h"

namespace diagram {

using refrigerant::KM_Bereich;
using refrigerant::KM_erlaubt;
using simulation::Stofftabelle_fehlt_melden;
using shell::prog;

namespace {

// The plant kind's stage text and stage count; a kind typed that is none of the three entries keeps both.
void Stufen(const plant::Wahl& art) {
    using enum plant::Anlagenart;
    if (art == Standard) {
        dia.Dia_Stufentext = "Komp";
    } else if (art == Einstufig) {
        dia.Dia_Stufentext = "2stage";
        dia.Stufen_Anz = 1;
    } else if (art == Zweistufig) {
        dia.Dia_Stufentext = "2stage";
        dia.Stufen_Anz = 2;
    }
}

}  // namespace

void LogPh_zeig(const DiagrammEingaben& e, shell::Eingabeform& form) {
    form.Mauszeiger(ui::vbHourglass);
    refrigerant::Kreislauf kreis;
    dia.Verd_Typ = e.Combo1;
    if (e.Check3D1) kreis.WT_SLFL_flag = 1;
    Stufen(e.Anlagenart_Combo);
    dia.LogPh_Modus = 2;
    kreis.Kreis_Zustand.t0_K = e.t0 + 273.15;
    kreis.Kreis_Zustand.tc_K = e.Tc + 273.15;
    if (e.ECO_OPT) kreis.ECO_flag = 1;
    if (KM_erlaubt(e.KaelteM_Name, shell::KM_Sprachtexte_jetzt()) == 1) {
        form.KaelteM_zeigen(e.KaelteM_Name);
        form.Mauszeiger(ui::vbDefault);
        return;
    }
    form.energk_schreib();
    // A plant without winter control has no winter pass but the one its year found.
    const std::optional<double> tc_Winter =
        e.Winterregelung ? (e.Winter_des_Jahres ? e.Winter_des_Jahres : e.WinterRGart) : std::nullopt;
    if (e.CO2_Transkrit == 1 && e.P_gasK) kreis.Satt_t0.pc = simulation::GasCoolerPressure(*e.P_gasK);
    form.Kreis_Rech(kreis);
    const std::shared_ptr<const refrigerant::Fluid> fluid = refrigerant::Fluid_von(KM_Bereich(e.KaelteM_Name).Name);
    // Without its table the chart would be an empty frame: the refrigerant routines' message says what is
    // missing instead.
    if (Dia_Zeilen_lesen(*fluid).size() < 2) {
        Stofftabelle_fehlt_melden(fluid->Name, fluid->Tabelle_gesucht(), kreis.Tabelle_gemeldet);
        form.Mauszeiger(ui::vbDefault);
        return;
    }
    logp_H& fenster = *logp_HForm();
    fenster.Auslegung_setzen(fluid, kreis, tc_Winter, e.Winter_des_Jahres.has_value());
    fenster.Kopf = e.Kopf;
    fenster.Show(ui::vbModal);
    prog.Sub_Form_shown = 1;
    form.Mauszeiger(ui::vbDefault);
}

}  // namespace diagram
