#pragma once
// The chart of the year (twelve months) or of one month (24 hours) of the year simulation's results, in
// the window or on paper: EER/COP as a polyline with its extremes, the electric energy as yellow bars,
// the loads as blue (15:00, or the hour) and green (5:00) bars, and on a temperature scale the outdoor
// temperatures at 15:00 (blue) and 5:00 (black) and the condensing temperature (red); five heading
// lines and the axis titles above the plot.
#include "platform/draw/canvas.h"
#include "results/chart_series.h"
#include "results/results_inputs.h"

namespace results {

enum class Grafik_Ziel { Fenster, Drucker };

// Maps the canvas (window: 0 to 10800 by 0 to 12500; paper: -1000 to 11000 by -3000 to 12000) and draws
// the chart of the series in the canvas's drawing colour and font, headed with the input form's texts
// `eingaben`. The series hold 12 (year) or 24 (month) slots; a slot they do not hold reads as 0.
void Grafik_zeichnen(draw::Canvas& canvas, const Graf_Daten& reihen, bool jahr, Grafik_Ziel ziel,
                     const ErgebnisEingaben& eingaben);

}  // namespace results
