#include "results/forms/results_window.h"

#include <string>

#include "climate/forms/form_looks.h"
#include "platform/draw/printer.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/ui/application.h"
#include "platform/ui/screen_clipboard.h"
#include "results/forms/results_chart.h"
#include "shell/forms/data_picture.h"
#include "shell/language_texts.h"
#include "shell/print_services.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace results {

using climate::Bilddesign;
using climate::Design_Beschriftung;
using shell::Caption_Texte;
using shell::Datenbild;
using shell::druckDienste;
using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

constexpr ui::Color kGrau = 0xC0C0C0;
constexpr ui::Color kGelb = 0x00FFFF, kGruen = 0x00FF00, kBlau = 0xFF0000, kSchwarz = 0x000000;
constexpr ui::Color kGitterHell = 0xE0E0E0;
constexpr int kWeiss = 15;
constexpr double kKnopfAbstand = 2580;
// A legend text reaches up to the next legend entry.
constexpr double kLegendenBreite = 2800, kLegendenHoehe = 300;

std::string Jahres_Eintrag() { return texte.Monat1_Txt + " - " + texte.Monat12_Txt; }
std::string Art_Eintrag1() { return texte.Kaelteleistung_Cap + "/" + texte.Energiebedarf_Cap; }
std::string Art_Eintrag2() { return texte.Leistung_Cap + " " + texte.HEATCAP_32 + "/" + texte.WRG_Cap; }

void Legendenfeld(ui::Shape& feld, ui::Color farbe, double left) {
    feld.Move(left, 9060, 435, 255);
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
    SetBackColor(kGrau);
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
    Picture1.Move(13980, 120, 3615, 1275);
    Combo3.Move(14400, 360, 1215, 315);

    Panel3D1.Move(0, 0, 15195, 9495);
    Panel3D1.SetVisible(false);
    Tabellenfeld_einrichten();

    OKbutt.Click = OKbutt_l.Click = abbutt.Click = abbutt_l.Click = [this] { Unload(); };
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
    Legendenfeld(Shape1, kGelb, 1800);
    Legendenfeld(Shape2, kGruen, 5220);
    Legendenfeld(Shape3, kBlau, 8640);
    Line1.SetPoints(11940, 8940, 12540, 8940);
    Line1.SetBorderColor(kBlau);
    Line2.SetPoints(11940, 9240, 12540, 9240);
    Line2.SetBorderColor(kSchwarz);
    for (ui::Line* l : {&Line1, &Line2}) l->SetBorderWidth(4);
    const std::pair<ui::Label*, std::pair<double, double>> labels[] = {
        {&Label1, {2280, 9060}}, {&Label2, {5700, 9060}}, {&Label3, {9120, 9060}}, {&Label4, {12720, 8820}},
        {&Label5, {12720, 9120}}};
    for (const auto& [label, ort] : labels) {
        label->Move(ort.first, ort.second, kLegendenBreite, kLegendenHoehe);
        label->SetBackStyle(ui::vbTransparent);
    }
}

