/*
 * Connects the year simulation's host calls to the input form. The annual-course dialog exchanges
 * its choices through the climate state, and each run locks and unlocks the form's commands around
 * the progress panel. Waiting and event handling pass to the platform services.
 */
#include "form_hosts.h"

#include "climate/climate_state.h"
#include "climate/forms/annual_course_dialog.h"
#include "platform/system/window_services.h"
#include "platform/ui/application.h"
#include "shell/program_state.h"
#include "simulation/calculation_start.h"

namespace inputform {

simulation::Jahresgang_Antwort FormSimulationHost::JahresGang_zeigen(std::int16_t modus,
                                                                   const simulation::Jahresgang_Wahl& vorschlag) {
    climate::KlimaZustand& klima = climate::klima;
    // The proposal is written into the climate state before the dialog opens, and the answer is
    // read back from the same fields afterwards.
    klima.AnwendBer_Txt = vorschlag.Anwendung;
    klima.City_Name = vorschlag.Ort;
    klima.Country_Name = vorschlag.Land;
    bool nicht_gespeichert = false;
    const bool bestaetigt = climate::JahresGang_zeigen(modus, &nicht_gespeichert);
    // This is set whether or not the dialog was confirmed.
    shell::prog.Sub_Form_shown = 1;
    return {bestaetigt, {klima.AnwendBer_Txt, klima.City_Name, klima.Country_Name}, nicht_gespeichert};
}

void FormSimulationHost::Lauf(bool beginnt) {
    // The same flag locks the commands and shows the panel at the start of a run, then unlocks and
    // hides them at its end.
    f_.Befehle_sperren(beginnt);
    f_.RechKern_BackPN.SetVisible(beginnt);
    if (beginnt) {
        f_.RechPN2.SetVisible(false);
        f_.RechKern_BackPN.ZOrder(0);
        // An empty bar at the start, so that the bar never shows the last run's width.
        f_.Shape2.SetWidth(0);
    }
}

void FormSimulationHost::Rech_prog_bar(std::int16_t prog) {
    // The bar's width is scaled to the width of Picture6, the picture that holds it.
    f_.Shape2.SetWidth(simulation::Rech_prog_bar_Breite(prog, f_.Picture6.Width()));
}

void FormSimulationHost::Stunde_zeigen(const simulation::HourDisplay& stunde) {
    f_.Label64.SetCaption(stunde.Label64);
    f_.Tc.SetText(stunde.Tc);
    f_.LeistZ.SetCaption(stunde.LeistZ);
}

void FormSimulationHost::Warte_ms(int ms) { sys::Warte_ms(ms); }

void FormSimulationHost::DoEvents() { ui::DoEvents(ui::UserInput::Hold); }

}  // namespace inputform
