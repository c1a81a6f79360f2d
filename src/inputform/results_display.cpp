// What the calculation left, shown on the input form: the texts it gave to fields, the results panel with the
// grid of the annual energies, the verdict of the MEPS test and its scale, and the progress panel's place.
#include <algorithm>
#include <array>

#include "form_layout.h"
#include "plant_calculation.h"
#include "plant/plant_lists.h"
#include "plant/result_texts.h"
#include "platform/draw/picture.h"
#include "platform/files/helper_state.h"
#include "platform/ui/twips.h"
#include "projektdaten.h"
#include "protocol/forms/efficiency_chart.h"
#include "rules/design_point.h"
#include "shell/language_texts.h"

namespace inputform {

using shell::texte;

namespace {

// The results panel's place, its height for a run with hours, its designed width, the room it leaves right of the
// grid (for its close button) and before the form's scroll bar, and what the grid's frame adds to its columns.
constexpr double kPanelLinks = 4000, kPanelOben = 3000, kPanelHoehe_Jahr = 7400;
constexpr double kPanelBreite = 7185, kRechterRand = 475, kPanelRand = 60, kGitterRahmen = 60;
// The scale's title and the scale below the note under the verdict.
constexpr double kSkalaTitelOben = 5670, kSkalaOben = 5910;
// The progress panel's place after a back-calculation.
constexpr double kFortschritt_Rueckrechnung = 7400;
// The grid's columns and rows: widths and heights; row 0 keeps the grid's own height, rows 8 and 12 are thin
// separators. Its font value; its cells of columns 2 and 3 in rows 1 to 13 are right-aligned and vertically centred.
constexpr std::array<double, plant::kGitterSpalten> kGitterSpaltenBreite = {350, 2800, 1800, 1400};
constexpr std::array<double, plant::kGitterZeilen> kGitterZeilenHoehe = {0,   300, 300, 300, 300, 300, 300,
                                                                             300, 50,  300, 300, 300, 50,  300};
constexpr double kGitterSchrift = 10;

// The background of the seasonal ratio and of the verdict: by the verdict, without one white.
ui::Color Urteilsfarbe(const plant::MepsDisplay& m) {
    if (!m.gezeigt) return kErgebnisfarbe;
    return m.erfuellt ? kMEPS_erreicht : kMEPS_verfehlt;
}

// The scale picture, stretched over the scale's box.
void Skala_laden(ui::PictureBox& box) {
    const draw::Picture bild = draw::LoadPicture(files::Data_Folder() + "/" + protocol::kEffizienzBalken);
    if (bild.Empty()) return;
    box.SetPicture(bild.Image().scaled(ui::TwipsToPixels(box.Width()), ui::TwipsToPixels(box.Height()),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Centres a label over x inside the width W, whole.
void Zentriert(ui::Label& l, double x, double W) { l.SetLeft(protocol::Mittig_links(x, l.Width(), 0, W)); }

// The tick values and the markers at the places the protocol's chart gives them, as shares of the scale picture,
// which shows the chart's bars stretched over its box; the tick values clear of the achieved value's marker, the
// achieved value and the method's name above it sized to their texts and whole on the scale and the panel.
void Skala_zeigen(Projektdaten& f, const plant::MepsDisplay& m) {
    ui::Label* ticks[4] = {&f.MEPS_label_l, &f.MEPS_label_m, &f.MEPS_label, &f.MEPS_label_r};
    for (int i = 0; i < 4; ++i) ticks[i]->SetCaption(m.Ticks[i]);
    if (!m.gezeigt) return;
    const double W = f.Picture3.Width();
    const auto x = [&](double ort) { return W * protocol::Im_Balken(ort); };
    const double xe = x(protocol::Effizienz_Ort(m.Eff_Wert, m.Eff_Wert, m.MEPS_Wert));
    for (int i = 0; i < 4; ++i)
        ticks[i]->SetLeft(
            protocol::Zahl_links(x(protocol::kTickOrte[i]), ticks[i]->Width(), 0, W, xe,
                                 protocol::kMarkenAbstand_Fenster));
    const double xm = x(protocol::kTickOrte[2]);
    f.Line_M.SetPoints(xm, f.Line_M.Y1(), xm, f.Line_M.Y2());
    Zentriert(f.MEPS, xm, W);
    f.Line3.SetPoints(xe, f.Line3.Y1(), xe, f.Line3.Y2());
    for (ui::Label* l : {&f.act_meps, &f.Label45}) l->SetAutoSize(true);
    Zentriert(f.act_meps, xe, W);
    f.Label45.SetLeft(protocol::Mittig_links(f.Picture3.Left() + xe, f.Label45.Width(), 0, f.RechPN2.Width()));
}

}  // namespace

// The texts of a call are shown once: the next call begins with none. The plant's own fields among them (the
// capacity of the back-calculation, Tc back at its design value, the ranges a composite plant type fixes) go into the
// plant, which the form then shows.
void Projektdaten::Felder_zeigen() {
    simulation::SimulationResults& r = Rechnung;
    const simulation::FieldTexts& t = r.Felder;
    ShowPointResults(*this, t.Punkt);
    rules::Punkt_uebernehmen(Anlage, t.Punkt);
    const std::pair<const std::optional<std::string>*, ui::Label*> beschriftungen[] = {{&t.WRGspar, &WRGspar},
                                                                                       {&t.WRgCO2, &WRgCO2}};
    for (const auto& [text, feld] : beschriftungen)
        if (*text) feld->SetCaption(**text);
    if (t.Q0) Anlage.Q0.text = *t.Q0;
    if (t.Tc) Anlage.Tc.text = *t.Tc;
    if (t.AnwendBereich)
        Anlage.AnwendBereich = plant::Wahl_des_Textes(plant::Liste::Anwendung, *t.AnwendBereich, texte);
    if (t.Tempbereich)
        Anlage.Tempbereich = plant::Wahl_des_Textes(plant::Liste::Temperaturbereich, *t.Tempbereich, texte);
    if (t.Indirekt_Anlage) Anlage.Indirekt_Anlage = *t.Indirekt_Anlage;
    if (t.VScroll1_oben) {
        // The scroll puts the panel away; this run's panel is shown below.
        const bool panel = r.RechPN2_sichtbar;
        VScroll1.SetValue(0);
        r.RechPN2_sichtbar = panel;
    }
    r.Felder = {};
    Anlage_zeigen();
}

void Projektdaten::Rechnung_zeigen() {
    Felder_zeigen();
    simulation::SimulationResults& r = Rechnung;
    if (r.Rueckrechnung) RechKern_BackPN.SetTop(kFortschritt_Rueckrechnung);

    RechPN2.SetVisible(r.RechPN2_sichtbar);
    if (r.RechPN2_sichtbar) {
        RechPN2.Move(kPanelLinks, kPanelOben);
        if (r.Jahresraster) RechPN2.SetHeight(kPanelHoehe_Jahr);
        Im_Fenster(RechPN2, Frame3D1, ScaleHeight(), SSTab1.Top() + SSTab1.Height());
        RechPN2.ZOrder(0);
        Label45.SetCaption(r.Label45);

        ERG_Spread.SetCols(plant::kGitterSpalten);
        ERG_Spread.SetRows(plant::kGitterZeilen);
        ERG_Spread.SetFont({ERG_Spread.Font().name, kGitterSchrift, false});
        for (int zeile = 0; zeile < plant::kGitterZeilen; ++zeile)
            for (int spalte = 0; spalte < plant::kGitterSpalten; ++spalte)
                ERG_Spread.SetTextMatrix(zeile, spalte, r.ERG_Spread[zeile][spalte].text);
        for (int spalte : {2, 3}) ERG_Spread.SetColAlignment(spalte, ui::flexAlignRightCenter);
        for (int zeile = 1; zeile < plant::kGitterZeilen; ++zeile)
            ERG_Spread.SetRowHeight(zeile, kGitterZeilenHoehe[zeile]);
        Raster_einpassen();
        if (Picture3.Picture().isNull()) Skala_laden(Picture3);
    }
    Urteil_zeigen();
}

// The verdict with the scale and its minimum's and achieved value's markers, on the results panel, and the seasonal
// ratio's colour: only while the inputs shown are those of the last complete run, a text typed and not taken yet
// included.
void Projektdaten::Urteil_zeigen() {
    const bool urteil = Ergebnis_passt();
    const plant::MepsDisplay kein_Urteil;
    const plant::MepsDisplay& m = urteil ? Rechnung.Meps : kein_Urteil;
    LeistZ.SetBackColor(Urteilsfarbe(m));
    MEPS_OK_Label.SetCaption(m.MEPS_OK_Label);
    MEPS_OK_Label.SetBackColor(Urteilsfarbe(m));
    // Beside the verdict, hours the method's factors rate above the ideal cycle, and hours the head-pressure control
    // held, while the figures stand.
    const plant::Jahreswerte& j = Rechnung.Jahr;
    const bool stehen = urteil && Rechnung.Saisonwert_gueltig;
    std::string carnot = stehen ? plant::Carnot_Hinweis(j.Stunden_ueber_Carnot, j.Kaelte_ueber_Carnot) : "";
    if (!carnot.empty()) carnot += " " + plant::Carnot_Tabelle();
    std::string hinweis = m.Label2;
    for (const std::string& satz :
         {carnot, stehen ? plant::Gehalten_Hinweis(j) : std::string()})
        if (!satz.empty()) hinweis += (hinweis.empty() ? "" : " ") + satz;
    Label2.SetCaption(hinweis);
    // A note longer than the room above the scale's title pushes the scale down and the panel longer, which stays
    // within the window.
    const double mehr = std::max(0.0, Label2.Top() + Label2.Height() - kSkalaTitelOben);
    Label45.SetTop(kSkalaTitelOben + mehr);
    Picture3.SetTop(kSkalaOben + mehr);
    if (Rechnung.Jahresraster) {
        RechPN2.SetHeight(kPanelHoehe_Jahr + mehr);
        Im_Fenster(RechPN2, Frame3D1, ScaleHeight(), SSTab1.Top() + SSTab1.Height());
    }
    act_meps.SetCaption(m.act_meps);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Picture3, &MEPS, &Line_M, &Line3, &act_meps})
        c->SetVisible(m.gezeigt);
    Skala_zeigen(*this, m);
}

// Each column of the grid as wide as its widest text, at least its designed width where there is room for it; the
// panel around the grid as wide as it takes, moved left only where it would still reach under the scroll bar.
void Projektdaten::Raster_einpassen() {
    const double rechts = VScroll1.Left() - Frame3D1.Left() - kPanelRand;
    double platz = rechts - RechPN2.Left() - ERG_Spread.Left() - kGitterRahmen - kRechterRand;
    std::array<double, plant::kGitterSpalten> text{}, breite{};
    for (int spalte = 0; spalte < plant::kGitterSpalten; ++spalte) {
        text[spalte] = ERG_Spread.ColTextWidth(spalte);
        breite[spalte] = std::max(kGitterSpaltenBreite[spalte], text[spalte]);
        platz -= breite[spalte];
    }
    // Short of room: the columns give up what they have beyond their texts.
    for (int spalte = 0; spalte < plant::kGitterSpalten && platz < 0; ++spalte) {
        const double frei = std::min(-platz, breite[spalte] - text[spalte]);
        breite[spalte] -= frei;
        platz += frei;
    }
    double summe = 0;
    for (int spalte = 0; spalte < plant::kGitterSpalten; ++spalte) {
        ERG_Spread.SetColWidth(spalte, breite[spalte]);
        summe += breite[spalte];
    }
    ERG_Spread.SetWidth(summe + kGitterRahmen);
    RechPN2.SetWidth(std::max(kPanelBreite, ERG_Spread.Left() + ERG_Spread.Width() + kRechterRand));
    if (RechPN2.Left() + RechPN2.Width() > rechts) RechPN2.SetLeft(std::max(0.0, rechts - RechPN2.Width()));
    Picture7.SetLeft(RechPN2.Width() - 420);
}

void Projektdaten::Befehle_sperren(bool gesperrt) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame3D4, &RechPN2, &Rechbutt, &Command3D6, &Command3D1,
                                                               &Picture9, &Label30, &Q0, &kWstunden, &Leistbutt})
        c->SetEnabled(!gesperrt);
    for (ui::Menu* m : {&Proj, &rech_b, &logphDia}) m->SetEnabled(!gesperrt);
}

}  // namespace inputform
