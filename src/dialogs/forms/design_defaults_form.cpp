#include "design_defaults_form.h"

#include "shell/forms/data_picture.h"
#include "dialog_controls.h"
#include "dialogs/line_abbreviations.h"
#include "shell/forms/help_box.h"
#include "platform/files/file_io.h"
#include "platform/ui/screen_clipboard.h"
#include "platform/files/file_messages.h"
#include "platform/runtime/msgbox.h"
#include "shell/design_defaults.h"
#include "shell/design_defaults_check.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace dialogs {

using shell::Caption_Texte;
using shell::Datenbild;
using shell::Design_Schriftgroesse;
using shell::EnerAct_Datei;
using shell::EnerAct_Texte;
using shell::EnerAct_lesen;
using shell::EnerAct_pruef;
using shell::EnerAct_schreib;
using shell::SubAct_Datei;
using shell::SubAct_Texte;
using shell::SubAct_lesen;
using shell::SubAct_schreib;
using shell::TalvOpt_Datei;
using shell::TalvOpt_Texte;
using shell::TalvOpt_lesen;
using shell::TalvOpt_schreib;
using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

constexpr double kZeilenAbstand = 495;

// A group header: a heading in bold.
void Kopf(ui::Label& label, double left, double top) {
    Ueberschrift(label, left, top, 5280);
    label.SetFontBold(true);
}

// A field row: its panel with the caption label, the right-aligned field and the unit label.
void Feldzeile(ui::Panel& zeile, double left, double top, ui::Label& caption, ui::TextBox& feld, ui::Label* einheit) {
    zeile.Move(left, top, 5280, 435);
    caption.Move(60, 90, 3360, 255);
    caption.SetBackStyle(ui::vbTransparent);
    feld.Move(3480, 60, 855, 315);
    feld.SetAlignment(ui::vbRightJustify);
    if (!einheit) return;
    einheit->Move(4380, 90, 900, 255);
    einheit->SetBackStyle(ui::vbTransparent);
}

}  // namespace

ui::FormSlot<Vorgaben>& VorgabenForm() {
    static ui::FormSlot<Vorgaben> slot;
    return slot;
}

Vorgaben_Antwort Vorgaben_zeigen(shell::Eingabeform& form, const std::string& kaeltemittel) {
    form.Mauszeiger(ui::vbHourglass);
    Vorgaben& dialog = VorgabenForm().Get();
    dialog.KaelteM_Name = kaeltemittel;
    dialog.Show(ui::vbModal);
    form.Mauszeiger(ui::vbDefault);
    return dialog.Antwort();
}

Vorgaben::Vorgaben() : ui::Form("Vorgaben") {
    SetTitleButtons(false, false);
    Move(0, 0, 13560, 8670);
    Picture1.Move(0, 0, 2295, 8220);
    Picture1.SetBorderStyle(0);
    Picture1.SetAutoSize(true);
    GrundP.Move(2295, 0, 11100, 8220);

    constexpr double links = 180, rechts = 5640, oben1 = 300, oben2 = 3000;
    Kopf(Label5, links, oben1);
    Kopf(Label6, links, oben2);
    Kopf(Label23, rechts, oben1);
    Kopf(Label26, rechts, oben2);
    // The pressure header takes two lines.
    Label6.SetWordWrap(true);
    Label6.SetHeight(465);
    Label26.SetHeight(465);
    const auto reihe = [](double kopf, int i) { return kopf + (kopf == oben1 ? 420 : 570) + i * kZeilenAbstand; };
    Feldzeile(Pn1, links, reihe(oben1, 0), Label1, Text1, &Label11);
    Feldzeile(Pn2, links, reihe(oben1, 1), Label2, Text2, &Label12);
    Feldzeile(Pn3, links, reihe(oben1, 2), Label3, Text3, &Label13);
    Feldzeile(Pn4, links, reihe(oben1, 3), Label4, Text4, &Label14);
    Feldzeile(Pn5, links, reihe(oben2, 0), Label7, Text5, &Label15);
    Feldzeile(Pn6, links, reihe(oben2, 1), Label8, Text6, &Label16);
    Feldzeile(Pn7, links, reihe(oben2, 2), Label9, Text7, &Label17);
    Feldzeile(Pn8, links, reihe(oben2, 3), Label10, Text8, &Label18);
    Feldzeile(Pn9, rechts, reihe(oben1, 0), Label20, Text9, &Label19);
    Feldzeile(Pn10, rechts, reihe(oben1, 1), Label21, Text10, &Label24);
    Feldzeile(Pn11, rechts, reihe(oben1, 2), Label22, Text11, &Label25);
    Feldzeile(Pn12, rechts, reihe(oben2, 0), Label27, Text12, &Label31);
    Feldzeile(Pn13, rechts, reihe(oben2, 1), Label28, Text13, nullptr);
    Feldzeile(Pn14, rechts, reihe(oben2, 2), Label29, Text14, &Label32);
    Feldzeile(Pn15, rechts, reihe(oben2, 3), Label30, Text15, nullptr);
    Feldzeile(Pn16, rechts, reihe(oben2, 4), Label33, Text16, &Label34);

    ui::ArrangePictureButton(Command3D1, Label35, 480, 6480);
    ui::ArrangePictureButton(Command3D2, Command3D2_l, 3120, 6480);
    ui::ArrangePictureButton(StandardButt, StandardButt_l, 5760, 6480);
    ui::ArrangePictureButton(Command3D3, Command3D3_l, 8400, 6480);
    Command3D1.Click = Label35.Click = [this] { Speichern(true); };
    Command3D2.Click = Command3D2_l.Click = [this] {
        antwort_ = Vorgaben_Antwort::abgebrochen;
        Unload();
    };
    StandardButt.Click = StandardButt_l.Click = [this] { Speichern(false); };
    Command3D3.Click = Command3D3_l.Click = [] {
        prog.Uebergabe_Text = texte.Einstellungen_Cap;
        shell::Hilfebox_zeigen();
    };
}

