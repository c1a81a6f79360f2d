/*
 * Builds the protocol window and runs it on screen. Erg_start writes the protocol file from the
 * input record, hands that record to the window and shows the window modally. The constructor lays
 * out the surround shapes, the side panel, the scroll bar and the chart box, and wires the
 * handlers. Form_Load fills the project labels and loads the chart picture, Form_Activate sets the
 * captions and draws the first page, and Form_Resize moves the surround and draws the page again.
 * While Aktiv_Flag is 1, the scroll-bar handler does not draw and the page-head handler only
 * clears.
 */
#include "protocol_window.h"

#include <algorithm>

#include "efficiency_chart.h"
#include "print_settings_form.h"
#include "protocol/protocol_inputs.h"
#include "protocol/protocol_writer.h"
#include "protocol_layout.h"
#include "platform/draw/printer.h"
#include "platform/files/file_messages.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen_clipboard.h"
#include "platform/ui/twips.h"
#include "shell/forms/data_picture.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace protocol {

using shell::Caption_Texte;
using shell::Datenbild;
using shell::Hintergrundbild;
using shell::Design_Schriftgroesse;
using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

constexpr ui::Color kWeiss = 0xFFFFFF;
constexpr ui::Color kHellgrau = 0xC0C0C0;
constexpr ui::Color kDunkelgrau = 0x808080;
// Width of the side panel in twips; Form_Resize keeps the panel at the right edge with whatever
// width was set here.
constexpr double kPanelBreite = 2715;

// Places a caption label above its value box in the side panel, both at x 180 and 2355 twips wide;
// the value box is white with a single border, and the caption is transparent on the panel.
void Feld(ui::Label& titel, double titelTop, ui::Label& wert, double wertTop) {
    titel.Move(180, titelTop, 2355, 255);
    titel.SetBackStyle(ui::vbTransparent);
    wert.Move(180, wertTop, 2355, 315);
    wert.SetBackColor(kWeiss);
    wert.SetBorderStyle(ui::vbFixedSingle);
}

// Fills the shape and its border in one colour, so it reads as a plain surface.
void Flaeche(ui::Shape& s, ui::Color farbe) {
    s.SetFillStyle(ui::vbFSSolid);
    s.SetFillColor(farbe);
    s.SetBorderColor(farbe);
}

}  // namespace

// The window's one slot, created on the first call and shared by every later caller.
ui::FormSlot<ErgebEdit>& ErgebEditForm() {
    static ui::FormSlot<ErgebEdit> slot;
    return slot;
}

void Erg_start(const ProtokollEingaben& e) {
    protokoll.Kopf = e.Kopf;
    // On a failed write the file is reported and the function returns before the window is
    // touched.
    if (!Protokoll_schreib(e, 0)) {
        files::ReportSaveFailure(Protokoll_Datei);
        return;
    }
    ErgebEdit& fenster = ErgebEditForm().Get();
    // The window keeps only a pointer to e, so e has to stay alive while the window is shown.
    fenster.Eingaben_setzen(e);
    fenster.Show(ui::vbModal);
    prog.Sub_Form_shown = 1;
}

