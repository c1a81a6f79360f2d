#include "recording_surface.h"

#include <QFontMetricsF>
#include "fonts.h"
#include <cmath>

namespace draw {

RecordingSurface::RecordingSurface(double width, double height, double dpi)
    : size_(width, height), dpi_(dpi), measuring_(1, 1, QImage::Format_RGB32) {
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    measuring_.setDotsPerMeterX(dotsPerMeter);
    measuring_.setDotsPerMeterY(dotsPerMeter);
}

QSizeF RecordingSurface::MeasureText(const std::string& text, const QFont& font) const {
    const QFontMetricsF metrics(font, &measuring_);
    return QSizeF(metrics.horizontalAdvance(QString::fromStdString(text)), metrics.lineSpacing());
}

QRectF RecordingSurface::MeasureInk(const std::string& text, const QFont& font) const {
    return InkOf(text, QFontMetricsF(font, &measuring_));
}

DrawCall& RecordingSurface::Add(DrawCall::Kind kind, QPointF at, QColor color) {
    DrawCall& call = calls_.emplace_back();
    call.kind = kind;
    call.a = at;
    call.color = color;
    return call;
}

void RecordingSurface::DrawLine(QPointF from, QPointF to, const Stroke& stroke) {
    DrawCall& call = Add(DrawCall::Line, from, stroke.color);
    call.b = to;
    call.width = stroke.width;
    call.style = stroke.style;
}

void RecordingSurface::DrawBox(QRectF box, const Stroke& stroke, std::optional<QColor> fill) {
    DrawCall& call = Add(DrawCall::Box, box.topLeft(), stroke.color);
    call.b = box.bottomRight();
    call.fill = fill;
    call.width = stroke.width;
    call.style = stroke.style;
}

void RecordingSurface::DrawEllipse(QPointF centre, double rx, double ry, const Stroke& stroke,
                                   std::optional<QColor> fill) {
    DrawCall& call = Add(DrawCall::Ellipse, centre, stroke.color);
    call.rx = rx;
    call.ry = ry;
    call.fill = fill;
    call.width = stroke.width;
    call.style = stroke.style;
}

void RecordingSurface::DrawPoint(QPointF at, const Stroke& stroke) { Add(DrawCall::Point, at, stroke.color).width = stroke.width; }

void RecordingSurface::DrawText(QPointF topLeft, const std::string& text, const QFont& font, QColor color) {
    DrawCall& call = Add(DrawCall::Text, topLeft, color);
    call.text = text;
    call.font = font;
}

void RecordingSurface::DrawPicture(QPointF topLeft, QSizeF size, const QImage&) {
    Add(DrawCall::Picture, topLeft, QColor()).size = size;
}

void RecordingSurface::Clear(QColor background) { Add(DrawCall::Clear, QPointF(), background); }

}  // namespace draw
