/*
 * Shows the log p-h chart of one design cycle in a maximised window with a value panel at the
 * bottom. Auslegung_setzen must store the refrigerant and cycle before the window is shown. On
 * activation the window fills the what-if boxes, then Zeichnen builds a Dia_Ziel snapshot of that
 * design and the box texts, draws it, and copies the resulting box texts and panel values back.
 * Printing raises dia.LogPh_Modus by 3 so the next snapshot targets the printer, and a resize
 * redraws on the window with the mode lowered for that one drawing. A left click shows the
 * saturation state at its height in a floating box and in the panel.
 */
#include "logph_window.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/forms/data_picture.h"
#include "diagram/cursor_readout.h"
#include "diagram/diagram_state.h"
#include "plant/plant_lists.h"
#include "platform/draw/printer.h"
#include "platform/draw/printer_dialog.h"
#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/system/window_services.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen_clipboard.h"
#include "shell/language_texts.h"
#include "shell/print_services.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace diagram {

using shell::Caption_Texte;
using shell::Datenbild;
using shell::Hintergrundbild;
using shell::Design_Schriftgroesse;
using shell::kparam;
using shell::druckDienste;
using shell::prog;
using shell::texte;

namespace {

constexpr ui::Color kWeiss = 0xFFFFFF;
// Panel height in twips. Form_Resize pins the panel to the window's bottom edge at this height.
constexpr double kPanelHoehe = 1260;

// A caption or unit label stands on the panel's colour or picture.
void Auf_Panel(ui::Label& label) { label.SetBackStyle(ui::vbTransparent); }

// One caption, value and unit triple of a panel row.
void Tripel(ui::Label& caption, ui::Label& wert, ui::Label& einheit, double left, double top) {
    // The value box starts right after the 1450-wide caption, 30 higher and 60 taller. The unit
    // follows at +2500, leaving 50 after the 1000-wide box.
    caption.Move(left, top, 1450, 255);
    wert.Move(left + 1450, top - 30, 1000, 315);
    einheit.Move(left + 2500, top, 600, 255);
    Auf_Panel(caption);
    Auf_Panel(einheit);
}

// The room a caption keeps before its value box.
constexpr double kVorWertfeld = 90;

// A caption wider than its room before the value box starts further left, so that it ends a little before the box.
void Vor_Wertfeld(ui::Label& caption, const ui::Label& wert) {
    // AutoSize is on only long enough to measure the caption's natural width. It is then switched
    // off so the width given to Move holds.
    caption.SetAutoSize(true);
    const double breite = caption.Width();
    caption.SetAutoSize(false);
    // The caption takes whichever left edge lies further left: its natural width ending 90 before
    // the box, or the default 1450 before the box. With the box at 4570, a 1600-wide caption
    // starts at 2880, while a 1000-wide one keeps 3120 and gets width 1360.
    const double links = std::min(wert.Left() - kVorWertfeld - breite, wert.Left() - 1450);
    caption.Move(links, caption.Top(), wert.Left() - kVorWertfeld - links, 255);
}

void Wertfeld(ui::Label& wert) {
    wert.SetBackColor(kWeiss);
    wert.SetBorderStyle(ui::vbFixedSingle);
    wert.SetAlignment(ui::vbRightJustify);
    wert.SetFontSize(9.75);
    wert.SetFontBold(true);
}

// Moves a scroll bar to the whole-number part of a value; a value outside its range leaves it.
void Schieben(ui::ScrollBar& bar, double wert) {
    // floor turns −10.5 into −11. NaN, infinities and magnitudes of 1e6 or more leave the bar
    // alone, which keeps the int conversion in range.
    if (std::isfinite(wert) && std::fabs(wert) < 1e6) bar.SetValue(static_cast<int>(std::floor(wert)));
}

std::string Kurz(double v, int stellen) { return rt::CStr(rt::CutDecimal(v, stellen)); }

}  // namespace

ui::FormSlot<logp_H>& logp_HForm() {
    // A function-local static, so every caller shares the one slot created on the first call.
    static ui::FormSlot<logp_H> slot;
    return slot;
}

