/*
 * Builds the start screen and wires its buttons, menus and language entries. Form_Load runs the
 * start-up sequence, sets the design, draws the circuit and diagram, loads the logo and then opens
 * the input form. Form_Activate reloads captions and help texts each time the screen comes to the
 * front. Start_Ende asks before it saves the settings and unloads every form. Closing through the
 * window frame ends the program without that question and without saving.
 */
#include "start_form.h"

#include <array>

#include "data_picture.h"
#include "help_box.h"
#include "start_drawings.h"
#include "platform/draw/printer_dialog.h"
#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "platform/system/window_services.h"
#include "platform/ui/application.h"
#include "platform/ui/screen_clipboard.h"
#include "shell/about_box.h"
#include "shell/data_folder_start.h"
#include "shell/help_texts.h"
#include "shell/input_form_opening.h"
#include "shell/language_loaders.h"
#include "shell/language_switch.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "shell/shipped_file_check.h"
#include "shell/startup.h"

namespace shell {

namespace {

constexpr ui::Color kSchwarz = 0x000000;
constexpr ui::Color kWeiss = 0xFFFFFF;

// Gives each start button the same size and left edge at its own top, with a centred, transparent
// caption label.
void Knopf(ui::PictureBox& knopf, ui::Label& beschriftung, double top) {
    knopf.Move(60, top, 2415, 495);
    knopf.SetBorderStyle(0);
    beschriftung.Move(0, 120, 2415, 255);
    beschriftung.SetAlignment(ui::vbCenter);
    beschriftung.SetBackStyle(ui::vbTransparent);
}

}  // namespace

ui::FormSlot<Start>& StartForm() {
    static ui::FormSlot<Start> slot;
    return slot;
}

Start::Start() : ui::Form("Start") {
    SetBackColor(kWeiss);
    for (ui::PictureBox* box : {&Picture_l, &Picture_m, &Picture_r, &Picture_U, &pic2, &Pic3}) {
        box->SetAutoSize(true);
        box->SetBorderStyle(0);
        box->SetBackColor(kWeiss);
    }
    // The logo box stays hidden; Logo_laden still loads it and reports any fault.
    Picture_p.SetVisible(false);
    Label12.SetVisible(false);
    Label9.SetBackStyle(ui::vbTransparent);
    Label9.SetAutoSize(true);
    for (ui::Label* l : {&Label8, &Label11}) {
        l->SetAlignment(ui::vbRightJustify);
        l->SetBackColor(kWeiss);
    }

    InfoG_3.Move(0, 0, 7035, 4575);
    InfoG_3.SetVisible(false);
    Panel3D4.Move(120, 150, 3975, 4275);
    Panel3D4.SetBackColor(0x800000);
    Panel3D5.Move(4320, 150, 2595, 4275);
    Knopf(Command3D6, Command3D6_l, 120);
    Knopf(PriButt, PriButt_l, 660);
    Knopf(DiagButt, DiagButt_l, 1200);
    Knopf(FTPServ, FTPServ_l, 1740);
    Knopf(Command3D1, Command3D1_l, 2280);
    Knopf(Command3D11, Command3D11_l, 3660);
    DiagButt.SetCaptionLabel(DiagButt_l);
    FTPServ.SetCaptionLabel(FTPServ_l);
    InfoG_2.Move(0, 0, 3615, 3195);
    InfoG_2.SetBackColor(kWeiss);
    // Panel3D1 is created with width 0; Form_Resize later stretches it along the bottom to the
    // full scale width.
    Panel3D1.Move(0, 0, 0, 390);
    // InfoPn2 also starts at width 0; Form_Load sets its left edge and its width from the screen.
    InfoPn2.Move(0, 60, 0, 270);
    InfoPn2.SetBorderStyle(ui::vbFixedSingle);

    // The calculation button: flat when pressed on its box, raised when pressed on its label.
    Command3D6.MouseDown = [this](int, int, double, double) { Command3D6.SetAppearance(ui::vbFlat); };
    // Pressing on the caption label turns the button raised, not flat; either release then
    // flattens it and opens the input form.
    Command3D6_l.MouseDown = [this](int, int, double, double) { Command3D6.SetAppearance(ui::vb3D); };
    Command3D6.MouseUp = Command3D6_l.MouseUp = [this](int, int, double, double) {
        Command3D6.SetAppearance(ui::vbFlat);
        Eingabeform_zeigen();
    };
    ProjNix.Click = [this] { Eingabeform_zeigen(); };

    // The print button, its label and the printer menu entry all open the same printer dialog.
    PriButt.Click = PriButt_l.Click = Printset.Click = [this] { printCMsetup(); };
    Command3D1.Click = Command3D1_l.Click = [this] { Hilfe_zeigen(); };
    StartHelp.Click = [this] {
        // The help entry of the menu first sets the transfer text to the program title with
        // "-Software". The help box's caption then carries that text.
        prog.Uebergabe_Text = rt::Prog_Titel + "-Software";
        Hilfe_zeigen();
    };

    // The exit button: flat while pressed, raised again before the question.
    Command3D11.MouseDown = Command3D11_l.MouseDown = [this](int, int, double, double) {
        Command3D11.SetAppearance(ui::vbFlat);
    };
    Command3D11.MouseUp = Command3D11_l.MouseUp = [this](int, int, double, double) {
        Command3D11.SetAppearance(ui::vb3D);
        Start_Ende();
    };
    ende.Click = [this] { Start_Ende(); };

    // The info graphic is hidden while the info box is open and shown again after it closes.
    InfoP.Click = [this] {
        InfoG_3.SetVisible(false);
        Info_Box_zeigen();
        InfoG_3.SetVisible(true);
    };

    const std::array<std::pair<ui::Menu*, const char*>, 8> sprachen = {{{&ENGlish, "ENG"},
                                                                        {&German, "GER"},
                                                                        {&French, "FRA"},
                                                                        {&Spain, "ESP"},
                                                                        {&KaesKopp, "NDL"},
                                                                        {&PappaGallo, "ITA"},
                                                                        {&Portuguese, "POR"},
                                                                        {&swedish, "SWE"}}};
    // Each entry keeps its own copy of its language code. After a language switch the start
    // captions are set again through the callback.
    for (const auto& [eintrag, code] : sprachen)
        eintrag->Click = [this, code = std::string(code)] { Sprache_wechseln(code, [this] { Start_Caption_setz(); }); };
}

void Start::Form_Load() {
    SetMousePointer(ui::vbHourglass);
    // Programm_Start runs before any caption, setting or picture is loaded.
    Programm_Start();
    InfoPn2.SetLeft(Panel3D1.Left() + 120);
    InfoPn2.SetWidth(ui::Screen::Width() - 240);
    Hilfetext_laden();
    Start_Caption_setz();
    kparam_lesen();
    Schreibschutz_melden();
    Beschaedigte_Lieferdateien_melden(files::Data_Folder());
    Start_Bilder(1);
    Label9.SetCaption("Created - 20/6/2023");
    Label9.SetLeft(425);
    Label9.SetTop(Picture_r.Height() / 2.2);
    Datenbild(pic2, "Pic7.bmp");
    Datenbild(Pic3, "Pic2.bmp");
    Design_setzen();
    // Drawn after the design pictures, which would clear them.
    Kreislauf_zeichnen(Panel3D4.Canvas(), kWeiss);
    Diagramm_zeichnen(InfoG_2.Canvas(), kSchwarz);
    // Logo_laden may show a message box here, before the input form opens.
    Logo_laden(Picture_p, kparam.Logo_Pfad);
    SetMousePointer(ui::vbHourglass);
    Eingabeform_zeigen();
    SetMousePointer(ui::vbDefault);
}

void Start::Design_setzen() {
    const std::int16_t design = kparam.Design_Nr;
    // Only designs 1 to 5 change the panels; any other number leaves them as built.
    if (design < 1 || design > 5) return;
    // QZ_Bk041.jpg is loaded first as a fallback. A later file that cannot be read leaves this
    // picture in place, while one that loads replaces it.
    Datenbild(Panel3D5, "QZ_Bk041.jpg");
    Datenbild(InfoG_3, "QZ_Bk041.jpg");
    for (ui::Panel* p : {&Panel3D5, &Panel3D4, &InfoG_3}) p->SetAppearance(ui::vbFlat);
    Datenbild(Panel3D5, "QZ_Back02.jpg");
    Datenbild(Panel3D4, "QZ_Back031.jpg");
    Datenbild(InfoG_3, "QZ_Back01.jpg");
    const double groesse = Design_Schriftgroesse();
    for (ui::Label* l : {&Command3D6_l, &PriButt_l, &DiagButt_l, &Command3D1_l, &Command3D11_l, &FTPServ_l}) {
        l->SetForeColor(kSchwarz);
        // A size of 0 or less leaves the label's font size unchanged; the colour and weight are
        // still set.
        if (groesse > 0) l->SetFontSize(groesse);
        l->SetFontBold(design != 2 && design != 3);
    }
}

void Start::Form_Activate() {
    SetMousePointer(ui::vbHourglass);
    Caption_laden();
    Start_Caption_setz();
    Hilfetext_laden();
    InfoTXT_laden();
    InfoG_3.SetVisible(true);
    InfoPn2.SetForeColor(kSchwarz);
    // The status line shows hint 42 whenever the screen is activated.
    InfoPn2.SetCaption(texte.Hinweis_Cap[42]);
    SetMousePointer(ui::vbDefault);
}

void Start::Form_Resize() {
    const double hoehe = Height();
    const double breite = Width();
    Panel3D1.Move(0, ScaleHeight() - Panel3D1.Height(), ScaleWidth(), Panel3D1.Height());
    // The info graphic is moved vertically only on screens taller than 8900. Smaller screens keep
    // its top where it is.
    if (ui::Screen::Height() > 8900) InfoG_3.SetTop((hoehe - InfoG_3.Height()) / 2.5);
    InfoG_3.SetLeft((breite - InfoG_3.Width()) / 2);
    pic2.Move(200, hoehe - pic2.Height() - Panel3D1.Height() - 1000);
    Pic3.Move(pic2.Width() + 300, hoehe - Pic3.Height() - Panel3D1.Height() - 1000);
    Picture_l.Move(0, 1);
    Picture_m.Move(1450, 1);
    Picture_r.Move(breite - Picture_r.Width(), 1);
    Picture_U.Move(1, hoehe - Picture_U.Height() - Panel3D1.Height() - 600);
    InfoG_2.Move(breite - InfoG_2.Width() - 350, hoehe - InfoG_2.Height() - 1350);
    // The captions are cleared before their widths are used for right alignment 100 from the edge.
    Label11.SetCaption("");
    Label8.SetCaption("");
    Label11.SetLeft(breite - Label11.Width() - 100);
    Label8.SetLeft(breite - Label8.Width() - 100);
    // Label12 is placed to the left of Label11, using Label11's width.
    Label12.SetLeft(breite - Label11.Width() - Label12.Width() - 100);
}

void Start::Form_QueryUnload(int& /*Cancel*/, int UnloadMode) {
    // Closed through its window frame, the start screen is the program's last window: the program ends, without
    // the exit's question and without saving the settings.
    if (UnloadMode == ui::vbFormControlMenu) ui::End();
}

void Start::Start_Caption_setz() {
    const Caption_Texte& t = texte;
    SetCaption(rt::Prog_Titel + " " + kparam.Prog_Version + " : " + t.StartTitel_Cap);
    Command3D6_l.SetCaption(t.Berechnung_Cap);
    ProjNix.SetCaption("&" + t.Berechnung_Cap);
    InfoPn2.SetCaption(t.Benutzer_Cap + prog.Trenn + " " + kparam.Nutzer_Name);
    Datenbild(Command3D6, "brcap.bmp");
    Printset.SetCaption("&" + t.Drucker_Cap);
    PriButt_l.SetCaption(t.Drucker_Cap);
    Datenbild(PriButt, "prcap.bmp");
    DiagButt_l.SetCaption("Diagnosis");
    Datenbild(DiagButt, "1STCAP.bmp");
    FTPServ_l.SetCaption("Monitoring");
    Datenbild(FTPServ, "SU2_CAP.bmp");
    Command3D1_l.SetCaption(t.Hilfe_Cap);
    Datenbild(Command3D1, "hpcap.bmp");
    Command3D11_l.SetCaption(t.Ende_Cap);
    Datenbild(Command3D11, "endcap.bmp");
    Language.SetCaption("&" + t.Sprache_Cap);
    StartHelp.SetCaption("&" + t.Hilfe_Cap);
    ende.SetCaption(t.Ende_Cap);
}

void Start::Start_Bilder(std::int16_t art) {
    if (art != 1) return;
    Datenbild(Picture_m, "headline.bmp");
    Datenbild(Picture_l, "logo.bmp");
    Datenbild(Picture_r, "version.bmp");
    Datenbild(Picture_U, "Buttom.bmp");
}

std::int16_t Start::printCMsetup() {
    const std::string titel = rt::Prog_Titel + " " + kparam.Prog_Version + " - " + texte.Drucker_Cap + " " +
                              texte.Einstellungen_Cap;
    // The dialog's result is mapped to 1 when it returns true, otherwise 0.
    return draw::ShowPrinterDialog(draw::ThePrinter(), titel) ? 1 : 0;
}

void Start::Start_Ende() {
    InfoG_3.SetVisible(false);
    // The info graphic stays hidden while the question is shown. Any answer other than Yes shows
    // it again and returns without saving.
    const int antwort = rt::MsgBox(rt::Prog_Titel + " : " + texte.Hinweis_Cap[59], rt::vbYesNo,
                                   rt::Prog_Titel + "  " + texte.Ende_Cap);
    if (antwort != rt::vbYes) {
        InfoG_3.SetVisible(true);
        return;
    }
    // The settings are written only after a Yes answer, before the forms are unloaded.
    kparam_schreib();
    sys::Warte_ms(50);
    Formen_entladen();
    sys::Warte_ms(50);
    ui::End();
}

void Formen_entladen() {
    // The loop runs over its own vector, filled before any form is unloaded, and skips forms that
    // are not loaded.
    const std::vector<ui::Form*> formen = ui::detail::AllForms();
    for (ui::Form* form : formen)
        if (form->Loaded()) form->Unload();
}

void Start::Eingabeform_zeigen() {
    // An unset hook does nothing, so the start screen still loads without an input form.
    if (Projektdaten_zeigen) Projektdaten_zeigen();
}

void Start::Hilfe_zeigen() { Hilfebox_zeigen(); }

}  // namespace shell
