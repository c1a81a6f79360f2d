#include "painter_surface.h"

#include <QFontMetricsF>
#include "fonts.h"
#include <cmath>

namespace draw {

namespace {

Qt::PenStyle PenStyleOf(const Stroke& stroke) {
    if (stroke.style == vbInvisible) return Qt::NoPen;
    if (stroke.width > 1) return Qt::SolidLine;
    switch (stroke.style) {
        case vbDash: return Qt::DashLine;
        case vbDot: return Qt::DotLine;
        case vbDashDot: return Qt::DashDotLine;
        case vbDashDotDot: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

}  // namespace

QPointF PainterSurface::Place(QPointF p) const {
    return Raster() ? QPointF(std::round(p.x()), std::round(p.y())) : p;
}

QPainter* PainterSurface::Prepared(const Stroke& stroke, std::optional<QColor> fill) {
    QPainter* painter = Painter();
    if (!painter) return nullptr;
    QPen pen(stroke.color);
    pen.setWidth(std::max(1, stroke.width));
    pen.setStyle(PenStyleOf(stroke));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
    painter->setRenderHint(QPainter::Antialiasing, !Raster());
    return painter;
}

void PainterSurface::DrawLine(QPointF from, QPointF to, const Stroke& stroke) {
    if (QPainter* painter = Prepared(stroke, std::nullopt)) {
        painter->drawLine(Place(from), Place(to));
        Changed();
    }
}

void PainterSurface::DrawBox(QRectF box, const Stroke& stroke, std::optional<QColor> fill) {
    if (QPainter* painter = Prepared(stroke, fill)) {
        painter->drawRect(QRectF(Place(box.topLeft()), Place(box.bottomRight())).normalized());
        Changed();
    }
}

void PainterSurface::DrawEllipse(QPointF centre, double rx, double ry, const Stroke& stroke,
                                 std::optional<QColor> fill) {
    if (QPainter* painter = Prepared(stroke, fill)) {
        if (Raster()) { rx = std::round(rx); ry = std::round(ry); }
        painter->drawEllipse(Place(centre), rx, ry);
        Changed();
    }
}

void PainterSurface::DrawPoint(QPointF at, const Stroke& stroke) {
    Stroke dot = stroke;
    dot.style = vbSolid;
    if (QPainter* painter = Prepared(dot, std::nullopt)) {
        painter->drawPoint(Place(at));
        Changed();
    }
}

void PainterSurface::DrawText(QPointF topLeft, const std::string& text, const QFont& font, QColor color) {
    QPainter* painter = Painter();
    if (!painter) return;
    painter->setFont(font);
    painter->setPen(color);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const QFontMetricsF metrics(font, painter->device());
    const QPointF origin = Place(topLeft);
    painter->drawText(QPointF(origin.x(), origin.y() + metrics.ascent()), QString::fromStdString(text));
    Changed();
}

void PainterSurface::DrawPicture(QPointF topLeft, QSizeF size, const QImage& picture) {
    QPainter* painter = Painter();
    if (!painter || picture.isNull()) return;
    const QPointF origin = Place(topLeft);
    if (Raster()) size = QSizeF(std::round(size.width()), std::round(size.height()));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, !Raster());
    painter->drawImage(QRectF(origin, size), picture);
    Changed();
}

QSizeF PainterSurface::MeasureOn(const std::string& text, const QFont& font) const {
    const QFontMetricsF metrics(font, MeasuringDevice());
    return QSizeF(metrics.horizontalAdvance(QString::fromStdString(text)), metrics.lineSpacing());
}

QRectF PainterSurface::MeasureInk(const std::string& text, const QFont& font) const {
    return InkOf(text, QFontMetricsF(font, MeasuringDevice()));
}

}  // namespace draw
