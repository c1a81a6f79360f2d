#pragma once
// What the steps of one chart drawing share: the output, the scales, the what-if values and the
// chart points and working values of the cycle passes. The points keep their values from pass to
// pass, so a position that cannot be computed stays where the previous value put it.
#include <QRectF>
#include <optional>
#include <string>
#include <vector>

#include "chart_drawing.h"
#include "chart_frame.h"
#include "chart_labels.h"
#include "diagram/chart_scale.h"
#include "refrigerant/cycle_state.h"
#include "refrigerant/fluid.h"

namespace diagram {

// A pass whose receiver lies at or below its evaporating pressure, with the colour the pass draws in.
struct Dia_Sammler_unter_p0 {
    int Durchgang = 1;
    double p_MD = 0, p0 = 0;
    draw::Color farbe = 0;
};

struct Dia_Lauf {
    draw::Canvas& c;          // the output of this drawing
    bool papier;
    const refrigerant::Fluid& fluid;
    refrigerant::Kreislauf& k;  // the cycle the passes compute, starting from the design point
    Dia_Skala s;
    Dia_Anzeige& anzeige;
    double tohEV = 0, tohSL = 0, tu = 0, tuWT = 0, t0 = 0;  // what-if values
    int Durchlaeufe = 1;
    Dia_Belegt belegt{};            // the chart's lines and texts: frame, grid, dome, isotherms, every pass
    std::vector<QLineF> kreislinien{};  // the lines of every pass alone
    std::optional<double> tc_Winter = 0;  // condensing temperature of the winter pass, °C; none: no winter pass
    bool Winter_vom_Jahr = false;         // that of the year's lowest condensing pressure, not the winter control's
    std::vector<Dia_Sammler_unter_p0> Sammler_unter_p0{};
    std::vector<Dia_Wert> wartend{};  // the cycle's values, placed once every line of every pass is drawn
    Dia_Beschriftung beschriftung{};  // every anchor of the drawing, and the values as placed
};

struct Dia_Kreis;

// Notes a value of the cycle asked for at (x, y), naming `bezug`, in the output's colour of the moment; the anchor
// joins the drawing's anchors. The winter pass leaves out a value that the design pass writes at the same anchor.
void Kreis_Text(Dia_Lauf& l, const Dia_Kreis& k, const Dia_Bezug& bezug, double x, double y,
                std::initializer_list<draw::PrintItem> items);

// An anchor of the drawing that no value names: values keep nearer to their own anchors than to it.
void Bezug_melden(Dia_Lauf& l, const Dia_Bezug& bezug);

// Draws a line of the cycle on the output; the values keep off it.
void Kreis_Linie(Dia_Lauf& l, double x1, double y1, double x2, double y2);

inline QLineF Punkt(double x, double y) { return QLineF(x, y, x, y); }

// The width of the design pass's cycle lines on paper, in printer pixels; the grid's is 1.
inline constexpr int kPapierLinie = 8;

// How far the winter pass's evaporation bracket and texts stand below the design pass's, in chart units: below the
// design pass's brackets and their values (a transcritical CO2 plant has a second, deeper one for its receiver).
inline constexpr double kWinterVersatz = 36, kWinterVersatz_CO2 = 54;

struct Dia_Kreis {
    int Durchgang = 1;
    double tc = 0;  // condensing temperature of the pass, °C
    double Unterk_Eingabe = 0, h3_satt = 0, t2_K = 0, h2 = 0, dh_EN12900 = 0, x_Dampf = 0;
    double m_ND_Eco = 0, EER = 0, P_gesamt = 0;
    // The receiver of a transcritical CO2 pass lies at or below the evaporating pressure, where the method forms its
    // intermediate pressure of a low condensing pressure: no liquid flows from it into the evaporator, and the pass
    // has no vapour content after the expansion.
    bool Sammler_unter_p0 = false;
    // The refrigerating effect of the pass: evaporator outlet, liquid ahead of the valve (the evaporator's inlet as
    // drawn) and their difference, one value for the texts at the evaporation line and for the read-out.
    double h_VerdAus = 0, h_Ventil = 0, dho = 0;
    bool EER_bekannt = false;
    double y_po = 0, y_pSaug = 0, y_pc = 0, y_pDruck = 0, y_Kond = 0, y_pZw = 0;
    double x_Ventil = 0, x_Unterk = 0, x_VerdAus = 0, x_Saug = 0, x_Druck = 0, x_KondEnde = 0;
    double x_ZwFl = 0, x_ZwDa = 0, x_ZwSaug = 0, x_HD_Fl = 0;
    double Versatz = 0;  // how far the winter pass's evaporation bracket and texts stand below the design pass's
    // The ends of the ticks of the evaporation bracket, and of the receiver's bracket of a transcritical CO2 plant.
    double Klammer_unten() const { return y_po + 17 + Versatz; }
    double Sammlerklammer_unten() const { return y_po + 34 + Versatz; }
    // transcritical CO2
    double cpFl_sub = 0, h_GCaus = 0, hFl_MD = 0, hDa_MD = 0, dh_MD = 0, Ueberh_Par = 0;
    // The receiver as its block draws it: a two-stage plant kind moves the intermediate-pressure points after it.
    struct {
        double x_Fl = 0, x_Da = 0, x_Saug = 0, y = 0;
    } Sammler;
    // two-stage and economiser
    bool zweistufig = false;
    double hDa_Zw = 0, hFl_Zw = 0, t2_ND_K = 0, Ueberh_HD = 0, hEnde_ND = 0;
};

// Steps of a pass, in the order the pass runs them.
bool Dia_CO2(const Dia_Lauf& l);
double Winterversatz(const Dia_Lauf& l);  // the winter pass's offset at the evaporating pressure
void Zwischendruck_setzen(const Dia_Lauf& l);         // a two-stage pass's intermediate pressure, of its p0 and pc
void CO2_Zustaende(Dia_Lauf& l, Dia_Kreis& k);         // receiver states after the second evaluation
void CO2_Parallelleistung(Dia_Lauf& l, Dia_Kreis& k);  // second compressor, with parallel compression
void CO2_Sammler_zeichnen(Dia_Lauf& l, Dia_Kreis& k);  // receiver block of lines
void CO2_Sammler_Texte(Dia_Lauf& l, Dia_Kreis& k);     // its texts, once every line of the pass is known
std::string Sammler_Text(const Dia_Lauf& l);            // the receiver's pressure and saturation temperature
void Zweistufig_Punkte(Dia_Lauf& l, Dia_Kreis& k);     // intermediate pressure, stage points, its line
void Zwischendruck_Texte(Dia_Lauf& l, Dia_Kreis& k);   // its texts, once every line of the pass is known
void Zweistufig_Linien(Dia_Lauf& l, Dia_Kreis& k);     // high stage, after the discharge point
void Kaelteeffekt(const Dia_Lauf& l, Dia_Kreis& k);    // h_VerdAus, h_Ventil and dho of the pass
Dia_Bezug Verdampfung(const Dia_Kreis& k);              // the evaporation line of the pass
Dia_Bezug Kondensation(const Dia_Kreis& k);             // its condensing line (with two stages, the high stage's)
void Kreis_Texte(Dia_Lauf& l, Dia_Kreis& k);           // values at the cycle points
void Ablesung_Durchgang(Dia_Lauf& l, Dia_Kreis& k);    // read-out of the pass
void Ablesung_Auslegung(Dia_Lauf& l);                   // the window's read-out after the design pass
void Sammler_nennen(Dia_Lauf& l, const Dia_Kreis& k);   // a receiver at or below p0, for the lines under the chart
void Unter_dem_Diagramm(Dia_Lauf& l);                   // which winter the winter pass shows, and such receivers
void Eco_und_Temperaturen(Dia_Lauf& l, Dia_Kreis& k);  // economiser branch, "to=" and "tc="
void Kreis_Durchgang(Dia_Lauf& l, Dia_Kreis& k);       // one whole pass

}  // namespace diagram