void SUN::Form_Load() {
    const Caption_Texte& t = texte;
    // The window opens filling the screen.
    Move(0, 0, ui::Screen::Width(), ui::Screen::Height());
    Combo_Sperre = 1;
    Combo1.AddItem(Jahres_Eintrag());
    for (int m = 1; m <= 12; ++m) Combo1.AddItem(t.Monat_Txt(m));
    Combo1.SetText(Jahres_Eintrag());
    Combo2.AddItem(Art_Eintrag1());
    Combo2.AddItem(Art_Eintrag2());
    Combo2.SetText(Art_Eintrag1());
    Label1.SetCaption(t.HEATCAP_54 + " kWh");
    Label2.SetCaption(t.Kaelteleistung_Cap + " " + t.AirCoCap_85);
    Label3.SetCaption(t.Kaelteleistung_Cap + " " + t.AirCoCap_35);
    Label4.SetCaption(t.tamb_Cap + " " + t.AirCoCap_35);
    Label5.SetCaption(t.tamb_Cap + " " + t.AirCoCap_85);
    Scroll_combo(500, 1);
    if (Bilddesign()) {
        Datenbild(*this, "QZ_Bk011.jpg");
        Datenbild(SSPanel1, "QZ_Bk011.jpg");
        Datenbild(Panel3D1, "QZ_Bk011.jpg");
        Spread1.SetBackColor(kGitterHell);
        Design_Beschriftung(
            {&OKbutt_l, &abbutt_l, &Printbutt_l, &DataButt_l, &Label1, &Label2, &Label3, &Label4, &Label5});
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
    Printbutt_l.SetCaption(t.Drucken_Cap);
    Datenbild(Printbutt, "Prcap.bmp");
    SetCaption(t.AirCoCap_89 + " - " + t.Leistung_Cap + " " + t.Diagramm_Cap);
    Datenbild(DataButt, "stcap.bmp");
    CopyLabel.SetCaption(t.Kopieren_Cap);
    PasteLabel.SetCaption(t.Einfuegen_Cap);
    CutLabel.SetCaption(t.Ausschneiden_Cap);
    DeleteLabel.SetCaption(t.Loeschen_Cap);
    Graf_Daten_lesen(Graf_Jahr, "");
    Graf_zeichnen(2);
    SetMousePointer(ui::vbDefault);
}

void SUN::Form_Resize() {
    // Laid out in twips, whatever scale the last chart left on the drawing.
    Panel3D1.SetWidth(Width() - 240);
    SSPanel1.SetWidth(Panel3D1.Width());
    Picture1.SetLeft(SSPanel1.Width() - 3950);
    Combo3.SetLeft(Picture1.Left() + 50);
    Spread1.SetWidth(Panel3D1.Width() - 480);
    Panel3D1.SetHeight(Height() - SSPanel1.Height() - 540);
    Spread1.SetHeight(Panel3D1.Height() - 240);
    SSPanel1.SetTop(Panel3D1.Height() + 30);
    const double oben = SSPanel1.Top();
    for (ui::Shape* s : {&Shape1, &Shape2, &Shape3}) s->SetTop(oben - 420);
    for (ui::Label* l : {&Label1, &Label2, &Label3}) l->SetTop(oben - 400);
    Label4.SetTop(oben - 630);
    Label5.SetTop(oben - 330);
    Line1.SetPoints(Line1.X1(), oben - 510, Line1.X2(), oben - 510);
    Line2.SetPoints(Line2.X1(), oben - 210, Line2.X2(), oben - 210);
    ui::DoEvents();
}

void SUN::Form_Click() { Panel3D1.SetVisible(false); }

void SUN::Scroll_combo(std::int16_t nn, std::int16_t n_set) {
    Combo_Sperre = 1;
    Combo3.Clear();
    for (int i = 0; i <= nn / 5; ++i) Combo3.AddItem(rt::Str(i));
    Combo3.SetText(rt::Str(n_set));
    Combo_Sperre = 0;
}

void SUN::Graf_Daten_lesen(std::int16_t art, const std::string& Monat) {
    ui::DoEvents();
    reihen_ = results::Graf_Daten_lesen(art, Monat);
}

void SUN::Periode_gewaehlt() {
    const std::string periode = Combo1.Text(), art = Combo2.Text();
    const bool jahr = periode == Jahres_Eintrag();
    int kurve;
    if (art == Art_Eintrag1())
        kurve = jahr ? 2 : 4;
    else if (art == Art_Eintrag2())
        kurve = jahr ? 12 : 14;
    else
        return;
    Graf_Daten_lesen(jahr ? Graf_Jahr : Graf_Monat, jahr ? "" : periode);
    Graf_zeichnen(static_cast<std::int16_t>(kurve));
}

void SUN::Graf_zeichnen(std::int16_t art) {
    ui::DoEvents();
    ui::PictureCanvas& fenster = Canvas();
    if (art != 3) fenster.Cls();
    fenster.SetForeColor(draw::QBColor(kparam.Design_Nr == 2 || kparam.Design_Nr == 3 ? kWeiss : 0));
    fenster.SetFontSize(10);
    fenster.SetFontBold(false);
    if (art == 2 || art == 4) Grafik_zeichnen(fenster, reihen_, art == 2, Grafik_Ziel::Fenster, Eingaben);
    if (art != 3) return;
    draw::Printer& drucker = draw::ThePrinter();
    if (druckDienste.Druck_Kopf)
        druckDienste.Druck_Kopf(rt::Prog_Titel + " " + kparam.Prog_Version + " - " + texte.SunDruck_Cap, "1", 3000,
                                12000, 0);
    drucker.SetForeColor(draw::QBColor(0));
    drucker.SetFontSize(9);
    // The printout is always the year, read afresh, whatever the window shows.
    Grafik_zeichnen(drucker, results::Graf_Daten_lesen(Graf_Jahr, ""), true, Grafik_Ziel::Drucker, Eingaben);
    drucker.EndDoc();
}

void SUN::Drucken() {
    prog.Dlg_Modus = druckDienste.Druck_Einst_zeig ? druckDienste.Druck_Einst_zeig() : 0;
    if (prog.Dlg_Modus != 0) Graf_zeichnen(3);
    prog.Dlg_Modus = 0;
}

}  // namespace results