ErgebEdit::ErgebEdit() : ui::Form("ErgebEdit") {
    SetBackColor(kWeiss);
    // The window opens maximised, within the screen's work area.
    Move(ui::Screen::WorkLeft(), ui::Screen::WorkTop(), ui::Screen::WorkWidth(), ui::Screen::WorkHeight());
    SetWindowState(ui::vbMaximized);

    // Light grey for the surround, dark grey for the shadow strips; the sizes set here stay fixed,
    // while Form_Resize sets the positions and the other extent.
    for (ui::Shape* s : {&Shape1, &Shape3, &Shape4, &Shape6}) Flaeche(*s, kHellgrau);
    for (ui::Shape* s : {&Shape2, &Shape5}) Flaeche(*s, kDunkelgrau);
    Shape1.SetWidth(1500);
    Shape3.SetHeight(1500);
    Shape2.SetWidth(120);
    Shape5.SetHeight(120);
    Shape6.SetHeight(120);

    Frame3D2.SetBackColor(kHellgrau);
    Frame3D2.SetBorderStyle(0);
    Frame3D2.SetWidth(kPanelBreite);
    Feld(Label3, 240, Label1, 480);
    Feld(Label4, 960, Label2, 1200);
    PrintHead.Move(180, 1800, 255, 255);
    PrintHead_l.Move(480, 1800, 2055, 255);
    PrintHead_l.SetBackStyle(ui::vbTransparent);
    for (auto [knopf, beschriftung] : {std::pair{&Command3D2, &Command3D2_l}, std::pair{&Command3D3, &Command3D3_l},
                                       std::pair{&Command3D1, &Command3D1_l}})
        ui::ArrangePictureButton(*knopf, *beschriftung, 120, 0);
    Command3D1_l.SetFont({"MS Sans Serif", 9.75, true});

    VScroll1.Move(8460, 300, 255, 5775);
    // Two pages as a start; Protokoll_Ansicht sets the real count after the first draw.
    VScroll1.SetMin(1);
    VScroll1.SetMax(2);

    Picture_g.Move(3960, 11460, 10455, 1350);
    Picture_g.SetBorderStyle(0);
    Picture_g.SetAutoSize(true);
    for (ui::Label* l : {&MEPS_label_l, &MEPS_label_m, &MEPS_label, &MEPS_label_r, &MEPS, &act_meps, &Label45}) {
        l->SetFont({"MS Sans Serif", 8.25, true});
        l->SetAutoSize(true);
    }
    for (ui::Label* l : {&MEPS_label_l, &MEPS_label_m, &MEPS_label, &MEPS_label_r}) l->SetAlignment(ui::vbCenter);
    MEPS_label_l.Move(15, 540);
    MEPS_label_m.Move(2280, 540);
    MEPS_label.Move(5400, 540);
    MEPS_label_r.Move(8580, 540);
    MEPS.Move(3180, 1080);
    act_meps.Move(1140, 0);
    for (ui::Label* l : {&MEPS, &act_meps, &Label45}) l->SetBackStyle(ui::vbTransparent);
    Label45.Move(13740, 11190);
    for (ui::Line* l : {&Line4, &Line3}) l->SetBorderWidth(4);
    Line4.SetPoints(3450, 720, 3450, 960);
    Line3.SetPoints(1320, 240, 1320, 1260);

    Picture1.Move(13680, 11820, 2295, 855);
    Picture1.SetBorderStyle(0);
    Picture1.SetBackColor(kWeiss);
    // On a narrow screen the chart box reaches past the page: the side panel with its buttons stays in front.
    Frame3D2.ZOrder(0);

    // Unchecked stores mode 1 and checked mode 0, which Form_Activate maps back onto the box;
    // during activation the page is only cleared, because Form_Activate draws it itself.
    PrintHead.Click = [this] {
        kparam.PrintHead_Mode = PrintHead.Value() == ui::vbUnchecked ? 1 : 0;
        Canvas().Cls();
        if (Aktiv_Flag != 1) Protokoll_Ansicht();
    };
    // Skipped while Aktiv_Flag is 1, so that setting the maximum or the value in Protokoll_Ansicht
    // draws nothing.
    VScroll1.Change = [this] {
        if (Aktiv_Flag == 1) return;
        Canvas().Cls();
        Protokoll_zeigen(*this, Caption(), VScroll1.Value());
    };
    // O.K. and cancel, on the button or on its label, and Escape all unload the window.
    const auto schliessen = [this](int, int, double, double) { Unload(); };
    Command3D1.MouseUp = Command3D1_l.MouseUp = Command3D3.MouseUp = Command3D3_l.MouseUp = schliessen;
    SetEscape([schliessen] { schliessen(ui::vbLeftButton, 0, 0, 0); });
    // Prints only when the print-settings dialog returns a nonzero value.
    Command3D2.MouseUp = Command3D2_l.MouseUp = [this](int, int, double, double) {
        if (Druck_Einst_zeig() != 0) Protokoll_drucken(Protokoll_Datei);
    };
}

void ErgebEdit::Form_Load() {
    SetMousePointer(ui::vbHourglass);
    Label1.SetCaption(protokoll.Kopf.Proj_Name);
    Label2.SetCaption(protokoll.Kopf.Proj_Beschr);
    Datenbild(Picture_g, kEffizienzBalken);
    // Keeps the picture as loaded, so that Balken_einpassen always scales from the original and
    // not from a copy that has already been scaled.
    balken_ = draw::Picture(Picture_g.Picture());
    Design_setzen();
    SetMousePointer(ui::vbDefault);
}

void ErgebEdit::Design_setzen() {
    const std::int16_t design = kparam.Design_Nr;
    // Only designs 1 to 5 change the look; any other number keeps the white default set by the
    // constructor.
    if (design < 1 || design > 5) return;
    Hintergrundbild(Frame3D2, "QZ_Bk00.jpg");
    SetBackColor(0xE0E0E0);
    const double groesse = Design_Schriftgroesse();
    for (ui::Label* l : {&Label3, &Label4, &PrintHead_l, &Command3D1_l, &Command3D2_l, &Command3D3_l}) {
        l->SetForeColor(kWeiss);
        if (groesse > 0) l->SetFontSize(groesse);
        // Labels turn white on the background picture, take the design's font size when it is
        // above 0, and are bold except in designs 2 and 3.
        l->SetFontBold(design != 2 && design != 3);
    }
}

// The client widget's size converted from pixels to twips, the unit in which the controls are
// moved.
double ErgebEdit::InnenBreite() const { return ui::PixelsToTwips(ClientWidget()->width()); }
double ErgebEdit::InnenHoehe() const { return ui::PixelsToTwips(ClientWidget()->height()); }

