#include "results/forms/results_window.h"

#include <algorithm>
#include <string>

#include "platform/draw/printer.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/ui/application.h"
#include "platform/ui/screen_clipboard.h"
#include "platform/ui/twips.h"
#include "results/forms/results_chart.h"
#include "shell/fixed_texts.h"
#include "shell/forms/data_picture.h"
#include "shell/forms/form_looks.h"
#include "shell/language_texts.h"
#include "shell/print_services.h"
#include "shell/settings.h"

namespace results {

using shell::Bilddesign;
using shell::Caption_Texte;
using shell::Datenbild;
using shell::Design_Beschriftung;
using shell::Hintergrundbild;
using shell::druckDienste;
using shell::kparam;
using shell::texte;

namespace {

constexpr ui::Color kGelb = 0x00FFFF, kGruen = 0x00FF00, kBlau = 0xFF0000, kSchwarz = 0x000000, kViolett = 0x800080;
constexpr int kWeiss = 15;
constexpr double kKnopfAbstand = 2580;
// The logo box's designed width.
constexpr double kLogoBreite = 3615;
// The heading lines stand 250 chart units apart; a line of 10 points needs 16 pixels.
constexpr double kZeilenEinheiten = 250, kZeilenPixel = 16;
// The legend's two rows: the upper one this far above the button bar, the lower one a row lower.
constexpr double kLegendenAbstand = 700, kZeilenAbstand = 330, kLegendenHoehe = 300;

std::string Jahres_Eintrag() { return texte.Monat1_Txt + " - " + texte.Monat12_Txt; }
std::string Art_Eintrag1() { return texte.Kaelteleistung_Cap + "/" + texte.Energiebedarf_Cap; }

void Legendenfeld(ui::Shape& feld, ui::Color farbe) {
    feld.SetFillStyle(ui::vbFSSolid);
    feld.SetFillColor(farbe);
    feld.SetBorderColor(farbe);
}

}  // namespace

ui::FormSlot<SUN>& SUNForm() {
    static ui::FormSlot<SUN> slot;
    return slot;
}

void SUN_zeigen(const ErgebnisEingaben& eingaben) {
    SUN& fenster = SUNForm().Get();
    fenster.Eingaben = eingaben;
    fenster.Show(ui::vbModal);
}

SUN::SUN() : ui::Form("SUN") {
    Move(0, 0, 18690, 11010);
    SetTitleButtons(false, true);
    SetBackColor(ui::kDialogGrey);
    SetFont({"MS Sans Serif", 8.25, true});
    Canvas().SetAutoRedraw(true);

    Combo1.Move(10260, 60, 3495, 315);
    Combo2.Move(10260, 480, 3495, 315);
    Legende_einrichten();

    SSPanel1.Move(0, 9480, 18015, 1515);
    const std::pair<ui::PictureButton*, ui::Label*> knoepfe[] = {
        {&OKbutt, &OKbutt_l}, {&abbutt, &abbutt_l}, {&Printbutt, &Printbutt_l}, {&DataButt, &DataButt_l}};
    double left = 300;
    for (const auto& [knopf, beschriftung] : knoepfe) {
        ui::ArrangePictureButton(*knopf, *beschriftung, left, 540);
        knopf->SetAutoSize(true);
        left += kKnopfAbstand;
    }
    OKbutt_l.SetFont({"MS Sans Serif", 9.75, true});
    Picture1.Move(13980, 120, kLogoBreite, 1275);
    Combo3.Move(14400, 630, 1215, 315);

    Panel3D1.Move(0, 0, 15195, 9495);
    Panel3D1.SetVisible(false);
    Tabellenfeld_einrichten();

    OKbutt.Click = OKbutt_l.Click = abbutt.Click = abbutt_l.Click = [this] { Unload(); };
    SetEscape([this] { Unload(); });
    Printbutt.Click = Printbutt_l.Click = [this] { Drucken(); };
    DataButt.Click = DataButt_l.Click = [this] { Data_mach(); };
    Command3D1.Click = [this] { Panel3D1.SetVisible(false); };
    Combo1.Click = [this] {
        if (Combo_Sperre == 0) Periode_gewaehlt();
    };
    Combo3.Click = [this] {
        if (Combo_Sperre != 0) return;
        std::string text = Combo3.Text();
        double n = rt::Val_Komma(text) * 5;
        if (n <= 0) n = 1;
        Spread1.SetTopRow(static_cast<int>(n));
    };
}

void SUN::Legende_einrichten() {
    Legendenfeld(Shape1, kGelb);
    Legendenfeld(Shape2, kGruen);
    Legendenfeld(Shape3, kBlau);
    Line1.SetBorderColor(kBlau);
    Line2.SetBorderColor(kSchwarz);
    Line3.SetBorderColor(kViolett);
    for (ui::Line* l : {&Line1, &Line2, &Line3}) l->SetBorderWidth(4);
    for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}) l->SetBackStyle(ui::vbTransparent);
}

