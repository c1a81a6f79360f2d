#include "calculation_start.h"

#include "climate/climate_state.h"
#include "cycle_calculation.h"
#include "field_updates.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/text_functions.h"
#include "shell/language_texts.h"
#include "year_inputs.h"
#include "year_simulation.h"

namespace simulation {

using climate::klima;
using rt::Trim;
using shell::texte;

bool Rech_start_Schritte(std::int16_t modus, PlantInputs& form, Energiedaten& energie, SimulationResults& erg,
                         SimulationHost& host, refrigerant::Kreislauf& kreis) {
    bool gerechnet = false;
    Punktergebnis punkt;
    punkt.Werte = erg.Punkt;
    const bool berechnet = Kreis_Rech(0, {}, form, energie, kreis, punkt, host);
    form.Einstellungen = punkt.Einstellungen;
    erg.Punkt = punkt.Werte;
    if (punkt.Werte.pc_min) erg.pc_min = *punkt.Werte.pc_min;
    if (berechnet) {
        Uebernehmen(punkt.Felder, erg.Felder.Punkt);
        if (Winter_Temperatur(form.WinterRGart) + 1 < punkt.Werte.tcWinter_min.value_or(0)) {
            rt::MsgBox("Verdichter ausserhalb der Einsatzgrenzen oder Druckdifferenz zu gering!\r\n"
                       "Angegebene Temperatur Verflüssigung Winterregelung zu niedrig!",
                       rt::vbOKOnly + rt::vbCritical);
        } else {
            host.ShowHourglass(true);
            klima.AnwendBer_Txt = form.AnwendBereich;
            const bool bestaetigt = host.JahresGang_zeigen(modus);
            erg.JG_gezeigt = 1;
            erg.Jahresgang_bestaetigt = bestaetigt;
            if (modus == 1 && bestaetigt) {
                erg.Felder.Label30 = " " + klima.City_Name + "/" + klima.Country_Name + " ";
                const std::string art = Trim(form.Rechart_combo);
                if (art == texte.Rechart1_Txt || art == texte.Rechart2_Txt) {
                    form.Indirekt_Anlage = 1;
                    erg.Felder.Indirekt_Anlage = 1;
                }
                form.AnwendBereich = klima.AnwendBer_Txt;
                erg.Felder.VScroll1_oben = true;
                gerechnet = Jahres_Sim(form, energie, erg, host, kreis);
            }
            form.AnwendBereich = klima.AnwendBer_Txt;
            erg.Felder.AnwendBereich = klima.AnwendBer_Txt;
        }
    }
    host.ShowHourglass(false);
    return gerechnet;
}

bool Rech_start(std::int16_t modus, const PlantInputs& form, Energiedaten& energie, SimulationResults& erg,
                SimulationHost& host) {
    if (erg.laeuft) return false;
    erg.laeuft = true;
    erg.Felder = {};
    erg.Jahresgang_bestaetigt.reset();
    PlantInputs lauf = form;
    refrigerant::Kreislauf kreis;
    Rech_start_Schritte(modus, lauf, energie, erg, host, kreis);
    erg.Einstellungen = lauf.Einstellungen;
    erg.laeuft = false;
    return true;
}

bool Drucken_oder_Rechnen(const PlantInputs& form, Energiedaten& energie, SimulationResults& erg,
                          SimulationHost& host) {
    if (erg.laeuft) return false;
    if (erg.Eingabe_geaendert != 0) return Rech_start(1, form, energie, erg, host);
    host.Erg_start();
    return false;
}

float Rech_prog_bar_Breite(std::int16_t prog, double rahmen) {
    return static_cast<float>(prog) * static_cast<float>(rahmen) / 12.0F;
}

}  // namespace simulation
