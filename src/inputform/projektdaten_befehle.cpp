// The input form's commands: the picture buttons and their caption labels, the menus and the keys that start the
// calculation, the protocol, the diagram, the results viewer, the help and the printer set-up, and the small
// reactions of the results panel.
#include <string>

#include "dialogs/forms/design_defaults_form.h"
#include "dialogs/forms/heat_recovery_form.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "projektdaten.h"
#include "platform/ui/keys.h"
#include "protocol/forms/print_settings_form.h"
#include "results/forms/results_window.h"
#include "rules/co2_rules.h"
#include "shell/fixed_texts.h"
#include "shell/forms/help_box.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "simulation/box_names.h"

namespace inputform {

using shell::prog;

void Projektdaten::Befehle_binden() {
    Rechbutt.Click = Rechbutt_l.Click = rech_b.Click = [this] { Rech_start(1); };
    Printbutt.Click = Printbutt_l.Click = mPributt.Click = [this] { Drucken(); };
    Profilbutt.Click = Profilbutt_l.Click = Picture9.Click = [this] { Rech_start(0); };
    Label30.MouseUp = [this](int, int, double, double) { Rech_start(0); };
    Command3D4.Click = Command3D4_l.Click = logphDia.Click = [this] { LogPh_zeig(); };
    // The viewer's buttons in the side column and on the results panel count as a window shown from the form.
    DiaG.Click = DiaG_l.Click = Command3D7.Click = [this] {
        if (Ergebnisse_anzeigen()) prog.Sub_Form_shown = 1;
    };
    Command3D1.Click = [this] { Ergebnisse_anzeigen(); };
    Command3D6.Click = [this] { Erg_fuell(); };
    Picture3.Click = [this] { MEPS_find(); };
    Picture7.Click = [this] {
        Rechnung.RechPN2_sichtbar = false;
        RechPN2.SetVisible(false);
    };
    Label45.Click = [this] {
        Label45.SetToolTipText("Seasonal Energy Performance Ratio/Seasonal Energy Efficiency Ratio");
    };
    kWstunden.KeyPress = [this](int& KeyAscii) { kWstunden_KeyPress(KeyAscii); };
    Leistbutt.Click = [this] {
        if (Getipptes_zur_Rechnung()) Kreis_Rech(1);
    };
    Command3D3.Click = Command3D3_l.Click = [this] { Hilfe_zeigen(); };
    Printsetup.Click = [this] { printCMsetup(); };

    // The openers of the heat-recovery and design-defaults dialogs stand on parts of the form that are never shown.
    DtailsWRG.Click = [this] {
        if (const auto heizung = dialogs::WRG_zeigen(Eingaben_fuer_WRG())) WRG_uebernehmen(*heizung);
    };
    Unterkbutt.Click = Unterkbutt_l.Click = [this] { dialogs::Vorgaben_zeigen(*this, Anlage.KaelteM_Name); };
}

void Projektdaten::LogPh_zeig() {
    if (!Getipptes_zur_Rechnung()) return;
    const std::optional<simulation::CheckedPlant> geprueft = Befehl_pruefen();
    if (!geprueft) return;
    rules::FollowCondensingTemperature(Anlage);
    Anlage_zeigen();
    diagram::LogPh_zeig(Eingaben_fuer_Diagramm(*geprueft), *this);
    Anlage_zeigen();
}

bool Projektdaten::Ergebnisse_anzeigen() {
    if (!Getipptes_zur_Rechnung() || !Ergebnis_passt() || Anlage.JahresSim_OK != 1) return false;
    results::SUN_zeigen(Eingaben_fuer_Ergebnisse());
    return true;
}

// Enter backs the capacity out of an annual energy above 0; of any other it says why nothing is backed out.
void Projektdaten::kWstunden_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    if (rt::NumberOf(kWstunden.Text()) > 0) {
        Q0_aus_kWh();
        return;
    }
    const std::string name = shell::Satzanfang(simulation::Boxname(Anlage, &plant::Anlage::kWstunden));
    const std::string zitat = name + ": \"" + kWstunden.Text() + "\": ";
    const std::string Q0 = simulation::Boxname(Anlage, &plant::Anlage::Q0);
    rt::MsgBox(shell::Deutsch_oder_Englisch(
                   zitat + "aus einem Jahresenergiebedarf von 0 kWh/a wird keine Kälteleistung zurückgerechnet. "
                           "Bitte tragen Sie den Jahresenergiebedarf über 0 kWh/a ein, aus dem die " + Q0 +
                           " zurückgerechnet werden soll, und drücken Sie Enter.",
                   zitat + "no refrigerating capacity is backed out of an annual energy demand of 0 kWh/a. Please "
                           "type the annual energy demand above 0 kWh/a that the " + Q0 + " is to be backed out "
                           "of, and press Enter."),
               rt::vbOKOnly + rt::vbInformation);
}

// The suppress word is 1 while the help window is open and comes back as it was.
void Projektdaten::Hilfe_zeigen() {
    const std::int16_t sperre = Anpass_Sperre;
    Anpass_Sperre = 1;
    shell::Hilfebox_zeigen(shell::Hilfetext::zweiter);
    Anpass_Sperre = sperre;
}

std::int16_t Projektdaten::printCMsetup() { return protocol::Drucker_einrichten(CMDialog1); }

}  // namespace inputform