logp_H::logp_H() : ui::Form("logp_H") {
    SetBackColor(kWeiss);
    SetFont(ui::FontSpec{"MS Sans Serif", 8.25, true});
    SetTitleButtons(false, true);
    // AutoRedraw keeps what was drawn on the canvas when it is repainted.
    Canvas().SetAutoRedraw(true);
    Layout_Panel();

    StoffDatF.SetVisible(false);
    StoffDatF.Move(0, 0, 2700, 2820);
    // The read-out box has eight rows of caption, value and unit. Rows are 300 twips apart from
    // 90, so the last is at 2190, the close button sits at 2490, and the box is 2820 high.
    const std::array<std::array<ui::Label*, 3>, 8> box = {{{&Label30, &p0F, &Label21},
                                                            {&Label35, &psilabel, &Label32},
                                                            {&Label31, &t0F, &Label20},
                                                            {&Label33, &tG, &Label34},
                                                            {&Label29, &hsF, &Label22},
                                                            {&Label28, &hTF, &Label23},
                                                            {&Label27, &rhoSF, &Label24},
                                                            {&Label26, &rhoTF, &Label25}}};
    for (std::size_t i = 0; i < box.size(); ++i) {
        const double top = 90 + 300.0 * i;
        box[i][0]->Move(90, top, 500, 255);
        box[i][1]->Move(600, top - 30, 1200, 285);
        box[i][1]->SetAlignment(ui::vbRightJustify);
        box[i][1]->SetBorderStyle(ui::vbFixedSingle);
        box[i][1]->SetBackColor(kWeiss);
        box[i][2]->Move(1860, top, 780, 255);
        Auf_Panel(*box[i][0]);
        Auf_Panel(*box[i][2]);
    }
    Command1.Move(900, 2490, 900, 285);
    Command1.Click = [this] { StoffDatF.SetVisible(false); };

    Picture2.SetVisible(false);
    // These are the ranges of the whole-number positions Schieben sets: temperatures in °C and
    // pressures in bar.
    const std::array<std::pair<ui::ScrollBar*, std::pair<int, int>>, 8> bereiche = {
        {{&to_scroll, {-60, 20}},
         {&tc_Scroll, {-20, 70}},
         {&toh_EV_Scroll, {0, 25}},
         {&toh_SL_Scroll, {0, 25}},
         {&tu_Scroll, {0, 30}},
         {&tu_WT_Scroll, {0, 30}},
         {&p_GC_Scroll, {30, 135}},
         {&p_Int_Scroll, {20, 70}}}};
    for (const auto& [bar, bereich] : bereiche) {
        bar->SetMin(bereich.first);
        bar->SetMax(bereich.second);
    }
    // The pressure boxes stay hidden unless Werte_fuellen finds a transcritical design.
    p_GC_act.SetVisible(false);
    p_Int_act.SetVisible(false);

    // The picture button and its caption label both answer the click.
    Command3D1.Click = Command3D1_l.Click = [this] { OK(); };
    // The window has nothing to cancel: Escape closes it.
    SetEscape([this] { Unload(); });
    Command3D2.Click = Command3D2_l.Click = [this] { Drucken(); };
}

void logp_H::Layout_Panel() {
    Panel3D1.SetBackColor(draw::QBColor(7));
    // The refrigerant's name and GWP take the first column's two lower rows, wide enough for the longest.
    Label1.Move(120, 60, 2900, 255);
    Auf_Panel(Label1);
    Kmittel.Move(120, 450, 2900, 315);
    Tripel(Label2, VerdTemp, Label4, 3120, 60);
    Tripel(Label3, KondTemp, Label5, 6270, 60);
    Tripel(Label16, tGlide, Label17, 9420, 60);
    Tripel(Label6, DruckV, Label8, 3120, 480);
    Tripel(Label7, UeberhVD, Label9, 6270, 480);
    Tripel(Label18, xDampf, Label19, 9420, 480);
    Tripel(Label10, EndSaugG, Label11, 3120, 900);
    Tripel(Label13, EnthDiff, Label12, 6270, 900);
    Tripel(Label15, VerdLeist_DIN, Label14, 9420, 900);
    for (ui::Label* l : {&Kmittel, &VerdTemp, &KondTemp, &tGlide, &DruckV, &UeberhVD, &xDampf, &EndSaugG, &EnthDiff,
                         &VerdLeist_DIN})
        Wertfeld(*l);
    Kmittel.SetAlignment(ui::vbLeftJustify);
    // The glide row stays hidden until a read-out hits a mixture.
    for (ui::Label* l : {&Label16, &tGlide, &Label17, &Label19}) l->SetVisible(false);
    // The buttons take their places when the window is resized.
    for (auto [knopf, beschriftung] : {std::pair{&Command3D1, &Command3D1_l}, std::pair{&Command3D2, &Command3D2_l}})
        ui::ArrangePictureButton(*knopf, *beschriftung, knopf->Left(), knopf->Top());
}

