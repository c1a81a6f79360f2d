/*
 * The print settings dialog is shown modally before a printout; its answer tells the caller
 * whether to print and how. The constructor lays out the controls and wires them. Form_Load then
 * fills the font and date lists and the page panel, and Form_Activate fills the captions, the logo
 * preview and the printer's current font. Choosing a font writes it to both the printer and
 * kparam.Druck_Font. O.K. turns the chosen date text back into a format code and runs the printer
 * dialog, and its result becomes the answer that Druck_Einst_zeig returns.
 */
#include "print_settings_form.h"

#include <algorithm>

#include "platform/draw/picture.h"
#include "platform/draw/printer.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text_functions.h"
#include "platform/ui/screen_clipboard.h"
#include "protocol/date_text.h"
#include "protocol/protocol_inputs.h"
#include "shell/forms/data_picture.h"
#include "shell/forms/start_form.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace protocol {

using rt::Trim;
using shell::Bild_laden;
using shell::Caption_Texte;
using shell::Datenbild;
using shell::Design_Schriftgroesse;
using shell::StartForm;
using shell::kparam;
using shell::prog;
using shell::texte;

std::function<void()> ProjLaden_Logo_zeigen;
// Registered once at static initialization with rt::ResetsToDefault; the logo button calls the
// hook only while it is set.
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(ProjLaden_Logo_zeigen);