void Vorgaben::Form_Load() {
    if (ui::Screen::Height() < 8900) Move(1, 1, Width(), Height());
    Datenbild(Picture1, "BackG08.bmp");
    Design_setzen();
}

// Designs 1 to 5: background pictures, flat panels and light labels; any other design keeps the dialog as
// built.
void Vorgaben::Design_setzen() {
    const std::int16_t design = kparam.Design_Nr;
    if (design < 1 || design > 5) return;
    Datenbild(*this, "QZ_Back01.jpg");
    Datenbild(GrundP, "QZ_Back01.jpg");
    Picture1.SetAppearance(ui::vbFlat);
    GrundP.SetAppearance(ui::vbFlat);
    for (ui::Panel* zeile : {&Pn1, &Pn2, &Pn3, &Pn4, &Pn5, &Pn6, &Pn7, &Pn8, &Pn9, &Pn10, &Pn11, &Pn12, &Pn13, &Pn14,
                             &Pn15, &Pn16}) {
        Datenbild(*zeile, "QZ_Back0m.jpg");
        zeile->SetAppearance(ui::vbFlat);
    }
    const double groesse = Design_Schriftgroesse();
    const bool fett = design == 1 || design == 4 || design == 5;
    for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label7, &Label8, &Label9, &Label10, &Label11, &Label12,
                         &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19, &Label20, &Label21,
                         &Label22, &Label24, &Label25, &Label27, &Label28, &Label29, &Label30, &Label31, &Label32,
                         &Label33, &Label34, &Label35, &Command3D2_l, &StandardButt_l, &Command3D3_l}) {
        l->SetForeColor(draw::QBColor(15));
        if (groesse > 0) l->SetFontSize(groesse);
        if (l != &Command3D3_l) l->SetFontBold(fett);
    }
}

void Vorgaben::Form_Activate() {
    Captions_setzen();
    // The fields show the files when the dialog opens; returning from the help window keeps what was typed.
    if (gelesen_) return;
    Vorgaben_lesen();
    gelesen_ = true;
}