void logp_H::Auslegung_setzen(std::shared_ptr<const refrigerant::Fluid> fluid, const refrigerant::Kreislauf& kreis,
                              std::optional<double> tc_Winter, bool Winter_vom_Jahr) {
    // fluid_ is dereferenced on activation and by every read-out, so this must run before Show.
    fluid_ = std::move(fluid);
    auslegung_ = kreis;
    tc_Winter_ = tc_Winter;
    Winter_vom_Jahr_ = Winter_vom_Jahr;
    // Records the design condensing temperature in kelvin.
    logpH_Var.tcK_Start = kreis.Kreis_Zustand.tc_K;
}

void logp_H::Form_Load() {
    Move(ui::Screen::WorkLeft(), ui::Screen::WorkTop(), ui::Screen::WorkWidth(), ui::Screen::WorkHeight());
    SetWindowState(ui::vbMaximized);
    Design_setzen();
    // This runs after Design_setzen because the design's font size changes the caption widths it
    // measures.
    for (const auto& [caption, wert] : {std::pair{&Label2, &VerdTemp}, {&Label3, &KondTemp}, {&Label16, &tGlide},
                                        {&Label6, &DruckV}, {&Label7, &UeberhVD}, {&Label18, &xDampf},
                                        {&Label10, &EndSaugG}, {&Label13, &EnthDiff}, {&Label15, &VerdLeist_DIN}})
        Vor_Wertfeld(*caption, *wert);
}

// Designs 1 to 5: background pictures, flat panels and white captions, bold except for designs 2 and 3.
void logp_H::Design_setzen() {
    const std::int16_t design = kparam.Design_Nr;
    // Design numbers outside 1 to 5 keep the constructor's look.
    if (design < 1 || design > 5) return;
    Hintergrundbild(Panel3D1, "QZ_Bk011.jpg");
    Hintergrundbild(StoffDatF, "QZ_Bk042.jpg");
    Panel3D1.SetAppearance(ui::vbFlat);
    StoffDatF.SetAppearance(ui::vbFlat);
    const double schrift = Design_Schriftgroesse();
    for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10,
                         &Label11, &Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19,
                         &Command3D1_l, &Command3D2_l}) {
        l->SetForeColor(draw::QBColor(15));
        // A size of 0 or less from Design_Schriftgroesse keeps each label's current size.
        if (schrift > 0) l->SetFontSize(schrift);
        l->SetFontBold(design != 2 && design != 3);
    }
}

void logp_H::Form_Resize() {
    const QWidget* innen = ClientWidget();
    // The client size in pixels is converted to twips, the unit all Move calls use.
    const double breite = innen->width() * ui::Screen::TwipsPerPixelX();
    const double hoehe = innen->height() * ui::Screen::TwipsPerPixelY();
    Panel3D1.Move(0, hoehe - kPanelHoehe, breite, kPanelHoehe);
    // The buttons stand at the right edge of the window (maximised, it is the screen's).
    Command3D1.Move(breite - 2700, 60, 2415, 495);
    Command3D2.Move(breite - 2700, 660, 2415, 495);
    // A chart already drawn is drawn again for the new size, on the window, so that its read-out clicks and
    // labels land where they belong.
    if (!gezeichnet_ || logpH_Var.Druck_aktiv == 1) return;
    const std::int16_t modus = dia.LogPh_Modus;
    // Modes 4 to 6 are print modes (Drucken adds 3). They are lowered so the snapshot targets the
    // window, then restored after the drawing.
    if (modus >= 4) dia.LogPh_Modus = static_cast<std::int16_t>(modus - 3);
    StoffDatF.SetVisible(false);
    Zeichnen();
    dia.LogPh_Modus = modus;
}

