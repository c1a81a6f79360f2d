#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace draw {

namespace {
bool Usable(double v) { return std::isfinite(v); }
}  // namespace

void Canvas::Scale(double x1, double y1, double x2, double y2) {
    if (!Usable(x1) || !Usable(y1) || !Usable(x2) || !Usable(y2) || x1 == x2 || y1 == y2) return;
    mode_ = ScaleMode::User;
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
}

void Canvas::SetScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::User) FreezeTwips();
    mode_ = mode;
}

// Turns the twips scale into the same user scale, so that one of its values can be changed.
void Canvas::FreezeTwips() {
    if (mode_ != ScaleMode::Twips) return;
    left_ = 0;
    top_ = 0;
    width_ = ScaleWidth();
    height_ = ScaleHeight();
    if (width_ == 0) width_ = 1;
    if (height_ == 0) height_ = 1;
    mode_ = ScaleMode::User;
}

double Canvas::ScaleLeft() const { return mode_ == ScaleMode::Twips ? 0 : left_; }
double Canvas::ScaleTop() const { return mode_ == ScaleMode::Twips ? 0 : top_; }

double Canvas::ScaleWidth() const {
    return mode_ == ScaleMode::Twips ? surface_.Size().width() * kTwipsPerInch / surface_.DpiX() : width_;
}

double Canvas::ScaleHeight() const {
    return mode_ == ScaleMode::Twips ? surface_.Size().height() * kTwipsPerInch / surface_.DpiY() : height_;
}

void Canvas::SetScaleLeft(double value) {
    if (!Usable(value)) return;
    FreezeTwips();
    left_ = value;
}

void Canvas::SetScaleWidth(double value) {
    if (!Usable(value) || value == 0) return;
    FreezeTwips();
    width_ = value;
}

void Canvas::SetScaleHeight(double value) {
    if (!Usable(value) || value == 0) return;
    FreezeTwips();
    height_ = value;
}

double Canvas::DeviceUnitsPerUserX() const {
    const double width = ScaleWidth();
    return width != 0 ? surface_.Size().width() / width : 0;
}

double Canvas::DeviceUnitsPerUserY() const {
    const double height = ScaleHeight();
    return height != 0 ? surface_.Size().height() / height : 0;
}

QPointF Canvas::ToDevice(double x, double y) const {
    return QPointF((x - ScaleLeft()) * DeviceUnitsPerUserX(), (y - ScaleTop()) * DeviceUnitsPerUserY());
}

QColor Canvas::Resolve(Color color) const { return ToQColor(color == kForeColor ? foreColor_ : color); }

Stroke Canvas::PenStroke(Color color) const { return Stroke{Resolve(color), drawWidth_, drawStyle_}; }

void Canvas::SetDrawWidth(int pixels) {
    if (pixels >= 1) drawWidth_ = pixels;
}

void Canvas::SetFontSize(double points) {
    if (Usable(points) && points > 0) font_.size = points;
}

void Canvas::Print(std::initializer_list<PrintItem> items, LineEnd end) {
    std::string text;
    for (const PrintItem& item : items) text += item.Text();
    const QFont font = ToQFont(font_);
    const QSizeF size = surface_.MeasureText(text, font);
    if (Usable(currentX_) && Usable(currentY_) && !text.empty())
        surface_.DrawText(ToDevice(currentX_, currentY_), text, font, Resolve(foreColor_));
    const double perX = DeviceUnitsPerUserX();
    const double perY = DeviceUnitsPerUserY();
    if (end == LineEnd::Stay) {
        if (perX != 0) currentX_ += size.width() / perX;
    } else {
        currentX_ = ScaleLeft();
        if (perY != 0) currentY_ += size.height() / perY;
    }
}