// The legend's shown entries in two rows above the button bar, the bars' in the upper row and the lines' in
// the lower one, three columns across the window's width.
void SUN::Legende_anordnen() {
    const double spalte = (Width() - 240) / 3;
    const double oben = SSPanel1.Top() - kLegendenAbstand;
    const std::pair<ui::Shape*, ui::Label*> kaesten[] = {{&Shape1, &Label1}, {&Shape3, &Label3}, {&Shape2, &Label2}};
    const std::pair<ui::Line*, ui::Label*> linien[] = {{&Line1, &Label4}, {&Line2, &Label5}, {&Line3, &Label6}};
    int k = 0;
    for (const auto& [feld, text] : kaesten) {
        if (!feld->Visible()) continue;
        const double x = 240 + spalte * k++;
        feld->Move(x, oben, 435, 255);
        text->Move(x + 555, oben, spalte - 600, kLegendenHoehe);
    }
    k = 0;
    for (const auto& [linie, text] : linien) {
        if (!linie->Visible()) continue;
        const double x = 240 + spalte * k++;
        linie->SetPoints(x, oben + kZeilenAbstand + 130, x + 435, oben + kZeilenAbstand + 130);
        text->Move(x + 555, oben + kZeilenAbstand, spalte - 600, kLegendenHoehe);
    }
}

void SUN::Form_Load() {
    const Caption_Texte& t = texte;
    // The window opens maximised, within the screen's work area.
    Move(ui::Screen::WorkLeft(), ui::Screen::WorkTop(), ui::Screen::WorkWidth(), ui::Screen::WorkHeight());
    SetWindowState(ui::vbMaximized);
    Combo_Sperre = 1;
    Combo1.AddItem(Jahres_Eintrag());
    for (int m = 1; m <= 12; ++m) Combo1.AddItem(t.Monat_Txt(m));
    Combo1.SetText(Jahres_Eintrag());
    // The one chart kind there is: no chart draws the heating series, so that kind is not offered.
    Combo2.AddItem(Art_Eintrag1());
    Combo2.SetText(Art_Eintrag1());
    Legende_setzen(true);
    Scroll_combo(500, 1);
    if (Bilddesign()) {
        Hintergrundbild(*this, "QZ_Bk011.jpg");
        Hintergrundbild(SSPanel1, "QZ_Bk011.jpg");
        Hintergrundbild(Panel3D1, "QZ_Bk011.jpg");
        Spread1.SetBackColor(ui::kGridLightGrey);
        Design_Beschriftung(
            {&OKbutt_l, &abbutt_l, &Printbutt_l, &DataButt_l, &Label1, &Label2, &Label3, &Label4, &Label5, &Label6,
             &Markierung});
    }
    Panel3D1.Move(1, 1);
    Combo_Sperre = 0;
}

void SUN::Form_Activate() {
    const Caption_Texte& t = texte;
    SetMousePointer(ui::vbHourglass);
    // The window fills the screen and is not moved.
    Datenbild(OKbutt, "okcap.bmp");
    abbutt_l.SetCaption(t.Abbruch_Cap);
    Datenbild(abbutt, "abcap.bmp");
    Datenbild(Picture1, "logo.bmp");
    Picture1.LoadPicture(kparam.Logo_Pfad);
    logo_ = Picture1.Picture();
    Logo_zeigen();
    Printbutt_l.SetCaption(t.Drucken_Cap);
    Datenbild(Printbutt, "Prcap.bmp");
    SetCaption(t.AirCoCap_89 + " - " + t.Leistung_Cap + " " + t.Diagramm_Cap);
    Datenbild(DataButt, "stcap.bmp");
    // The language files hold no word for it.
    DataButt_l.SetCaption(shell::Deutsch_oder_Englisch("Daten", "Data"));
    CopyLabel.SetCaption(t.Kopieren_Cap);
    PasteLabel.SetCaption(t.Einfuegen_Cap);
    CutLabel.SetCaption(t.Ausschneiden_Cap);
    DeleteLabel.SetCaption(t.Loeschen_Cap);
    // The period the box shows: the year at the opening, the chosen one when a dialog has closed over it.
    Periode_gewaehlt();
    SetMousePointer(ui::vbDefault);
}

void SUN::Form_Resize() {
    // Laid out in twips, whatever scale the last chart left on the drawing.
    Panel3D1.SetWidth(Width() - 240);
    SSPanel1.SetWidth(Panel3D1.Width());
    // The row-jump box beside the button that shows the table; the logo right of it, at most as wide as designed.
    Combo3.SetLeft(DataButt.Left() + DataButt.Width() + 120);
    const double logo_links = std::max(SSPanel1.Width() - 3950, Combo3.Left() + Combo3.Width() + 120);
    Picture1.Move(logo_links, 120, std::min(kLogoBreite, SSPanel1.Width() - 120 - logo_links), Picture1.Height());
    Logo_zeigen();
    Panel3D1.SetHeight(Height() - SSPanel1.Height() - 540);
    Tabelle_anordnen();
    SSPanel1.SetTop(Panel3D1.Height() + 30);
    Legende_anordnen();
    // A chart already shown is drawn again for the new size.
    if (reihen_.Punkte() > 0) Graf_zeichnen(reihen_.Punkte() == kErgStunden ? 4 : 2);
    ui::DoEvents();
}