void logp_H::Form_Activate() {
    // Activations during a print leave captions, boxes and chart as they are.
    if (logpH_Var.Druck_aktiv == 1) return;
    const Caption_Texte& t = texte;
    Label1.SetCaption(t.Kaeltemittel_Cap + prog.Trenn);
    Datenbild(Command3D1, "OKCAP.bmp");
    Command3D2_l.SetCaption("      " + t.Drucken_Cap);
    Datenbild(Command3D2, "PRCAP.bmp");
    for (ui::Label* l : {&Label4, &Label5, &Label11, &Label17, &Label20, &Label34}) l->SetCaption(t.Unit_C);
    prog.Lade_Sperre = 1;
    Werte_fuellen();
    // Lade_Sperre is 1 only while the boxes and bars are being set, and 0 again before drawing.
    prog.Lade_Sperre = 0;
    Zeichnen();
    // From here on, resizes redraw the chart.
    gezeichnet_ = true;
    SetCaption(rt::Prog_Titel + " " + kparam.Prog_Version + " : h,log p - " + t.Diagramm_Cap + " " + fluid_->Name);
    Kmittel.SetCaption(fluid_->Name + " / GWP =" + rt::Str(fluid_->GWP));
}

// The what-if boxes from the cycle variables and the first four design defaults.
void logp_H::Werte_fuellen() {
    const double t0 = auslegung_.Kreis_Zustand.t0_K - 273.15, tc = auslegung_.Kreis_Zustand.tc_K - 273.15;
    to_act.SetText(rt::CStr(t0, "."));
    Schieben(to_scroll, t0);
    tc_act.SetText(rt::CStr(tc, "."));
    Schieben(tc_Scroll, tc);

    std::array<std::string, 4> vorgabe;
    // SubAct.dat supplies four defaults in the order of felder: evaporator superheat, suction-line
    // superheat, subcooling and exchanger subcooling. Verdampf4 and Teilueberflutet override the
    // first two.
    const int nr = files::FreeFile();
    files::Open_Input("SubAct.dat", nr);
    for (std::string& v : vorgabe) files::Input(nr, v);
    files::Close(nr);
    if (dia.Verd_Typ == plant::Expansion::Verdampf4) {
        vorgabe[0] = "2";
        vorgabe[1] = "5";
    } else if (dia.Verd_Typ == plant::Expansion::Teilueberflutet) {
        vorgabe[0] = "1";
        vorgabe[1] = "4";
    }
    const std::array<std::pair<ui::TextBox*, ui::ScrollBar*>, 4> felder = {
        {{&toh_EV_act, &toh_EV_Scroll}, {&toh_SL_act, &toh_SL_Scroll}, {&tu_act, &tu_Scroll}, {&tu_WT_act, &tu_WT_Scroll}}};
    for (std::size_t i = 0; i < felder.size(); ++i) {
        felder[i].first->SetText(vorgabe[i]);
        // The bar takes the text's number as Val_Komma reads it. A text it reads as non-finite
        // leaves the bar.
        Schieben(*felder[i].second, rt::Val_Komma(vorgabe[i]));
    }

    if (auslegung_.CO2_Transkrit == 0) {
        Picture2.SetWidth(1440);
    } else {
        dia.pMD_Dia = auslegung_.Satt_t0.p0 + 8;  // the receiver lies 8 bar above the evaporating pressure
        p_GC_act.SetText(rt::CStr(auslegung_.pGasK_bar));
        p_GC_act.SetVisible(true);
        // Rounding to the nearest bar first makes Schieben's floor keep that whole value, so 72.6
        // sets 73.
        Schieben(p_GC_Scroll, std::nearbyint(auslegung_.pGasK_bar));
        p_Int_act.SetText(rt::CStr(dia.pMD_Dia));
        p_Int_act.SetVisible(true);
        Schieben(p_Int_Scroll, std::nearbyint(dia.pMD_Dia));
        // Widened to hold the two pressure boxes. Picture19 then stays 550 twips from the right
        // edge.
        Picture2.SetWidth(2600);
    }
    Picture19.SetLeft(Picture2.Width() - 550);
}