// The page area runs from 0.045 to 0.67 of the inner width, with the surround at 0.67 and the
// scroll bar at 0.72. The buttons sit at fixed distances above the outer height: print 2400 twips,
// cancel 1800 and O.K. 1200.
void ErgebEdit::Form_Resize() {
    const double iw = InnenBreite();
    const double ih = InnenHoehe();
    const double aussen = Height();
    Frame3D2.Move(iw - Frame3D2.Width(), 0, Frame3D2.Width(), aussen + 100);
    Command3D2.SetTop(aussen - 2400);
    Command3D3.SetTop(aussen - 1800);
    Command3D1.SetTop(aussen - 1200);
    VScroll1.Move(0.72 * iw, 100, VScroll1.Width(), ih - 200);
    Shape1.Move(0.67 * iw, 1, Shape1.Width(), ih);
    // The strip above the page runs from the left surround to the right one.
    Shape6.Move(0, 0, 0.67 * iw, Shape6.Height());
    Shape2.Move(0.67 * iw, 500, Shape2.Width(), 0.95 * ih - 250);
    Shape3.Move(0, 0.95 * ih, 0.67 * iw, Shape3.Height());
    Shape4.Move(0, 0, 0.045 * iw, ih);
    Shape5.Move(0.045 * iw + 250, 0.95 * ih, 0.625 * iw, Shape5.Height());
    // A page already drawn is drawn again for the new size, so that it stays inside its surround.
    if (!gezeichnet_ || Aktiv_Flag == 1) return;
    Canvas().Cls();
    Protokoll_Ansicht();
}

void ErgebEdit::Form_Activate() {
    // The flag stays 1 for the whole activation, so handlers fired by the settings below do not
    // draw; the only draw is the explicit one at the end.
    Aktiv_Flag = 1;
    if (kparam.PrintHead_Mode == 0) PrintHead.SetValue(ui::vbChecked);
    if (kparam.PrintHead_Mode == 1) PrintHead.SetValue(ui::vbUnchecked);
    const Caption_Texte& t = texte;
    Command3D3_l.SetCaption(t.Abbruch_Cap);
    Label3.SetCaption(t.Projekt_Cap + " : ");
    Label4.SetCaption(t.Beschreibung_Cap + " : ");
    Command3D2_l.SetCaption(t.Drucken_Cap);
    PrintHead_l.SetCaption(t.Drucken_Cap + " " + t.Briefkopf_Cap);
    Datenbild(Command3D1, "OKcap.bmp");
    Datenbild(Command3D2, "Prcap.bmp");
    Datenbild(Command3D3, "abcap.bmp");
    Protokoll_Ansicht();
    Aktiv_Flag = 0;
}

void ErgebEdit::Protokoll_Ansicht() {
    gezeichnet_ = true;
    SetCaption(Eingaben().Caption);
    // Draws at least page 1, even when the scroll value lies below it.
    const int seiten = Protokoll_zeigen(*this, Caption(), std::max(1, VScroll1.Value()));
    // Setting the scroll bar to the pages does not draw again.
    const std::int16_t aktiv = Aktiv_Flag;
    Aktiv_Flag = 1;
    VScroll1.SetMax(seiten);
    // A value past the new last page is pulled back onto that page.
    if (VScroll1.Value() > seiten) VScroll1.SetValue(seiten);
    Aktiv_Flag = aktiv;
}

void ErgebEdit::Protokoll_drucken(const std::string& datei) {
    protocol::Protokoll_drucken(draw::ThePrinter(), datei, Caption(), balken_, Eingaben().Ergebnis);
}

void ErgebEdit::Balken_einpassen(double breite, double hoehe) {
    const QImage& bild = balken_.Image();
    const QSize pixel(ui::TwipsToPixels(breite), ui::TwipsToPixels(hoehe));
    // Nothing happens for a null picture, for a size below one pixel, or when the box already has
    // that size, so a redraw at an unchanged size does not scale again.
    if (bild.isNull() || pixel.width() < 1 || pixel.height() < 1 || Picture_g.Picture().size() == pixel) return;
    // Stretched to the exact size, with the aspect ratio ignored.
    Picture_g.SetPicture(bild.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

double ErgebEdit::Twips_X(double x) const {
    const draw::Canvas& c = Canvas();
    // For example, with ScaleLeft 0, ScaleWidth W and an inner width of 12000 twips, x = W/2 gives
    // 6000.
    return (x - c.ScaleLeft()) / c.ScaleWidth() * InnenBreite();
}

double ErgebEdit::Twips_Y(double y) const {
    const draw::Canvas& c = Canvas();
    return (y - c.ScaleTop()) / c.ScaleHeight() * InnenHoehe();
}

double ErgebEdit::Schriftfaktor() const {
    // A line of 8 points needs a line step of about 13 pixels; the page's height spans 1.035 of the window's.
    const double schritt = 0.014 * ui::TwipsToPixels(InnenHoehe()) / 1.035;
    // For example, an inner height of 1035 pixels gives a step of 14, so 14 / 13.3 is clamped to
    // 1.0; 690 pixels give about 9.33 and a factor of about 0.70; the factor never falls below
    // 0.6.
    return std::clamp(schritt / 13.3, 0.6, 1.0);
}

}  // namespace protocol