namespace {

constexpr ui::Color kWeiss = 0xFFFFFF;
constexpr ui::Color kDunkelblau = 0x804000;

// The logo's preview: a logo of the recommended 260 x 80 pixels at its natural size, a larger one made smaller to
// fit inside the box's frame, keeping its proportions (a thin one keeps at least a pixel). An empty path empties
// the preview; a file that cannot be read leaves it as it was.
void Logo_Vorschau(ui::PictureBox& box, const std::string& pfad) {
    const draw::Picture logo = draw::LoadPicture(pfad);
    if (logo.Empty()) {
        if (pfad.empty()) box.SetPicture(QImage());
        return;
    }
    const QSize platz = box.Canvas().Image().size();
    const QImage& bild = logo.Image();
    if (bild.width() <= platz.width() && bild.height() <= platz.height()) {
        box.SetPicture(bild);
        return;
    }
    // The scale factor is the smaller of the two ratios, so both sides fit. Example: a 520 x 100
    // logo in a 260 x 80 box gives f = min(0.5, 0.8) = 0.5, hence 260 x 50.
    const double f = std::min(double(platz.width()) / bild.width(), double(platz.height()) / bild.height());
    const QSize kleiner(std::max(1, int(bild.width() * f)), std::max(1, int(bild.height() * f)));
    // The target size already keeps the proportions, so ignoring the aspect ratio here distorts
    // nothing.
    box.SetPicture(bild.scaled(kleiner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

ui::FormSlot<DruckEInstell>& DruckEInstellForm() {
    // Created on first call and shared by every caller of the dialog.
    static ui::FormSlot<DruckEInstell> slot;
    return slot;
}

std::int16_t Druck_Einst_zeig() {
    DruckEInstell& dialog = DruckEInstellForm().Get();
    // A modal Show returns only once the dialog has closed, so the answer read below is the one
    // Ende_druck or a cancel left.
    dialog.Show(ui::vbModal);
    prog.Sub_Form_shown = 1;
    return dialog.Antwort();
}

DruckEInstell::DruckEInstell() : ui::Form("DruckEInstell") {
    SetTitleButtons(false, false);
    SetBackColor(ui::kDialogGrey);
    Move(0, 0, 6960, 9225);
    Frame3d1.Move(0, 0, 6960, 9225);
    Frame3d1.SetBackColor(ui::kDialogGrey);
    iceC.Move(180, 180, 3735, 4725);
    FonttestPN.Move(4080, 180, 2745, 615);
    FonttestPN.SetFont({"Arial", 13.5, true});
    FonttestPN.SetAlignment(ui::vbCenter);
    // The white sample stands on a dark field of its own, readable on the grey dialog and on its pictures.
    FonttestPN.SetForeColor(kWeiss);
    FonttestPN.SetBackColor(kDunkelblau);
    FonttestPN.SetBorderStyle(ui::vbFixedSingle);
    fontlist.Move(4110, 960, 2685, 315);
    fontlist.SetSorted(true);
    Label6.Move(4260, 5160, 2385, 255);
    Label6.SetBackStyle(ui::vbTransparent);
    Date_Combo.Move(4260, 5400, 2385, 315);
    ui::ArrangePictureButton(drbutt, drbutt_l, 4260, 5880);
    ui::ArrangePictureButton(Abbutt, Abbutt_l, 4260, 6480);
    ui::ArrangePictureButton(Okbutt, Okbutt_l, 4260, 7080);
    // The logo caption takes two lines where one is too short for it.
    Label3.Move(240, 6840, 3735, 465);
    Label3.SetWordWrap(true);
    Label3.SetBackStyle(ui::vbTransparent);
    // Wide enough for a logo of the recommended size.
    Picture1.Move(210, 7320, 3990, 1275);
    Text1.Move(180, 8730, 6015, 315);
    Command1.Move(6300, 8730, 495, 315);

    // The page panel is built here once; whether it shows is decided in Form_Load by the run mode.
    Seitenfeld_bauen();

    fontlist.Click = [this] { Schrift_waehlen(fontlist.Text()); };
    // Each picture button and its caption label act alike, so a click on either counts.
    drbutt.Click = drbutt_l.Click = [this] { printCMsetup(); };
    Okbutt.Click = Okbutt_l.Click = [this] { Ende_druck(); };
    Abbutt.Click = Abbutt_l.Click = [this] { Unload(); };
    SetEscape([this] { Abbutt_l.Click(); });
    // After the project dialog, the path, the preview and the start form's picture are all
    // refreshed from kparam.Logo_Pfad, even when no new logo was chosen.
    Command1.Click = [this] {
        if (ProjLaden_Logo_zeigen) ProjLaden_Logo_zeigen();
        Text1.SetText(kparam.Logo_Pfad);
        Logo_Vorschau(Picture1, kparam.Logo_Pfad);
        if (StartForm().Loaded()) Bild_laden(StartForm()->Picture_p, kparam.Logo_Pfad);
    };
}

void DruckEInstell::Form_Load() {
    Datenbild(iceC, "iceCube.bmp");
    // The font list must be filled before Seitenfeld_laden, which copies its entries into
    // fontlist2.
    for (const std::string& name : draw::ThePrinter().Fonts()) fontlist.AddItem(name);
    fontlist.SetVisible(true);
    // The default gives the paper combo a text to show.
    if (kparam.Papier_Format.empty()) kparam.Papier_Format = "A4";
    Seitenfeld_laden();
    // The date choices are built from the same functions that Ende_druck compares against, so a
    // choice left unedited maps back to its code.
    Date_Combo.SetText(Datum_Text(0));
    Date_Combo.AddItem(Datum_Text(0));
    Date_Combo.AddItem(Datum_im_Format("1"));
    for (std::int16_t art : {2, 3, 4}) Date_Combo.AddItem(Datum_Text(art));
    Label6.SetCaption(texte.Datum_Cap);
    Design_setzen();
}

void DruckEInstell::Seitenfeld_bauen() {
    Landscape.Move(4080, 960, 2745, 4095);
    Landscape.SetBackColor(ui::kDialogGrey);
    Papier_Combo.Move(120, 120, 1095, 315);
    for (const char* format : {"A4", "A3", "A2"}) Papier_Combo.AddItem(format);
    Option1.Move(1335, 120, 1335, 255);
    Option2.Move(1335, 420, 1335, 255);
    Zoom_l.Move(120, 840, 1335, 255);
    Zoom_Wert.Move(1575, 840, 1095, 255);
    Zoom_Slider.Move(120, 1100, 2505, 375);
    Zoom_Slider.SetMin(10);
    Zoom_Slider.SetMax(400);
    Linien_Slider.Move(120, 1680, 2505, 375);
    Linien_Slider.SetMin(1);
    Linien_Slider.SetMax(10);
    Linien_Muster.SetPoints(120, 2220, 2625, 2220);
    fontlist2.Move(120, 2520, 2505, 315);
    fontlist2.SetSorted(true);
    Groesse_Combo.Move(120, 2940, 1095, 315);
    for (const char* groesse : {"3", "4", "5", "6", "7", "8", "10", "12", "14", "16", "18", "20"})
        Groesse_Combo.AddItem(groesse);
    for (ui::Label* l : {&Zoom_l, &Zoom_Wert}) l->SetBackStyle(ui::vbTransparent);

    // The zoom slider runs from 10 to 400 and shows its value as a percentage, for example 150
    // gives "150 %".
    Zoom_Slider.Change = Zoom_Slider.Scroll = [this] { Zoom_Wert.SetCaption(std::to_string(Zoom_Slider.Value()) + " %"); };
    Linien_Slider.Change = Linien_Slider.Scroll = [this] { Linien_Muster.SetBorderWidth(Linien_Slider.Value()); };
    fontlist2.Click = [this] { Schrift_waehlen(fontlist2.Text()); };
    Groesse_Combo.Click = [this] {
        std::string groesse = Groesse_Combo.Text();
        // A size that parses to zero or less leaves the preview's size as it was.
        const double punkte = rt::Val_Komma(groesse);
        if (punkte > 0) FonttestPN.SetFontSize(punkte);
    };
}

// In the run mode "DRAW" the page panel stands in place of the font list.
void DruckEInstell::Seitenfeld_laden() {
    const bool zeichnen = prog.Prog_Mode == "DRAW";
    Landscape.SetVisible(zeichnen);
    if (!zeichnen) return;
    fontlist.SetVisible(false);
    for (int i = 0; i < fontlist.ListCount(); ++i) fontlist2.AddItem(fontlist.List(i));
    Papier_Combo.SetText(kparam.Papier_Format);
    // Only the values 1 (portrait) and 2 (landscape) preset an option; any other value leaves both
    // unchecked.
    if (kparam.Druck_Lage == 1) Option1.SetValue(true);
    if (kparam.Druck_Lage == 2) Option2.SetValue(true);
    Zoom_l.SetCaption(texte.Zoom_Cap);
    Zoom_Slider.SetValue(100);
    Zoom_Wert.SetCaption("100 %");
}

void DruckEInstell::Design_setzen() {
    const std::int16_t design = kparam.Design_Nr;
    // Only designs 1 to 5 restyle the dialog; any other number keeps the plain grey look.
    if (design < 1 || design > 5) return;
    Datenbild(Frame3d1, "QZ_Back01.jpg");
    const double groesse = Design_Schriftgroesse();
    for (ui::Label* l : {&drbutt_l, &Abbutt_l, &Okbutt_l, &Label3, &Label6}) {
        l->SetForeColor(kWeiss);
        // The O.K. caption is two points larger than the others, and a design size of 0 or less
        // keeps each label's own size.
        const double g = l == &Okbutt_l ? groesse + 2 : groesse;
        if (g > 0) l->SetFontSize(g);
        l->SetFontBold(design != 2 && design != 3);
    }
}

void DruckEInstell::Form_Resize() {
    // The dialog is re-centred on the screen on every resize.
    SetTop((ui::Screen::Height() - Height()) / 2);
    SetLeft((ui::Screen::Width() - Width()) / 2);
}

void DruckEInstell::Form_Activate() {
    const Caption_Texte& t = texte;
    // Captions are rebuilt on each activation, so they follow the current language texts.
    SetCaption(rt::Prog_Titel + " " + kparam.Prog_Version + " - " + t.Einstellungen_Cap + " " + t.Drucker_Cap);
    Label3.SetCaption(t.Druck_Cap + " Graphic: *.jpg,  Size  ~260 x 80 Pixel");
    Command1.SetToolTipText(t.Caption_229 + " : " + t.Druck_Cap + " Graphic *.jpg");
    Datenbild(Okbutt, "okcap.bmp");
    Datenbild(Abbutt, "abcap.bmp");
    Datenbild(drbutt, "prcap.bmp");
    Abbutt_l.SetCaption(t.Abbruch_Cap);
    drbutt_l.SetCaption(t.Einstellungen_Cap);
    Logo_Vorschau(Picture1, kparam.Logo_Pfad);
    Text1.SetText(kparam.Logo_Pfad);
    // The stored font is set on the printer first, so the name read back below is the one the
    // printer actually draws with.
    draw::ThePrinter().SetFontName(kparam.Druck_Font);
    FonttestPN.SetFontName(kparam.Druck_Font);
    // A font that is not installed is drawn with its substitute, which the lists show; the font chosen stays.
    const std::string drucker_schrift = draw::ResolveFontFamily(draw::ThePrinter().FontName()).toStdString();
    // If setting a list's text raises its Click, the flag keeps Schrift_waehlen from storing the
    // substitute font as the chosen one.
    zeigt_Schrift_ = true;
    fontlist.SetText(drucker_schrift);
    fontlist2.SetText(drucker_schrift);
    zeigt_Schrift_ = false;
}

void DruckEInstell::Schrift_waehlen(const std::string& name) {
    if (zeigt_Schrift_) return;
    draw::ThePrinter().SetFontName(name);
    kparam.Druck_Font = name;
    FonttestPN.SetFontName(name);
}

std::int16_t Drucker_einrichten(ui::CommonDialog& dialog) {
    const Caption_Texte& t = texte;
    dialog.DialogTitle = rt::Prog_Titel + " " + kparam.Prog_Version + " - " + t.Drucker_Cap + " " +
                         t.Einstellungen_Cap;
    // With CancelError set, ShowPrinter returning 0 counts as a confirmed printer; any other
    // result answers 0.
    dialog.CancelError = true;
    dialog.Flags = 0;
    return dialog.ShowPrinter() == 0 ? 1 : 0;
}

std::int16_t DruckEInstell::printCMsetup() { return Drucker_einrichten(CMDialog1); }

void DruckEInstell::Ende_druck() {
    // Codes are checked in the order 4, 3, 2, 1, so if two formats render the same text, the
    // higher code wins. A text that matches none, including format 0's, stores an empty format.
    const std::string vier = Datum_Text(4), drei = Datum_Text(3), zwei = Datum_Text(2);
    const std::string eins = Datum_im_Format("1");
    const std::string T = Trim(Date_Combo.Text());
    if (T == vier) kparam.Datum_Format = "4";
    else if (T == drei) kparam.Datum_Format = "3";
    else if (T == zwei) kparam.Datum_Format = "2";
    else if (T == eins) kparam.Datum_Format = "1";
    else kparam.Datum_Format = "";
    const bool zeichnen = prog.Prog_Mode == "DRAW";
    // The paper size is stored only in the drawing run mode, where the page panel is visible.
    if (zeichnen) kparam.Papier_Format = Papier_Combo.Text();
    // The printer dialog runs again on O.K. even if it was already confirmed through its own
    // button. Cancelling it answers 0; confirming it answers 2 for landscape in the DRAW mode and
    // 1 otherwise.
    antwort_ = printCMsetup() != 1 ? 0 : (zeichnen && Option2.Value() ? 2 : 1);
    Unload();
}

}  // namespace protocol
