#include "calculation_fixture.h"

#include "platform/runtime/state_reset.h"
#include "platform/runtime/str.h"
#include "refrigerant/name_range.h"
#include "refrigerant/refrigerant_state.h"
#include "shell/language_texts.h"
#include "shell/settings.h"
#include "shell/startup.h"

using refrigerant::KM_Bereich;
using shell::Caption_Texte;
using shell::texte;

CalculationTest::CalculationTest() {
    rt::ResetProgramState();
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

simulation::PlantInputs CalculationTest::Plant(const std::string& refrigerant, double t0, double tc, double Q0) {
    const Caption_Texte& t = texte;
    Refrigerant(refrigerant);
    einstellungen.CO2_Transkrit = 0;
    simulation::PlantInputs form;
    form.KaelteM = refrigerant;
    form.Q0 = rt::CStr(Q0);
    form.t0 = rt::CStr(t0);
    form.Tc = rt::CStr(tc);
    form.Combo1 = t.Verdampf1_Txt;
    form.Anlagenart_Combo = t.Anlagenart1_Cap + " - " + t.Standard_Cap;
    form.Verdichterbauart = t.VerdBauart2_Txt;
    form.verdichter_typ = t.VerdTyp1_Txt;
    form.Rechart_combo = t.Rechart3_Txt;
    form.RGart = t.RGart2_Txt;
    form.WinterRGart = " 20 °C";
    form.AnwendBereich = t.Profil4_Txt;
    form.dtVerfl_Wert = 10;
    return form;
}

void CalculationTest::Refrigerant(const std::string& name) { einstellungen.KaelteM_Name = KM_Bereich(name).Name; }

void CalculationTest::Transcritical(double pGasK) {
    einstellungen.CO2_Transkrit = 1;
    einstellungen.pGasK_bar = pGasK;
}

bool CalculationTest::Run(std::int16_t modus, const simulation::PlantInputs& form, simulation::Punktvorgabe vorgabe) {
    results = {};
    vorgabe.Winter = winter_ja;
    if (modus == 5) vorgabe.Jahr = jahr;
    simulation::PlantInputs anlage = form;
    anlage.Einstellungen = einstellungen;
    const bool berechnet = simulation::Kreis_Rech(modus, vorgabe, anlage, energie, kreis, punkt, host);
    einstellungen = punkt.Einstellungen;
    return berechnet;
}
