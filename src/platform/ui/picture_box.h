#pragma once
// Panels and picture boxes: containers with a background colour, an optional background picture and a
// flat, raised or inset border. Their inner area is a canvas of the drawing layer: what is drawn on it
// persists and shows above the background and the picture.
#include <QImage>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/picture_canvas.h"

namespace ui {

class Label;
namespace detail { class SurfaceWidget; }

enum Appearance : int { vbFlat = 0, vb3D = 1 };
enum Bevel : int { vbBevelNone = 0, vbBevelInset = 1, vbBevelRaised = 2 };

// The part common to panels and picture boxes.
class PictureContainer : public Control, public Container {
public:
    QWidget* ClientWidget() const override;
    Form& OwnerForm() override { return Control::OwnerForm(); }

    // Loads the picture from a file as PictureCanvas::LoadPicture does, then fits an auto-sized control.
    bool LoadPicture(const std::string& path);
    // A new picture (or a null one) clears the drawing.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const;
    // The inner area's drawing: Scale, Line, Print, Circle, PaintPicture, Cls, AutoRedraw, ... Colours
    // and font set on the control carry over to it; a new BackColor clears it.
    PictureCanvas& Canvas() const;
    void SetFont(const FontSpec& font) override;
    // Grows or shrinks the control to its picture.
    void SetAutoSize(bool on);

protected:
    PictureContainer(Container& parent, std::string name);
    detail::SurfaceWidget* surface() const;
    void Fit();
    void ApplyColors() override;

private:
    bool autoSize_ = false;
};

// A panel: flat, raised or inset, with an optional centred caption.
class Panel : public PictureContainer {
public:
    Panel(Container& parent, std::string name, int bevel = vbBevelRaised);
    int Bevel() const;
    void SetBevel(int bevel);
    // 0 flat look, 1 three-dimensional (the panel's bevel).
    int Appearance() const;
    void SetAppearance(int appearance);
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    std::string caption_;
    int bevel_;
};

class PictureBox : public PictureContainer {
public:
    PictureBox(Container& parent, std::string name);

    int BorderStyle() const { return border_; }
    void SetBorderStyle(int style);
    int Appearance() const { return appearance_; }
    void SetAppearance(int appearance);

    void Refresh() override;

    // Paint runs before the box is shown when AutoRedraw is off.
    Event<> Paint, Resize;

protected:
    QPointF MousePosition(QPointF pixels) const override;

private:
    void ApplyBorder();
    int border_ = 1;
    int appearance_ = vb3D;
};

// A picture box used as a button: it looks pressed (three-dimensional) while a mouse button is held on
// it or on its caption label, and flat otherwise.
class PictureButton : public PictureBox {
public:
    PictureButton(Container& parent, std::string name);
    // The caption label ("_l") that stands on the button and presses it too.
    void SetCaptionLabel(Label& label);
};

// The usual face of a picture button: no border, and its caption label joined to it, centred and transparent,
// 120 twips below the button's top, 255 twips high, across the button's width.
void ArrangePictureButton(PictureButton& button, Label& caption);

// The usual size of a picture button, twips.
inline constexpr double kPictureButtonWidth = 2415, kPictureButtonHeight = 495;

// The button placed at (left, top) in the given size, then given the usual face.
void ArrangePictureButton(PictureButton& button, Label& caption, double left, double top,
                          double width = kPictureButtonWidth, double height = kPictureButtonHeight);

}  // namespace ui
