#include "picture_canvas.h"

#include <algorithm>

#include "platform/draw/picture.h"

namespace ui {

namespace detail {

void UnderlaidSurface::Clear(QColor background) {
    draw::ImageSurface::Clear(background);
    DrawPictureIn(QRect(QPoint(0, 0), Size().toSize()));
}

void UnderlaidSurface::Fit(int width, int height, QColor background) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const QSize before = Size().toSize();
    Resize(width, height, background);
    if (width > before.width()) DrawPictureIn(QRect(before.width(), 0, width - before.width(), height));
    if (height > before.height())
        DrawPictureIn(QRect(0, before.height(), std::min(width, before.width()), height - before.height()));
}

void UnderlaidSurface::DrawPictureIn(const QRect& area) {
    if (picture.isNull()) return;
    if (!repeated) {
        const QRect part = area & picture.rect();
        if (!part.isEmpty()) DrawPicture(part.topLeft(), part.size(), picture.copy(part));
        return;
    }
    // Every other copy mirrored, across and down, so that neighbouring copies meet at equal pixels.
    const int w = picture.width(), h = picture.height();
    for (int col = area.left() / w; col * w <= area.right(); ++col)
        for (int row = area.top() / h; row * h <= area.bottom(); ++row) {
            const QRect tile(col * w, row * h, w, h);
            const QRect part = area & tile;
            if (part.isEmpty()) continue;
            const QImage copy = picture.mirrored(col % 2 == 1, row % 2 == 1);
            DrawPicture(part.topLeft(), part.size(), copy.copy(part.translated(-tile.topLeft())));
        }
}

}  // namespace detail

PictureCanvas::PictureCanvas() : draw::Canvas(surface) {}

void PictureCanvas::SetBackground(Color color) {
    const draw::Color value = draw::FromQColor(draw::ToQColor(color));
    if (value == BackColor()) return;
    SetBackColor(value);
    surface.Clear(draw::ToQColor(value));
}

void PictureCanvas::SetPicture(const QImage& picture) {
    surface.picture = picture;
    surface.Clear(draw::ToQColor(BackColor()));
}

void PictureCanvas::SetPictureRepeated(bool on) {
    if (surface.repeated == on) return;
    surface.repeated = on;
    surface.Clear(draw::ToQColor(BackColor()));
}

bool PictureCanvas::LoadPicture(const std::string& path) {
    const draw::Picture picture = draw::LoadPicture(path);
    if (picture.Empty() && !path.empty()) return false;
    SetPicture(picture.Image());
    return true;
}

void PictureCanvas::SetDrawingColor(Color color) { SetForeColor(draw::FromQColor(draw::ToQColor(color))); }

void PictureCanvas::TakeFont(const FontSpec& font) {
    SetFontName(font.name);
    SetFontSize(font.size);
    SetFontBold(font.bold);
    SetFontItalic(font.italic);
    SetFontUnderline(font.underline);
}

void PictureCanvas::Fit(QSize pixels) {
    surface.Fit(pixels.width(), pixels.height(), draw::ToQColor(BackColor()));
}

QPointF PictureCanvas::ToUser(QPointF pixels) const {
    const QSizeF size = surface.Size();
    return {ScaleLeft() + pixels.x() * ScaleWidth() / size.width(),
            ScaleTop() + pixels.y() * ScaleHeight() / size.height()};
}

}  // namespace ui
