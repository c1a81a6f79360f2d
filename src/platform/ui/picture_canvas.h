#pragma once
// The persistent drawing of a form, a picture box or a panel: the draw layer's off-screen image with
// the background colour and the picture beneath whatever is drawn, and the one Canvas API on it.
#include <QImage>
#include <functional>

#include "platform/draw/canvas.h"
#include "platform/draw/image_surface.h"
#include "platform/ui/colors_fonts.h"

namespace ui {

namespace detail {
// An off-screen image whose clearing brings back the picture at its top left corner.
class UnderlaidSurface : public draw::ImageSurface {
public:
    UnderlaidSurface() : draw::ImageSurface(1, 1, Qt::white) {}
    void Clear(QColor background) override;
    // New size in pixels: the drawing stays; new parts show the background and the picture.
    void Fit(int width, int height, QColor background);
    QImage picture;
    // The picture is the area's background: beyond its size it goes on mirrored, so that no edge shows.
    bool repeated = false;

private:
    void DrawPictureIn(const QRect& area);
};

struct UnderlaidSurfaceHolder {
    UnderlaidSurface surface;
};
}  // namespace detail

class PictureCanvas : private detail::UnderlaidSurfaceHolder, public draw::Canvas {
public:
    PictureCanvas();

    // A different background colour (system colours too) or a new picture clears the drawing to them.
    void SetBackground(Color color);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return surface.picture; }
    // A background picture covers the whole area, however large: beyond its own size it goes on mirrored, so that
    // its edges meet without a seam. Otherwise the picture stands at its size and the background colour shows
    // beyond it.
    void SetPictureRepeated(bool on);
    // The picture of a file (name matched without regard to case, "\" read as a separator); an empty
    // name removes the picture. A missing or unreadable file leaves the picture as it was: false.
    bool LoadPicture(const std::string& path);
    void SetDrawingColor(Color color);
    // The font of the window control becomes the font that Print writes with.
    void TakeFont(const FontSpec& font);

    // Background, picture and drawing as they show.
    const QImage& Image() const { return surface.Image(); }
    // The size of the drawable area in pixels.
    void Fit(QSize pixels);
    // Called after every change of the drawing (the window repaints).
    void SetChangeHandler(std::function<void()> handler) { surface.SetChangeHandler(std::move(handler)); }
    // A position in pixels of the drawable area in the canvas's user coordinates (for the mouse events).
    QPointF ToUser(QPointF pixels) const;
};

}  // namespace ui
