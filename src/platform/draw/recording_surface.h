#pragma once
// A surface that keeps the sequence of drawing calls with their device coordinates: for tests, and for a drawing
// made only to learn where it places things.
// Text is measured as on an image of the same resolution.
#include <vector>

#include "surface.h"

namespace draw {

struct DrawCall {
    enum Kind { Line, Box, Ellipse, Point, Text, Picture, Clear } kind = Line;
    QPointF a;          // line start, box corner, ellipse centre, point, text or picture top left
    QPointF b;          // line end, opposite box corner
    double rx = 0, ry = 0;  // ellipse radii
    QSizeF size;        // picture size
    QColor color;       // pen, text or background colour
    std::optional<QColor> fill;
    int width = 0;      // pen width in device pixels
    int style = 0;      // DrawStyle of the pen
    std::string text;
    QFont font;
};

class RecordingSurface : public Surface {
public:
    RecordingSurface(double width, double height, double dpi);

    QSizeF Size() const override { return size_; }
    double DpiX() const override { return dpi_; }
    double DpiY() const override { return dpi_; }
    QSizeF MeasureText(const std::string& text, const QFont& font) const override;
    QRectF MeasureInk(const std::string& text, const QFont& font) const override;

    void DrawLine(QPointF from, QPointF to, const Stroke& stroke) override;
    void DrawBox(QRectF box, const Stroke& stroke, std::optional<QColor> fill) override;
    void DrawEllipse(QPointF centre, double rx, double ry, const Stroke& stroke, std::optional<QColor> fill) override;
    void DrawPoint(QPointF at, const Stroke& stroke) override;
    void DrawText(QPointF topLeft, const std::string& text, const QFont& font, QColor color) override;
    void DrawPicture(QPointF topLeft, QSizeF size, const QImage& picture) override;
    void Clear(QColor background) override;

    const std::vector<DrawCall>& Calls() const { return calls_; }

private:
    DrawCall& Add(DrawCall::Kind kind, QPointF at, QColor color);

    QSizeF size_;
    double dpi_;
    QImage measuring_;
    std::vector<DrawCall> calls_;
};

}  // namespace draw
