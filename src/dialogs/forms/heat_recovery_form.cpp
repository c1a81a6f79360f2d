#include "heat_recovery_form.h"

#include <array>

#include "shell/forms/data_picture.h"
#include "dialog_controls.h"
#include "dialogs/heat_recovery_file.h"
#include "dialogs/heat_recovery_tables.h"
#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "platform/files/file_messages.h"
#include "shell/language_texts.h"
#include "shell/settings.h"

namespace dialogs {

using shell::Caption_Texte;
using shell::Datenbild;
using shell::Design_Schriftgroesse;
using shell::kparam;
using shell::texte;

namespace {

// A caption label with its field and unit label on the row below it.
void Zeile(ui::Label& caption, double left, double top, double width, ui::TextBox& feld, double feldBreite,
           ui::Label& einheit, double einheitLeft, double einheitTop) {
    caption.Move(left, top, width, 255);
    caption.SetBackStyle(ui::vbTransparent);
    feld.Move(left, top + 240, feldBreite, 315);
    einheit.Move(einheitLeft, einheitTop, 1215, 255);
    einheit.SetBackStyle(ui::vbTransparent);
}

// The first item of the language's file "Solebez.": the word for the cold water; "" when it is missing.
std::string Kaltwasser_Wort() {
    const int nr = files::FreeFile();
    files::Open_Input_Data("Solebez." + kparam.Sprache, nr);
    std::string wort;
    files::Input(nr, wort);
    files::Close(nr);
    return wort;
}

}  // namespace

ui::FormSlot<WRG>& WRGForm() {
    static ui::FormSlot<WRG> slot;
    return slot;
}

std::optional<WRG_Eingaben> WRG_zeigen(const WRG_Eingaben& eingaben) {
    WRG& fenster = WRGForm().Get();
    fenster.Qheiz.SetText(eingaben.Q_heat);
    fenster.T_vorl.SetText(eingaben.T_heat);
    fenster.Show(ui::vbModal);
    return fenster.Gespeichert();
}

WRG::WRG() : ui::Form("WRG") {
    SetTitleButtons(false, false);
    SetBackColor(ui::kDialogGrey);
    SetFont({"MS Sans Serif", 8.25, true});
    Move(0, 0, 10575, 8235);

    Ueberschrift(Label1_1, 120, 180, 4995);
    Zeile(Label2_1, 180, 1080, 4215, tWasser, 675, Label14_1, 900, 1380);
    Zeile(Label3_1, 240, 2400, 4215, dt_WTenth, 675, Label15_1, 960, 2700);
    tWasser.SetAlignment(ui::vbRightJustify);
    dt_WTenth.SetAlignment(ui::vbRightJustify);
    Ueberschrift(label4_1, 120, 3480, 4935);
    Zeile(Label16_1, 180, 4260, 3855, Qheiz, 735, Label17_1, 960, 4560);
    Zeile(Label18_1, 180, 5040, 3975, T_vorl, 735, Label20_1, 960, 5400);
    Zeile(Label19_1, 180, 5820, 3975, DT_verfl, 675, Label21_1, 960, 6120);

    Ueberschrift(Label1, 5220, 180, 4635);
    Label24_1.Move(5580, 780, 3615, 255);
    Combo3_1.Move(5580, 1020, 2235, 315);
    Zeile(Label22_1, 5580, 1560, 3195, WirkGK, 615, Label25_1, 8100, 1860);
    Zeile(Label23_1, 5580, 2520, 3075, Verlust, 615, Label26_1, 8100, 2820);
    // The efficiency and loss fields stand right of their lists.
    Combo1_1.Move(5580, 1800, 1575, 315);
    WirkGK.SetLeft(7440);
    Combo2_1.Move(5580, 2760, 1575, 315);
    Verlust.SetLeft(7440);
    for (ui::Label* l : {&Label24_1, &Label25_1, &Label26_1}) l->SetBackStyle(ui::vbTransparent);

    Ueberschrift(Label5_1, 5460, 3480, 4995);
    const std::array<ui::Label*, 4> namen = {&Label6_1, &Label7_1, &Label8_1, &Label9_1};
    const std::array<ui::TextBox*, 4> preise = {&Text11, &Text12, &Text13, &Text14};
    const std::array<ui::Label*, 4> einheiten = {&Label10_1, &Label11_1, &Label12_1, &Label13_1};
    const std::array<double, 4> oben = {4320, 4920, 5460, 6000};
    for (std::size_t i = 0; i < namen.size(); ++i) {
        Zeile(*namen[i], 5580, oben[i], 2955, *preise[i], 675, *einheiten[i], 9300, oben[i]);
        preise[i]->Move(8580, oben[i] - 60);
    }

    SSPanel1.Move(0, 7200, 10575, 1035);
    ui::ArrangePictureButton(OKbutt, OKbutt_l, 1380, 300, 2355);
    ui::ArrangePictureButton(WRGspeich, WRGspeich_l, 4380, 300, 2355);
    ui::ArrangePictureButton(abbutt, abbutt_l, 7440, 300, 2355);
    OKbutt_l.SetFont({"MS Sans Serif", 9.75, true});

    // The efficiency and the loss follow the three lists, whether a text is typed or picked.
    for (ui::ComboBox* liste : {&Combo1_1, &Combo2_1, &Combo3_1})
        liste->Change = liste->Click = [this] { Verlust_setz(); };
    const auto speichern = [this](int, int, double, double) { Speichern(); };
    OKbutt.MouseUp = OKbutt_l.MouseUp = WRGspeich.MouseUp = WRGspeich_l.MouseUp = speichern;
    abbutt.MouseUp = abbutt_l.MouseUp = [this](int, int, double, double) { Unload(); };
}

void WRG::Form_Load() {
    Captions_setzen(Kaltwasser_Wort());
    const Caption_Texte& t = texte;
    for (const std::string* s : {&t.Brennst1_Txt, &t.Brennst2_Txt, &t.Brennst3_Txt, &t.Brennst4_Txt})
        Combo3_1.AddItem(*s);
    for (const std::string* s : {&t.Stufe4_1, &t.Stufe4_2, &t.Stufe4_3, &t.Stufe4_4}) Combo1_1.AddItem(*s);
    for (const std::string* s : {&t.Stufe3_1, &t.Stufe3_2, &t.Stufe3_3}) Combo2_1.AddItem(*s);
    SetCaption(rt::Prog_Titel + " " + kparam.Prog_Version + " : " + t.Details_Cap + " " + t.WRG_Cap);
    Datenbild(OKbutt, "OKcap.bmp");
    abbutt_l.SetCaption(t.Abbruch_Cap);
    Datenbild(abbutt, "abcap.bmp");
    Datenbild(WRGspeich, "pscap.bmp");
    WRGspeich_l.SetCaption(t.Sichern_Cap);
    SPEZBK_Default(texte);
    WRG_Datei_lesen();
    Design_setzen();
}

void WRG::Captions_setzen(const std::string& kaltwasser) {
    const Caption_Texte& t = texte;
    const std::string waehrung = kparam.Waehrung;
    Label1_1.SetCaption(t.Waermenutz_Cap + ": " + t.Enthitzung_Cap + " :");
    Label2_1.SetCaption(t.AirCoCap_112 + " " + kaltwasser + " :");
    Label3_1.SetCaption(t.TempDiff_Cap + " " + t.Waermetauscher_Cap + " :");
    label4_1.SetCaption(t.Leistung_Cap + " " + t.Verfluessiger_Cap + ": " + t.AirCoCap_115 + " / " + t.HXCapt_4);
    Label14_1.SetCaption(t.Unit_C);
    Label15_1.SetCaption(t.Unit_K);
    Label5_1.SetCaption(t.HEATCAP_32 + "/" + t.HEATCAP_34);
    Label6_1.SetCaption(t.Brennst1_Txt);
    Label7_1.SetCaption(t.Brennst2_Txt);
    Label8_1.SetCaption(t.Brennst3_Txt);
    Label9_1.SetCaption(t.Brennst4_Txt);
    Label10_1.SetCaption(waehrung + "/l");
    Label11_1.SetCaption(waehrung + "/m³");
    Label12_1.SetCaption(waehrung + "/kg");
    Label13_1.SetCaption(waehrung + "/kWh");
    Label16_1.SetCaption(t.HEATCAP_53 + " " + t.HEATCAP_33 + ": ");
    Label17_1.SetCaption(t.Unit_kW);
    Label18_1.SetCaption(t.Temperatur_Cap + " " + t.Vorlauf_Cap + ": ");
    Label19_1.SetCaption(t.TempDiff_Cap + " " + t.Waermetauscher_Cap + " :");
    Label20_1.SetCaption(t.Unit_C);
    Label21_1.SetCaption(t.Unit_K);
    Label22_1.SetCaption(t.Wirkgrad_Cap + " :");
    Label23_1.SetCaption(t.BereitV_Cap + " :");
    Label24_1.SetCaption(t.Typ_Cap + " " + t.HEATCAP_32 + " :");
    Label1.SetCaption(t.Einstellungen_Cap + " " + t.HEATCAP_32);
}

// Designs 1 to 5: background pictures, a flat button strip and the label look of the design; any other
// design keeps the window as built.
void WRG::Design_setzen() {
    const std::int16_t design = kparam.Design_Nr;
    if (design < 1 || design > 5) return;
    Datenbild(*this, "QZ_Bk01.jpg");
    Datenbild(SSPanel1, "QZ_Bk0v.jpg");
    SSPanel1.SetAppearance(ui::vbFlat);
    const bool hell = design == 2 || design == 3;
    const double groesse = Design_Schriftgroesse();
    for (ui::Label* l : {&Label2_1, &Label3_1, &Label6_1, &Label7_1, &Label8_1, &Label9_1, &Label10_1, &Label11_1,
                         &Label12_1, &Label13_1, &Label14_1, &Label15_1, &Label16_1, &Label17_1, &Label18_1,
                         &Label19_1, &Label20_1, &Label21_1, &Label22_1, &Label23_1, &Label24_1, &Label25_1,
                         &Label26_1, &OKbutt_l, &WRGspeich_l, &abbutt_l}) {
        l->SetForeColor(draw::QBColor(hell ? 15 : 0));
        if (groesse > 0) l->SetFontSize(groesse);
        l->SetFontBold(!hell);
    }
}

void WRG::WirkGK_setz() { WirkGK.SetText(std::to_string(Kessel_Wirkungsgrad(Combo1_1.Text(), Combo3_1.Text(), texte))); }

void WRG::Verlust_setz() {
    Verlust.SetText(std::to_string(Bereitschaftsverlust(Combo2_1.Text(), texte)));
    WirkGK_setz();
}

void WRG::WRG_Datei_lesen() {
    const SPEZBK_Felder f = SPEZBK_Felder_lesen();
    tWasser.SetText(f.tWasser);
    dt_WTenth.SetText(f.dt_WTenth);
    DT_verfl.SetText(f.DT_verfl);
    WirkGK.SetText(f.WirkGK);
    Verlust.SetText(f.Verlust);
    Text11.SetText(f.Preis[0]);
    Text12.SetText(f.Preis[1]);
    Text13.SetText(f.Preis[2]);
    Text14.SetText(f.Preis[3]);
    // A list text that changes recomputes the efficiency and the loss.
    Combo3_1.SetText(f.Brennstoff);
    Combo1_1.SetText(f.Kesseltyp);
    Combo2_1.SetText(f.Bereitschaft);
}

bool WRG::WRG_Datei_schreib() {
    SPEZBK_Felder f;
    f.tWasser = tWasser.Text();
    f.dt_WTenth = dt_WTenth.Text();
    f.DT_verfl = DT_verfl.Text();
    f.WirkGK = WirkGK.Text();
    f.Verlust = Verlust.Text();
    f.Preis = {Text11.Text(), Text12.Text(), Text13.Text(), Text14.Text()};
    f.Brennstoff = Combo3_1.Text();
    f.Kesseltyp = Combo1_1.Text();
    f.Bereitschaft = Combo2_1.Text();
    return SPEZBK_Felder_schreiben(f, texte);
}

// O.K. and save alike: the file first, so that a failed write leaves the window open and answers nothing.
void WRG::Speichern() {
    if (!WRG_Datei_schreib()) {
        files::ReportSaveFailure(SPEZBK_Datei);
        return;
    }
    gespeichert_ = WRG_Eingaben{Qheiz.Text(), T_vorl.Text()};
    Unload();
}

}  // namespace dialogs