// A fresh snapshot for each drawing: the stored design copied, the current box texts and the panel
// captions.
Dia_Ziel logp_H::Zeichenziel() {
    Dia_Ziel z;
    z.fluid = fluid_.get();
    z.kreis = auslegung_;
    z.tc_Winter = tc_Winter_;
    z.Winter_vom_Jahr = Winter_vom_Jahr_;
    z.fenster = &Canvas();
    z.Bildschirm_Hoehe = ui::Screen::Height();
    // Only in modes 4 and above do papier and drucker point at the printer and vorbild at the
    // stored page model. Otherwise they keep Dia_Ziel's defaults.
    if (dia.LogPh_Modus >= 4) {
        z.papier = z.drucker = &draw::ThePrinter();
        z.vorbild = &seitenvorbild_;
    }
    z.Druck_Kopf = druckDienste.Druck_Kopf;
    z.kopf = Kopf;
    z.werte = {to_act.Text(), tc_act.Text(), toh_EV_act.Text(), toh_SL_act.Text(), tu_act.Text(), tu_WT_act.Text()};
    z.anzeige = {VerdTemp.Caption(), KondTemp.Caption(), EnthDiff.Caption(), VerdLeist_DIN.Caption(), xDampf.Caption(),
                 EER_ACT.Caption(),  DruckV.Caption(),   UeberhVD.Caption(), EndSaugG.Caption(),      Label19.Visible()};
    return z;
}

void logp_H::Zeichnen() {
    SetMousePointer(ui::vbHourglass);
    Dia_Ziel z = Zeichenziel();
    LogPh_zeichnen(z);
    const std::array<std::pair<ui::TextBox*, std::string*>, 6> boxen = {{{&to_act, &z.werte.to_act},
                                                                         {&tc_act, &z.werte.tc_act},
                                                                         {&toh_EV_act, &z.werte.toh_EV_act},
                                                                         {&toh_SL_act, &z.werte.toh_SL_act},
                                                                         {&tu_act, &z.werte.tu_act},
                                                                         {&tu_WT_act, &z.werte.tu_WT_act}}};
    // Whatever the drawing leaves in the snapshot's box texts and panel values goes back into the
    // window.
    for (const auto& [box, text] : boxen) box->SetText(*text);
    const Dia_Anzeige& a = z.anzeige;
    const std::array<std::pair<ui::Label*, const std::string*>, 9> labels = {{{&VerdTemp, &a.VerdTemp},
                                                                             {&KondTemp, &a.KondTemp},
                                                                             {&EnthDiff, &a.EnthDiff},
                                                                             {&VerdLeist_DIN, &a.VerdLeist_DIN},
                                                                             {&xDampf, &a.xDampf},
                                                                             {&EER_ACT, &a.EER_ACT},
                                                                             {&DruckV, &a.DruckV},
                                                                             {&UeberhVD, &a.UeberhVD},
                                                                             {&EndSaugG, &a.EndSaugG}}};
    for (const auto& [label, text] : labels) label->SetCaption(*text);
    Label19.SetVisible(a.Label19_sichtbar);
    SetMousePointer(ui::vbDefault);
}

void logp_H::OK() {
    // Waits half a second before closing.
    sys::Warte_ms(500);
    Unload();
}

void logp_H::Drucken() {
    // Modes 1 to 3 become 4 to 6, and any other mode is left as it is. Nothing here lowers it
    // again.
    if (dia.LogPh_Modus >= 1 && dia.LogPh_Modus <= 3) dia.LogPh_Modus += 3;
    logpH_Var.Druck_aktiv = 1;
    // The program's own settings dialog is used when one is set, otherwise the printer dialog. An
    // answer of 0 draws nothing.
    const std::int16_t antwort = druckDienste.Druck_Einst_zeig
                                     ? druckDienste.Druck_Einst_zeig()
                                     : std::int16_t(draw::ShowPrinterDialog(draw::ThePrinter(), rt::Prog_Titel));
    if (antwort != 0) {
        // What the window's drawing takes, drawn on the model window, whatever this window's size.
        seitenvorbild_ = Dia_Seitenvorbild(Zeichenziel());
        // With the mode raised, this drawing goes to the printer.
        Zeichnen();
    }
    // Cleared so that activations and resizes act again.
    logpH_Var.Druck_aktiv = 0;
}

