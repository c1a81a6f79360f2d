/*
 * Sets up and tears down each calculation test: it clears the program state, routes message boxes
 * into a list answered with their default buttons, starts the shell and reads its parameters.
 * Plants are built with the form's first items, and Run calls Kreis_Rech with the fixture's
 * settings, which each run carries over to the next. The destructor restores the earlier handler
 * and clears the state again.
 */
#include "calculation_fixture.h"

#include "checked_plant_for_tests.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/str.h"
#include "refrigerant/name_range.h"
#include "shell/language_texts.h"
#include "shell/settings.h"
#include "shell/startup.h"

using refrigerant::KM_Bereich;
using shell::Caption_Texte;
using shell::texte;

plant::Wahl Choice(plant::Liste liste, const std::string& text) { return plant::Wahl_des_Textes(liste, text, texte); }

CalculationTest::CalculationTest() {
    rt::ResetProgramState();
    // Answering with the default button means no box waits for input; the handler replaced here is
    // kept so the destructor can restore it.
    previous_handler = rt::SetMsgBoxHandler([this](const rt::MsgBoxRequest& box) {
        messages.push_back(box.prompt);
        return rt::DefaultAnswer(box.buttons);
    });
    shell::Programm_Start();
    shell::kparam_lesen();
}

CalculationTest::~CalculationTest() {
    rt::SetMsgBoxHandler(previous_handler);
    rt::ResetProgramState();
}

plant::Anlage CalculationTest::Plant(const std::string& refrigerant, double t0, double tc, double Q0) {
    using plant::Wahl;
    Refrigerant(refrigerant);
    // Every plant starts subcritical; only Transcritical switches it back on.
    einstellungen.CO2_Transkrit = 0;
    plant::Anlage form;
    form.KaelteM = refrigerant;
    form.Q0.text = rt::CStr(Q0);
    form.t0.text = rt::CStr(t0);
    form.Tc.text = rt::CStr(tc);
    form.Combo1 = Wahl::Eintrag(plant::Expansion::Verdampf1);
    form.Anlagenart_Combo = Wahl::Eintrag(plant::Anlagenart::Standard);
    form.Verdichterbauart = Wahl::Eintrag(plant::Verdichterbauart::VerdBauart2);
    form.verdichter_typ = Wahl::Eintrag(plant::Verdichtertyp::VerdTyp1);
    form.Rechart_combo = Wahl::Eintrag(plant::Anlagentyp::Rechart3);
    form.RGart = Wahl::Eintrag(plant::Regelung::RGart2);
    form.WinterRGart = Wahl::Getippt(" 20 °C");
    form.AnwendBereich = Wahl::Eintrag(plant::Anwendung::Profil4);
    form.dtVerfl.text = "10";
    return form;
}

void CalculationTest::Refrigerant(const std::string& name) { einstellungen.KaelteM_Name = KM_Bereich(name).Name; }

void CalculationTest::Transcritical(double pGasK) {
    einstellungen.CO2_Transkrit = 1;
    einstellungen.pGasK_bar = pGasK;
}

bool CalculationTest::Run(std::int16_t modus, const plant::Anlage& form, simulation::Punktvorgabe vorgabe) {
    // Field texts start empty on each run, while the figures in punkt.Werte carry over from the
    // last one.
    results = {};
    vorgabe.Winter = winter_ja;
    vorgabe.dtV_K = dtV_K;
    // Only mode 5 takes the annual figures from the fixture.
    if (modus == 5) vorgabe.Jahr = jahr;
    const simulation::CheckedPlant geprueft = Geprueft(form);
    simulation::RunRecord lauf = simulation::Lauf_der_Anlage(geprueft);
    lauf.Einstellungen = einstellungen;
    const bool berechnet = simulation::Kreis_Rech(modus, vorgabe, geprueft, lauf, energie, kreis, punkt, host);
    // The settings the run leaves become the fixture's, so the next Run starts from them.
    einstellungen = punkt.Einstellungen;
    return berechnet;
}
