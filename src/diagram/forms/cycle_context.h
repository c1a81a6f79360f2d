#pragma once
// What the steps of one chart drawing share: the output, the scales, the what-if values and the
// chart points and working values of the cycle passes. The points keep their values from pass to
// pass, so a position that cannot be computed stays where the previous value put it.
#include <QRectF>
#include <string>
#include <vector>

#include "chart_drawing.h"
#include "chart_frame.h"
#include "diagram/chart_scale.h"
#include "refrigerant/cycle_state.h"
#include "refrigerant/fluid.h"

namespace diagram {

// A text of the cycle waiting for its place: asked for at (x, y) on the output or the window, in the colour of its pass.
struct Dia_Kreistext {
    draw::Canvas* c;
    double x, y;
    std::string text;
    draw::Color farbe;
};

struct Dia_Lauf {
    draw::Canvas& c;          // the output of this drawing
    bool papier;
    draw::Canvas* fenster;    // the window, which takes the "to=" and "tc=" labels on every output
    const refrigerant::Fluid& fluid;
    refrigerant::Kreislauf& k;  // the cycle the passes compute, starting from the design point
    Dia_Skala s;
    Dia_Anzeige& anzeige;
    double tohEV = 0, tohSL = 0, tu = 0, tuWT = 0, t0 = 0;  // what-if values
    int Durchlaeufe = 1;
    Dia_Belegt belegt{};          // the chart's lines and texts: frame, grid, dome, isotherms, every pass
    Dia_Belegt belegt_fenster{};  // where the cycle's texts stand on the window while the output is the printer
    double tc_Winter = 0;         // condensing temperature of the winter pass, °C
    Dia_Belegt kreislinien{};     // the lines of every pass alone
    std::vector<Dia_Kreistext> wartend{};  // the cycle's texts, placed once every line of every pass is drawn
};

// Notes a text of the cycle for (x, y) on the output or the window, in the output's colour of the moment.
void Kreis_Text(Dia_Lauf& l, draw::Canvas& c, double x, double y, std::initializer_list<draw::PrintItem> items);

// Prints the noted texts in the order noted, each at its point or on the nearest line below or above it that
// stands clear of every line of the chart (grid, dome, isotherms, the lines of every pass) and of the texts
// already there, a little right or left where no line near its point is clear; moved left where it would reach
// beyond the output's right edge. A text that finds no clear place stands on a white ground near its point, clear
// of the cycle's lines and the texts where it can.
void Kreis_Texte_setzen(Dia_Lauf& l);

// Draws a line of the cycle on the output; the cycle's texts keep off it.
void Kreis_Linie(Dia_Lauf& l, double x1, double y1, double x2, double y2);

// The width of the design pass's cycle lines on paper, in printer pixels; the grid's is 1.
inline constexpr int kPapierLinie = 8;

// How far the winter pass's evaporation bracket and texts stand below the design pass's, in chart units.
inline constexpr double kWinterVersatz = 36;

struct Dia_Kreis {
    int Durchgang = 1;
    double tc = 0;  // condensing temperature of the pass, °C
    double Unterk_Eingabe = 0, h3_satt = 0, t2_K = 0, h2 = 0, dh_EN12900 = 0, x_Dampf = 0;
    double m_ND_Eco = 0, EER = 0, P_gesamt = 0;
    // The refrigerating effect of the pass: evaporator outlet, liquid ahead of the valve and their difference,
    // one value for the texts at the evaporation line and for the read-out.
    double h_VerdAus = 0, h_Ventil = 0, dho = 0;
    bool EER_bekannt = false;
    double y_po = 0, y_pSaug = 0, y_pc = 0, y_pDruck = 0, y_Kond = 0, y_pZw = 0;
    double x_Ventil = 0, x_Unterk = 0, x_VerdAus = 0, x_Saug = 0, x_Druck = 0, x_KondEnde = 0;
    double x_ZwFl = 0, x_ZwDa = 0, x_ZwSaug = 0, x_HD_Fl = 0;
    double Versatz = 0;  // how far the winter pass's evaporation bracket and texts stand below the design pass's
    // transcritical CO2
    double cpFl_sub = 0, h_GCaus = 0, hFl_MD = 0, hDa_MD = 0, dh_MD = 0, Ueberh_Par = 0;
    // two-stage and economiser
    bool zweistufig = false;
    double hDa_Zw = 0, hFl_Zw = 0, t2_ND_K = 0, Ueberh_HD = 0, hEnde_ND = 0;
};

// Steps of a pass, in the order the pass runs them.
bool Dia_CO2(const Dia_Lauf& l);
void CO2_Zustaende(Dia_Lauf& l, Dia_Kreis& k);         // receiver states after the second evaluation
void CO2_Parallelleistung(Dia_Lauf& l, Dia_Kreis& k);  // second compressor, with parallel compression
void CO2_Sammler_zeichnen(Dia_Lauf& l, Dia_Kreis& k);  // receiver block of lines
void CO2_Sammler_Texte(Dia_Lauf& l, Dia_Kreis& k);     // its texts, once every line of the pass is known
void Zweistufig_Punkte(Dia_Lauf& l, Dia_Kreis& k);     // intermediate pressure, stage points, its line
void Zwischendruck_Texte(Dia_Lauf& l, Dia_Kreis& k);   // its texts, once every line of the pass is known
void Zweistufig_Linien(Dia_Lauf& l, Dia_Kreis& k);     // high stage, after the discharge point
void Kaelteeffekt(const Dia_Lauf& l, Dia_Kreis& k);    // h_VerdAus, h_Ventil and dho of the pass
void Kreis_Texte(Dia_Lauf& l, Dia_Kreis& k);           // values at the cycle points
void Ablesung_Durchgang(Dia_Lauf& l, Dia_Kreis& k);    // read-out of the pass
void Ablesung_Auslegung(Dia_Lauf& l);                   // the window's read-out after the design pass
void Eco_und_Temperaturen(Dia_Lauf& l, Dia_Kreis& k);  // economiser branch, "to=" and "tc="
void Kreis_Durchgang(Dia_Lauf& l, Dia_Kreis& k);       // one whole pass

}  // namespace diagram
