#pragma once
// The chart of the year (twelve months) or of one month (24 hours) of the year simulation's results, in
// the window or on paper: EER/COP as a polyline with its extremes, the electric energy as yellow bars,
// the loads as blue (15:00, or the hour) and green (5:00) bars, and on a temperature scale the outdoor
// temperatures at 15:00 (blue) and 5:00 (black) and the condensing temperature (red); five heading
// lines and the axis titles above the plot.
#include <string>
#include <vector>

#include "platform/draw/canvas.h"
#include "results/chart_series.h"
#include "results/results_inputs.h"

namespace results {

enum class Grafik_Ziel { Fenster, Drucker };

// The legend of a chart, one entry per series it draws: a bar colour (a box) or a line colour, and its text.
struct Legenden_Eintrag {
    enum Rolle { Energie, Last_Nacht, Last_Tag, Temperatur_Tag, Temperatur_Nacht, EER } rolle;
    bool kasten;
    int farbe;  // palette colour
    std::string text;
};

// The entries of the year chart, or of the month chart (no 5:00 values, the hour's load and temperature).
std::vector<Legenden_Eintrag> Legende(bool jahr);

// Where the chart meets the rest of its surface. Window: the chart units at its bottom edge (at least 12500), so
// that the chart's foot stays above the legend. Paper: how much further down than usual the page head reaches, as a
// share of the page's height; the chart's page moves down below it and keeps its foot.
struct Grafik_Rand {
    double fenster_unten = 12500;
    double kopf_zuwachs = 0;
};

// Maps the canvas (window: 0 to 10800 by -1000 to `rand.fenster_unten`; paper: -1000 to 11000 by -3000 to 12000,
// the page below the head's growth) and draws the chart of the series in the canvas's drawing colour and font,
// headed with the input form's texts `eingaben` and the period shown, `periode` (the whole year's or a month's name).
// The series hold 12 (year) or 24 (month) slots; a slot they do not hold reads as 0. On paper the legend stands
// below the chart.
void Grafik_zeichnen(draw::Canvas& canvas, const Graf_Daten& reihen, bool jahr, Grafik_Ziel ziel,
                     const ErgebnisEingaben& eingaben, const std::string& periode, const Grafik_Rand& rand = {});

// The chart units at the window's bottom edge that keep the chart's foot (its slot and energy labels and the
// temperature scale) above the height `frei` (a fraction of the window's height, where the legend begins).
double Fenster_unten(double frei);

}  // namespace results
