#pragma once
// The drawing of every QPainter back end. Raster devices place primitives on whole pixels and draw
// lines without smoothing, so that thin lines stay crisp; text is smoothed.
#include <QPainter>

#include "surface.h"

namespace draw {

class PainterSurface : public Surface {
public:
    void DrawLine(QPointF from, QPointF to, const Stroke& stroke) override;
    void DrawBox(QRectF box, const Stroke& stroke, std::optional<QColor> fill) override;
    void DrawEllipse(QPointF centre, double rx, double ry, const Stroke& stroke, std::optional<QColor> fill) override;
    void DrawPoint(QPointF at, const Stroke& stroke) override;
    void DrawText(QPointF topLeft, const std::string& text, const QFont& font, QColor color) override;
    void DrawPicture(QPointF topLeft, QSizeF size, const QImage& picture) override;
    QRectF MeasureInk(const std::string& text, const QFont& font) const override;

protected:
    // The painter to draw with, or null when nothing can be drawn now (the step is passed over).
    virtual QPainter* Painter() = 0;
    // The device the text is measured on.
    virtual const QPaintDevice* MeasuringDevice() const = 0;
    virtual bool Raster() const = 0;
    // Called after every drawing step.
    virtual void Changed() {}

    QSizeF MeasureOn(const std::string& text, const QFont& font) const;

private:
    QPointF Place(QPointF p) const;
    QPainter* Prepared(const Stroke& stroke, std::optional<QColor> fill);
};

}  // namespace draw
