#include "heating_page.h"

#include "dialogs/heat_recovery_file.h"
#include "shell/language_texts.h"
#include "simulation/reference_data.h"

namespace inputform {

using dialogs::SPEZBK_Felder;

namespace {

SPEZBK_Felder PageFields(const Projektdaten& f) {
    SPEZBK_Felder s;
    s.tWasser = f.tWasser.Text();
    s.dt_WTenth = f.dt_WTenth.Text();
    s.DT_verfl = f.DT_verfl.Text();
    s.WirkGK = f.WirkGK.Text();
    s.Verlust = f.Verlust.Text();
    s.Preis = {f.Text11.Text(), f.Text12.Text(), f.Text13.Text(), f.Text14.Text()};
    s.Brennstoff = f.Combo3_1.Text();
    s.Kesseltyp = f.Combo1_1.Text();
    s.Bereitschaft = f.Combo2_1.Text();
    return s;
}

}  // namespace

void SPEZBK_lesen(Projektdaten& f) {
    // The defaults' fuel texts come from the language's lists: none is written through a list not as shipped.
    if (!simulation::Listen_Meldung()) dialogs::SPEZBK_Default(shell::texte);
    const SPEZBK_Felder s = dialogs::SPEZBK_Felder_lesen();
    f.tWasser.SetText(s.tWasser);
    f.dt_WTenth.SetText(s.dt_WTenth);
    f.DT_verfl.SetText(s.DT_verfl);
    f.WirkGK.SetText(s.WirkGK);
    f.Verlust.SetText(s.Verlust);
    ui::TextBox* preise[] = {&f.Text11, &f.Text12, &f.Text13, &f.Text14};
    for (std::size_t i = 0; i < s.Preis.size(); ++i) preise[i]->SetText(s.Preis[i]);
    f.Combo3_1.SetText(s.Brennstoff);
    f.Combo1_1.SetText(s.Kesseltyp);
    f.Combo2_1.SetText(s.Bereitschaft);
}

void SPEZBK_schreib(Projektdaten& f) {
    // The page never replaces a value of the file by an empty text.
    dialogs::SPEZBK_Default(shell::texte);
    SPEZBK_Felder s = PageFields(f);
    dialogs::FillEmptyItems(s, dialogs::SPEZBK_Felder_lesen());
    dialogs::SPEZBK_Felder_schreiben(s, shell::texte, f.Anlage_lesen().Pel_freeCool.text);
}

}  // namespace inputform
