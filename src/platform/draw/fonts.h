#pragma once
// Fonts by the names the program stores ("Arial", "MS Sans Serif", ...), mapped onto installed families.
#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <string>
#include <vector>

namespace draw {

inline constexpr double kDefaultFontSize = 8.25;

// The font settings a canvas keeps between calls; size in points.
struct FontSpec {
    std::string name = "MS Sans Serif";
    double size = kDefaultFontSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The installed family that stands for a stored font name: the metric twins for "Arial" (and
// Helvetica), "Times New Roman" and "Courier New"; Liberation Sans, the closest sans serif at the same
// point size, for "MS Sans Serif" and the other Windows interface fonts of its width; any other name
// is taken as it stands and left to the system's font matching.
QString ResolveFontFamily(const std::string& name);

// The font a FontSpec describes; a size that is not positive gives the default 8.25 points.
QFont ToQFont(const FontSpec& wanted);

// The box the letters of a text cover in a font so measured, relative to the text's top left corner (the top of its
// line): from its tallest letter down to its lowest descender, blanks at either end left out. Empty for a text of
// blanks.
QRectF InkOf(const std::string& text, const QFontMetricsF& metrics);

// The names of the installed font families, as a printer's font list offers them.
std::vector<std::string> FontNames();

}  // namespace draw