void SUN::Form_Click() { Panel3D1.SetVisible(false); }

void SUN::Logo_zeigen() {
    if (logo_.isNull()) return;
    const QSize kasten(ui::TwipsToPixels(Picture1.Width()), ui::TwipsToPixels(Picture1.Height()));
    const bool zu_gross = logo_.width() > kasten.width() || logo_.height() > kasten.height();
    Picture1.SetPicture(zu_gross ? logo_.scaled(kasten, Qt::KeepAspectRatio, Qt::SmoothTransformation) : logo_);
}

void SUN::Scroll_combo(std::int16_t nn, std::int16_t n_set) {
    Combo_Sperre = 1;
    Combo3.Clear();
    for (int i = 0; i <= nn / 5; ++i) Combo3.AddItem(rt::Str(i));
    Combo3.SetText(rt::Str(n_set));
    Combo_Sperre = 0;
}

void SUN::Graf_Daten_lesen(std::int16_t art, const std::string& Monat) {
    ui::DoEvents();
    reihen_ = results::Graf_Daten_lesen(art, Monat, Eingaben.Abtau_Faktor);
}

void SUN::Periode_gewaehlt() {
    const std::string periode = Combo1.Text();
    if (Combo2.Text() != Art_Eintrag1()) return;
    const bool jahr = periode == Jahres_Eintrag();
    Graf_Daten_lesen(jahr ? Graf_Jahr : Graf_Monat, jahr ? "" : periode);
    Graf_zeichnen(jahr ? 2 : 4);
}

void SUN::Legende_setzen(bool jahr) {
    const std::pair<ui::Control*, ui::Label*> eintraege[] = {{&Shape1, &Label1}, {&Shape2, &Label2},
                                                             {&Shape3, &Label3}, {&Line1, &Label4},
                                                             {&Line2, &Label5}, {&Line3, &Label6}};
    for (const auto& [zeichen, text] : eintraege) {
        zeichen->SetVisible(false);
        text->SetVisible(false);
    }
    for (const Legenden_Eintrag& e : Legende(jahr)) {
        const auto& [zeichen, text] = eintraege[e.rolle];
        zeichen->SetVisible(true);
        text->SetVisible(true);
        text->SetCaption(e.text);
    }
    Legende_anordnen();
}

void SUN::Graf_zeichnen(std::int16_t art) {
    ui::DoEvents();
    ui::PictureCanvas& fenster = Canvas();
    if (art != 3) fenster.Cls();
    fenster.SetForeColor(draw::QBColor(kparam.Design_Nr == 2 || kparam.Design_Nr == 3 ? kWeiss : 0));
    fenster.SetFontSize(10);
    fenster.SetFontBold(false);
    const bool jahr = reihen_.Punkte() != kErgStunden;
    const std::string periode = jahr ? Jahres_Eintrag() : Combo1.Text();
    if (art == 2 || art == 4) {
        Legende_setzen(art == 2);
        // The chart's foot stays above the legend; on a low window the texts shrink with the chart, so that
        // the heading lines keep apart.
        const double hoehe = ClientWidget()->height();
        const double unten = Fenster_unten(Shape1.Top() / ui::PixelsToTwips(hoehe));
        fenster.SetFontSize(10 * std::clamp(hoehe / (unten + 1000) * kZeilenEinheiten / kZeilenPixel, 0.7, 1.0));
        Grafik_zeichnen(fenster, reihen_, art == 2, Grafik_Ziel::Fenster, Eingaben, periode, {.fenster_unten = unten});
    }
    if (art != 3) return;
    draw::Printer& drucker = draw::ThePrinter();
    if (druckDienste.Druck_Kopf)
        druckDienste.Druck_Kopf(Eingaben.Kopf, rt::Prog_Titel + " " + kparam.Prog_Version + " - " + texte.SunDruck_Cap,
                                "1", 3000, 12000, 0);
    drucker.SetForeColor(draw::QBColor(0));
    drucker.SetFontSize(9);
    // The printout is the chart the window shows: the year or the month chosen.
    Grafik_zeichnen(drucker, reihen_, jahr, Grafik_Ziel::Drucker, Eingaben, periode,
                    {.kopf_zuwachs = druckDienste.Kopf_Zuwachs});
    drucker.EndDoc();
}

void SUN::Drucken() {
    if (druckDienste.Druck_Einst_zeig && druckDienste.Druck_Einst_zeig() != 0) Graf_zeichnen(3);
}

}  // namespace results
