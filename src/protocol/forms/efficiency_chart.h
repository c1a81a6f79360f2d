#pragma once
// The efficiency scale of the protocol: two colour bars from green (high efficiency, left) to red (low,
// right), labelled with multiples of the required minimum MEPS, with markers for MEPS and for the achieved
// seasonal value. Below twice MEPS the narrow scale (2 M, 1.5 M, M, M/2), from there the wide one
// (3 M, 2 M, M, M/2). On paper and on screen a value stands at the same fraction of the bar: between two
// ticks in proportion to their values, beyond the outer ticks at most at the bar's ends. The ticks' numbers are
// the texts the MEPS test formed for the results panel, the same on screen and on paper.
#include <array>

#include "platform/draw/canvas.h"
#include "platform/draw/picture.h"
#include "plant/plant_results.h"

namespace protocol {

class ErgebEdit;

// The chart picture of the protocol window's chart box.
inline constexpr const char* kEffizienzBalken = "effbar.bmp";

// The tick values of the scale of E and M, from left to right.
std::array<double, 4> Effizienz_Ticks(double E, double M);

// The ticks' places, as fractions of the page width.
inline constexpr std::array<double, 4> kTickOrte = {0.1, 0.1 + 0.8 / 3, 0.1 + 1.6 / 3, 0.9};

// The place of a value on the scale of E and M, as a fraction of the page width. The bars span 0.07 to 0.945
// of the page width.
double Effizienz_Ort(double wert, double E, double M);

// A place on the page (a fraction of its width) as a share of the bars' picture's width, from its left edge:
// where a picture of the bars alone, stretched over any box, shows that place.
double Im_Balken(double ort);

// On a window (the results panel, the protocol window's chart box): how far a number of the scale keeps from the
// achieved value's marker, half its pen of 4 pixels and a gap of three, in twips.
inline constexpr double kMarkenAbstand_Fenster = 75;

// The left edge of a number of the scale `breite` wide that names the place `mitte`, whole within [von, bis]: centred
// on its place, and where the achieved value's marker at `marke` would pass through it or within `abstand` of it,
// beside the marker, `abstand` clear of it, on the side of its place where it fits there (else on the other).
double Zahl_links(double mitte, double breite, double von, double bis, double marke, double abstand);

// The left edge of a text `breite` wide centred on `mitte`, whole within [von, bis].
double Mittig_links(double mitte, double breite, double von, double bis);

// Paper: the chart of the minimum and the achieved value of the verdict of `r` in line with the text at the running
// height y (a fraction of H), which grows by 0.12.
void Diagramm_drucken(draw::Canvas& c, double& y, double W, double H, const draw::Picture& balken,
                      const plant::PlantResults& r);

// Screen: places the window's chart box in line with the text at the running height y, sized to the bars'
// share of the page, and places its labels and markers, of the verdict of the window's results.
void Diagramm_zeigen(ErgebEdit& fenster, double y, double W, double H);

}  // namespace protocol
