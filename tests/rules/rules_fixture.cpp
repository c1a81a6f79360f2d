/*
 * Builds the RulesTest fixture around the input form. The constructor resets the program state,
 * sets separators, currency, version, title and language, loads the texts and has the recorder
 * answer every box with No before the form loads. Plant then fills the fields by code with a
 * baseline plant. Boxes hands over the recorded prompts and empties the record, while Questions
 * only counts, so a test needing both must call Questions first.
 */
#include "rules_fixture.h"

#include "platform/runtime/msgbox.h"
#include "platform/runtime/state_reset.h"
#include "refrigerant/fluid.h"
#include "shell/language_loaders.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace rules_test {

using shell::texte;

RulesTest::RulesTest(const std::string& sprache) {
    rt::ResetProgramState();
    shell::prog.Trenn = " : ";
    shell::prog.CrLf = "\r\n";
    shell::kparam.Waehrung = "EUR";
    shell::kparam.Prog_Version = "10.01.1";
    rt::Prog_Titel = "Dovo Wendrasol";
    // The language is set before the texts are loaded, and the texts before form.Load fills its
    // lists from them.
    shell::kparam.Sprache = sprache;
    shell::Texte_beim_Start_laden();
    recorder.antwort = rt::vbNo;
    // The form's own load: its lists, the working state (none in the folder) and the rules that follow it.
    form.Load();
}

void RulesTest::Plant(const std::string& kaeltemittel) {
    const shell::Caption_Texte& t = texte;
    // The record takes the name found by Fluid_von, while the combo shows the text as passed.
    form.Anlage.KaelteM_Name = refrigerant::Fluid_von(kaeltemittel)->Name;
    form.KaelteM.SetText(kaeltemittel);
    form.Q0.SetText("20");
    form.Rechart_combo.SetText(t.Rechart3_Txt);
    form.AnwendBereich.SetText(t.Profil4_Txt);
    form.Tempbereich.SetText(t.Tempb_m6_Txt);
    form.Vfl_typ.SetText(form.Vfl_typ.List(0));
    form.VFlsize.SetText(t.Stufe3_2);
    form.vdsize.SetText(t.Stufe3_2);
    form.Leitungsdimension.SetText(" 3");
    form.verdichter_typ.SetText(t.VerdTyp1_Txt);
    form.Verdichterbauart.SetText(t.VerdBauart2_Txt);
    form.Anlagenart_Combo.SetText(form.Anlagenart_Combo.List(0));
    form.RGart.SetText(t.RGart2_Txt);
    form.Combo1.SetText(form.Combo1.List(0));
    form.WinterRGart.SetText("15 °C");
    form.EnergKost.SetText(".2");
    form.Spezco2emission.SetText(".5");
    // The pumps the brine types count.
    form.PumpCap.SetText("1.5");
    form.Dir_opt.SetValue(true);
    form.tambient.SetText("35");
    form.dtVerfl.SetText("10");
    form.Tc.SetText("45");
    form.DT_v_combo.SetText("8");
    form.t_nutz.SetText("2");
    form.t0.SetText("-6");
    form.Anlage.dT_Sole = 6;
    // Drops the boxes raised while the baseline was set up, so a test sees only those from its own
    // steps.
    recorder.boxen.clear();
}

std::vector<std::string> RulesTest::Boxes() {
    std::vector<std::string> texte_der_Boxen;
    for (const rt::MsgBoxRequest& box : recorder.boxen) texte_der_Boxen.push_back(box.prompt);
    recorder.boxen.clear();
    return texte_der_Boxen;
}

int RulesTest::Questions() const {
    int fragen = 0;
    for (const rt::MsgBoxRequest& box : recorder.boxen)
        if ((box.buttons & 7) == rt::vbYesNo) ++fragen;
    return fragen;
}

}  // namespace rules_test