void logp_H::Form_MouseDown(int Button, int, double X, double Y) {
    if (Button == ui::vbLeftButton) Ablesung_zeigen(X, Y);
}

// The saturation state at the clicked height, in the box beside the click and in the bottom panel.
void logp_H::Ablesung_zeigen(double X, double Y) {
    const draw::Canvas& c = Canvas();
    const QWidget* innen = ClientWidget();
    StoffDatF.SetVisible(true);
    // Chart units map to twips as a fraction of the scale width and height. The box appears 8
    // chart units right of the click.
    StoffDatF.SetLeft((X + 8 - c.ScaleLeft()) / c.ScaleWidth() * innen->width() * ui::Screen::TwipsPerPixelX());
    StoffDatF.SetTop((Y - c.ScaleTop()) / c.ScaleHeight() * innen->height() * ui::Screen::TwipsPerPixelY());
    // Only the click's height counts: the read-out depends on the pressure level, not on X.
    const Cursor_Werte w = Cursor_Ablesung(*fluid_, Y);
    const Caption_Texte& t = texte;
    const std::array<std::pair<ui::Label*, std::string>, 12> neu = {{{&Label2, "p :"},
                                                                     {&Label4, "bar a"},
                                                                     {&Label3, "t :"},
                                                                     {&Label5, t.Unit_C},
                                                                     {&Label6, "h´ :"},
                                                                     {&Label8, t.Unit_kJ_kg},
                                                                     {&Label7, "h´´:"},
                                                                     {&Label9, t.Unit_kJ_kg},
                                                                     {&Label10, "roh´ :"},
                                                                     {&Label11, "kg/m³"},
                                                                     {&Label13, "roh´´:"},
                                                                     {&Label12, "kg/m³"}}};
    for (const auto& [label, text] : neu) {
        label->SetCaption(text);
        label->SetVisible(true);
    }
    for (ui::Label* l : {&VerdTemp, &KondTemp, &DruckV, &UeberhVD, &EndSaugG, &EnthDiff}) l->SetVisible(true);
    // A pressure of 0 or less shows kKeinWert in all three pressure fields.
    const bool druck = w.p > 0;
    VerdTemp.SetCaption(druck ? Kurz(w.p, 2) : kKeinWert);
    p0F.SetCaption(druck ? Kurz(w.p, 2) : kKeinWert);
    // 14.504 psi per bar, so 2 bar shows 29.0.
    psilabel.SetCaption(druck ? Kurz(14.504 * w.p, 1) : kKeinWert);
    if (!w.gefunden) {
        // Above or below the table there are no saturation values to show, only the pressure of the height.
        for (ui::Label* l : {&KondTemp, &t0F, &tG, &DruckV, &hsF, &UeberhVD, &hTF, &EndSaugG, &rhoSF, &EnthDiff,
                             &rhoTF})
            l->SetCaption(kKeinWert);
        return;
    }
    // For a mixture, tGlide shows the second temperature and xDampf shows the glide |t1 − t2|.
    // With t1 −10.3 and t2 −5.1, that gives 5.2.
    if (w.Gemisch) {
        for (ui::Label* l : {&Label16, &Label17, &Label18, &Label19, &xDampf, &tGlide}) l->SetVisible(true);
        Label3.SetCaption("t´ :");
        Label18.SetCaption("Glide   :");
        tGlide.SetCaption(Kurz(w.t2, 1));
        xDampf.SetCaption(Kurz(std::fabs(w.t1 - w.t2), 1));
    }
    KondTemp.SetCaption(Kurz(w.t1, 1));
    t0F.SetCaption(Kurz(w.t1, 1));
    tG.SetCaption(Kurz(w.t2, 1));
    DruckV.SetCaption(Kurz(w.h1, 1));
    hsF.SetCaption(Kurz(w.h1, 1));
    UeberhVD.SetCaption(Kurz(w.h2, 1));
    hTF.SetCaption(Kurz(w.h2, 1));
    EndSaugG.SetCaption(Kurz(w.rho1, 1));
    rhoSF.SetCaption(Kurz(w.rho1, 1));
    // The panel shows this density with two decimals, while the box's rhoTF shows one.
    EnthDiff.SetCaption(Kurz(w.rho2, 2));
    rhoTF.SetCaption(Kurz(w.rho2, 1));
}

}  // namespace diagram