void Vorgaben::Captions_setzen() {
    const Caption_Texte& t = texte;
    const std::string& trenn = prog.Trenn;
    SetCaption(t.Ueberhitzung_Cap + "/" + t.Unterkuehlung_Cap);
    Command3D2_l.SetCaption("      " + t.Abbruch_Cap);
    StandardButt_l.SetCaption(t.Sichern_Cap + " " + t.Standard_Cap);
    Command3D3_l.SetCaption("      " + t.Hilfe_Cap);
    Datenbild(Command3D1, "OKcap.bmp");
    Datenbild(StandardButt, "pscap.bmp");
    Datenbild(Command3D2, "abcap.bmp");
    Datenbild(Command3D3, "hpcap.bmp");
    Leitung_Kurz_setz();
    const Leitung_Kuerzel& k = leitungKuerzel;
    Label1.SetCaption(t.Ueberhitzung_Cap + " " + t.Verdampfer_Cap + " (toh)" + trenn);
    Label2.SetCaption(t.Ueberhitzung_Cap + " " + t.Sauggas_Cap + trenn);
    Label3.SetCaption(t.Unterkuehlung_Cap + " FL (tu):");
    Label4.SetCaption(t.Unterkuehlung_Cap + " FL " + t.Waermetauscher_Cap + trenn);
    Label5.SetCaption(t.Hinweis_Cap[43]);
    Label23.SetCaption(t.Hinweis_Cap[45]);
    Label26.SetCaption(t.Hinweis_Cap[46]);
    for (ui::Label* l : {&Label11, &Label12, &Label13, &Label14, &Label19, &Label24, &Label25}) l->SetCaption(t.Unit_K);
    Label6.SetCaption(t.Caption_283 + " " + t.Druckverlust_Cap + " " + t.ExpVentil_Cap + " / " + t.Verdampfer_Cap +
                      " / " + t.Verfluessiger_Cap + trenn);
    Label7.SetCaption(t.ExpVentil_Cap + " " + t.Verdampf1_Txt + trenn);
    Label8.SetCaption(t.ExpVentil_Cap + " " + t.Verdampf2_Txt + trenn);
    Label9.SetCaption(t.Druckverlust_Cap + " " + t.Verdampfer_Cap + trenn);
    Label10.SetCaption(t.Druckverlust_Cap + " " + t.Verfluessiger_Cap + trenn);
    for (ui::Label* l : {&Label15, &Label16, &Label17, &Label18}) l->SetCaption("bar");
    Label20.SetCaption(t.Fluessigkeit_Cap + " - " + k.FL_Cap + trenn);
    Label21.SetCaption(t.Druckgas_Cap + " - " + k.DL_Cap + trenn);
    Label22.SetCaption(t.Kondensat_Cap + " - " + k.KL_Cap + trenn);
    Label27.SetCaption(t.Betriebsstd_Cap + trenn);
    Label28.SetCaption(t.GrundP2_Cap + trenn);
    Label29.SetCaption(t.Energiepreis_Cap + trenn);
    Label30.SetCaption(t.GrundP4_Cap + trenn);
    Label32.SetCaption(kparam.Waehrung + "/kWh");
    Label33.SetCaption(t.Emission_Cap + " CO2" + trenn);
}

void Vorgaben::Vorgaben_lesen() {
    const SubAct_Texte sub = SubAct_lesen();
    for (auto [feld, i] : {std::pair{&Text1, 0}, {&Text2, 1}, {&Text3, 2}, {&Text4, 3}, {&Text9, 4}, {&Text10, 5},
                           {&Text11, 6}})
        feld->SetText(sub[i]);
    mitgefuehrt_ = {sub[7], sub[8], sub[9], sub[10]};
    const TalvOpt_Texte talv = TalvOpt_lesen();
    Text5.SetText(talv[0]);
    Text6.SetText(talv[1]);
    Text7.SetText(talv[2]);
    Text8.SetText(talv[3]);
    EnerAct_pruef();
    const EnerAct_Texte ener = EnerAct_lesen();
    Text12.SetText(ener[0]);
    Text13.SetText(ener[1]);
    Text14.SetText(ener[2]);
    Text15.SetText(ener[3]);
    Text16.SetText(ener[4]);
}

bool Vorgaben::Vorgaben_schreib() {
    const auto& m = mitgefuehrt_;
    SubAct_schreib({Text1.Text(), Text2.Text(), Text3.Text(), Text4.Text(), Text9.Text(), Text10.Text(),
                    Text11.Text(), m[0], m[1], m[2], m[3]});
    bool geschrieben = files::LastWriteSucceeded();
    TalvOpt_schreib({Text5.Text(), Text6.Text(), Text7.Text(), Text8.Text()});
    geschrieben = files::LastWriteSucceeded() && geschrieben;
    EnerAct_schreib({Text12.Text(), Text13.Text(), Text14.Text(), Text15.Text(), Text16.Text()});
    return files::LastWriteSucceeded() && geschrieben;
}

// O.K. (closing) and store (staying open). Items of the cycle that make no physical sense are refused with a
// message naming them, and a file that could not be written is reported: the dialog then stays open with the
// edits so that nothing typed is lost.
void Vorgaben::Speichern(bool schliessen) {
    const std::vector<shell::Vorgabe_Fehler> fehler =
        shell::Vorgaben_pruefen({Text1.Text(), Text2.Text(), Text3.Text(), Text4.Text()},
                                {Text5.Text(), Text6.Text(), Text7.Text(), Text8.Text()},
                                KaelteM_Name);
    if (!fehler.empty()) {
        rt::MsgBox(shell::Vorgaben_Meldung(fehler), rt::vbOKOnly + rt::vbExclamation);
        return;
    }
    if (!Vorgaben_schreib()) {
        files::ReportSaveFailure({SubAct_Datei, TalvOpt_Datei, EnerAct_Datei});
        return;
    }
    antwort_ = Vorgaben_Antwort::gespeichert;
    if (schliessen) Unload();
}

void Vorgaben::Form_Resize() {
    Move((ui::Screen::Width() - Width()) / 2, (ui::Screen::Height() - Height()) / 2, Width(), Height());
}

}  // namespace dialogs
