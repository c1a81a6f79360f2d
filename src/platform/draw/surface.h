#pragma once
// What a canvas draws on: primitives in device pixels, already resolved from the user scale.
// Back ends: an off-screen image (picture boxes, PNG), a page device (printer, PDF) and a recorder for tests.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <string>

namespace draw {

inline constexpr double kTwipsPerInch = 1440.0;

// Line pattern of DrawStyle; only a pen of width 1 draws a pattern, wider pens are solid.
enum DrawStyleValue : int {
    vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4, vbInvisible = 5, vbInsideSolid = 6,
};

struct Stroke {
    QColor color;
    int width = 1;  // device pixels
    int style = vbSolid;
};

class Surface {
public:
    virtual ~Surface() = default;

    // The drawable area in device pixels and the device's resolution in pixels per inch.
    virtual QSizeF Size() const = 0;
    virtual double DpiX() const = 0;
    virtual double DpiY() const = 0;

    // Width of the text and the height of one text line, in device pixels.
    virtual QSizeF MeasureText(const std::string& text, const QFont& font) const = 0;
    // The box the letters of a text cover, from its tallest letter down to its lowest descender, relative to the
    // text's top left corner, in device pixels: blanks at either end take no part. Empty for a text of blanks.
    virtual QRectF MeasureInk(const std::string& text, const QFont& font) const = 0;

    virtual void DrawLine(QPointF from, QPointF to, const Stroke& stroke) = 0;
    virtual void DrawBox(QRectF box, const Stroke& stroke, std::optional<QColor> fill) = 0;
    virtual void DrawEllipse(QPointF centre, double rx, double ry, const Stroke& stroke,
                             std::optional<QColor> fill) = 0;
    virtual void DrawPoint(QPointF at, const Stroke& stroke) = 0;
    // Text with its top left corner at the point.
    virtual void DrawText(QPointF topLeft, const std::string& text, const QFont& font, QColor color) = 0;
    virtual void DrawPicture(QPointF topLeft, QSizeF size, const QImage& picture) = 0;
    virtual void Clear(QColor background) = 0;
};

}  // namespace draw