void Canvas::Line(double x1, double y1, double x2, double y2, Color color, LineShape shape) {
    if (!Usable(x1) || !Usable(y1) || !Usable(x2) || !Usable(y2)) return;
    const QPointF from = ToDevice(x1, y1);
    const QPointF to = ToDevice(x2, y2);
    const Stroke stroke = PenStroke(color);
    switch (shape) {
        case LineShape::Line:
            surface_.DrawLine(from, to, stroke);
            break;
        case LineShape::Box:
            surface_.DrawBox(QRectF(from, to), stroke,
                             fillStyle_ == vbFSSolid ? std::optional<QColor>(Resolve(fillColor_)) : std::nullopt);
            break;
        case LineShape::FilledBox:
            surface_.DrawBox(QRectF(from, to), stroke, stroke.color);
            break;
    }
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::Circle(double x, double y, double radius, Color color) {
    if (!Usable(x) || !Usable(y) || !Usable(radius)) return;
    const double rx = std::fabs(radius * DeviceUnitsPerUserX());
    const double ry = rx * surface_.DpiY() / surface_.DpiX();
    surface_.DrawEllipse(ToDevice(x, y), rx, ry, PenStroke(color),
                         fillStyle_ == vbFSSolid ? std::optional<QColor>(Resolve(fillColor_)) : std::nullopt);
    currentX_ = x;
    currentY_ = y;
}

void Canvas::PSet(double x, double y, Color color) {
    if (!Usable(x) || !Usable(y)) return;
    surface_.DrawPoint(ToDevice(x, y), PenStroke(color));
    currentX_ = x;
    currentY_ = y;
}

void Canvas::PaintPicture(const Picture& picture, double x, double y) {
    if (picture.Empty() || !Usable(x) || !Usable(y)) return;
    const QImage& image = picture.Image();
    const QSizeF size(image.width() * surface_.DpiX() / kPictureDpi, image.height() * surface_.DpiY() / kPictureDpi);
    surface_.DrawPicture(ToDevice(x, y), size, image);
}

void Canvas::PaintPicture(const Picture& picture, double x, double y, double width, double height) {
    if (picture.Empty() || !Usable(x) || !Usable(y) || !Usable(width) || !Usable(height)) return;
    const QPointF from = ToDevice(x, y), to = ToDevice(x + width, y + height);
    surface_.DrawPicture(QPointF(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                         QSizeF(std::fabs(to.x() - from.x()), std::fabs(to.y() - from.y())), picture.Image());
}

QSizeF Canvas::PictureSize(const Picture& picture) const {
    const double perX = DeviceUnitsPerUserX(), perY = DeviceUnitsPerUserY();
    if (picture.Empty() || perX == 0 || perY == 0) return {};
    const QImage& image = picture.Image();
    return {std::fabs(image.width() * surface_.DpiX() / kPictureDpi / perX),
            std::fabs(image.height() * surface_.DpiY() / kPictureDpi / perY)};
}

void Canvas::Cls() {
    surface_.Clear(Resolve(backColor_));
    currentX_ = 0;
    currentY_ = 0;
}

double Canvas::TextWidth(const std::string& text) const {
    const double perX = DeviceUnitsPerUserX();
    return perX != 0 ? std::fabs(surface_.MeasureText(text, ToQFont(font_)).width() / perX) : 0;
}

QRectF Canvas::TextInk(const std::string& text) const {
    const double perX = DeviceUnitsPerUserX(), perY = DeviceUnitsPerUserY();
    const QRectF ink = surface_.MeasureInk(text, ToQFont(font_));
    if (perX == 0 || perY == 0 || ink.isEmpty()) return {};
    return QRectF(QPointF(ink.left() / perX, ink.top() / perY), QPointF(ink.right() / perX, ink.bottom() / perY))
        .normalized();
}

double Canvas::UserWidthOfPixels(double pixels) const {
    const double perX = DeviceUnitsPerUserX();
    return perX != 0 ? std::fabs(pixels / perX) : 0;
}

double Canvas::UserHeightOfPixels(double pixels) const {
    const double perY = DeviceUnitsPerUserY();
    return perY != 0 ? std::fabs(pixels / perY) : 0;
}

double Canvas::TextHeight(const std::string& text) const {
    const double perY = DeviceUnitsPerUserY();
    return perY != 0 ? std::fabs(surface_.MeasureText(text, ToQFont(font_)).height() / perY) : 0;
}

}  // namespace draw
