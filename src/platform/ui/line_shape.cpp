#include "line_shape.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/ui/twips.h"

namespace ui {

namespace {
// A widget that only paints: its figure is drawn by the function it is given.
class FigureWidget : public QWidget {
public:
    std::function<void(QPainter&)> draw;
    FigureWidget() { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!draw) return;
        QPainter p(this);
        draw(p);
    }
};
}  // namespace

Line::Line(Container& parent, std::string name)
    : Control(parent, std::move(name), new FigureWidget, draw::vbButtonFace, draw::vbWindowText) {
    static_cast<FigureWidget*>(Widget())->draw = [this](QPainter& p) {
        const QPointF origin(TwipsToPixels(Left()), TwipsToPixels(Top()));
        p.setRenderHint(QPainter::Antialiasing, x1_ != x2_ && y1_ != y2_);
        p.setPen(QPen(draw::ToQColor(ForeColor()), borderWidth_, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(TwipsToPixels(x1_), TwipsToPixels(y1_)) - origin + QPointF(0.5, 0.5),
                   QPointF(TwipsToPixels(x2_), TwipsToPixels(y2_)) - origin + QPointF(0.5, 0.5));
    };
}

void Line::SetPoints(double x1, double y1, double x2, double y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    Place();
}

void Line::SetBorderWidth(int pixels) {
    borderWidth_ = std::max(1, pixels);
    Place();
}

// The widget covers the line's box plus half its width on every side.
void Line::Place() {
    const double margin = PixelsToTwips(std::ceil(borderWidth_ / 2.0));
    const double left = std::min(x1_, x2_), top = std::min(y1_, y2_);
    Move(left - margin, top - margin, std::abs(x2_ - x1_) + 2 * margin + TwipsPerPixel,
         std::abs(y2_ - y1_) + 2 * margin + TwipsPerPixel);
    Widget()->update();
}

Shape::Shape(Container& parent, std::string name, int kind)
    : Control(parent, std::move(name), new FigureWidget, draw::vbButtonFace, draw::vbWindowText), kind_(kind) {
    static_cast<FigureWidget*>(Widget())->draw = [this](QPainter& p) {
        QRectF box = QRectF(Widget()->rect()).adjusted(borderWidth_ / 2.0, borderWidth_ / 2.0, -borderWidth_ / 2.0,
                                                       -borderWidth_ / 2.0);
        if (kind_ == vbShapeSquare || kind_ == vbShapeCircle || kind_ == vbShapeRoundedSquare) {
            const double side = std::min(box.width(), box.height());
            box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        }
        const bool oval = kind_ == vbShapeOval || kind_ == vbShapeCircle;
        p.setRenderHint(QPainter::Antialiasing, oval || kind_ >= vbShapeRoundedRectangle);
        p.setPen(QPen(draw::ToQColor(ForeColor()), borderWidth_));
        p.setBrush(fillStyle_ == vbFSSolid ? QBrush(draw::ToQColor(fill_)) : Qt::NoBrush);
        if (oval)
            p.drawEllipse(box);
        else if (kind_ >= vbShapeRoundedRectangle)
            p.drawRoundedRect(box, 6, 6);
        else
            p.drawRect(box);
    };
}

void Shape::SetBorderWidth(int pixels) { borderWidth_ = std::max(1, pixels); Widget()->update(); }
void Shape::SetFillStyle(int style) { fillStyle_ = style; Widget()->update(); }
void Shape::SetFillColor(Color color) { fill_ = color; Widget()->update(); }

}  // namespace ui
