#include "picture_box.h"

#include <QEvent>

#include "platform/ui/caption_text.h"
#include "platform/ui/label.h"
#include "platform/ui/surface_widget.h"
#include "platform/ui/twips.h"

namespace ui {

PictureContainer::PictureContainer(Container& parent, std::string name)
    : Control(parent, std::move(name), new detail::SurfaceWidget, draw::vbButtonFace, draw::vbButtonText) {
    SetClickOnRelease(true);
    ApplyColors();
    Canvas().TakeFont(Font());
}

detail::SurfaceWidget* PictureContainer::surface() const { return static_cast<detail::SurfaceWidget*>(Widget()); }

QWidget* PictureContainer::ClientWidget() const { return Widget(); }

bool PictureContainer::LoadPicture(const std::string& path) {
    if (!Canvas().LoadPicture(path)) return false;
    Fit();
    return true;
}

void PictureContainer::SetPicture(const QImage& picture) {
    Canvas().SetPicture(picture);
    Fit();
}

const QImage& PictureContainer::Picture() const { return Canvas().Picture(); }

PictureCanvas& PictureContainer::Canvas() const {
    surface()->FitSurface();  // a hidden widget learns of its new size only when it is shown
    return surface()->canvas;
}

void PictureContainer::ApplyColors() {
    Control::ApplyColors();
    Canvas().SetBackground(BackColor());
    Canvas().SetDrawingColor(ForeColor());
}

void PictureContainer::SetFont(const FontSpec& font) {
    Control::SetFont(font);
    Canvas().TakeFont(font);
}


void PictureContainer::SetAutoSize(bool on) {
    autoSize_ = on;
    Fit();
}

void PictureContainer::Fit() {
    const QImage& picture = Picture();
    if (!autoSize_ || picture.isNull()) return;
    const int frame = 2 * surface()->frameWidth();
    Move(Left(), Top(), PixelsToTwips(picture.width() + frame), PixelsToTwips(picture.height() + frame));
}

Panel::Panel(Container& parent, std::string name, int bevel) : PictureContainer(parent, std::move(name)) {
    SetBevel(bevel);
}

int Panel::Bevel() const { return bevel_; }

void Panel::SetBevel(int bevel) {
    bevel_ = bevel;
    surface()->setFrameStyle(bevel == vbBevelNone    ? QFrame::NoFrame
                             : bevel == vbBevelInset ? (QFrame::Panel | QFrame::Sunken)
                                                     : (QFrame::Panel | QFrame::Raised));
    surface()->setLineWidth(1);
    surface()->FitSurface();
}

int Panel::Appearance() const { return bevel_ == vbBevelNone ? vbFlat : vb3D; }

void Panel::SetAppearance(int appearance) { SetBevel(appearance == vbFlat ? vbBevelNone : vbBevelRaised); }

void Panel::SetCaption(const std::string& caption) {
    caption_ = caption;
    surface()->caption = PlainCaption(caption);
    surface()->update();
}

PictureBox::PictureBox(Container& parent, std::string name) : PictureContainer(parent, std::move(name)) {
    surface()->onPaint = [this] { Raise(Paint); };
    surface()->onResize = [this] { Raise(Resize); };
    ApplyBorder();
}

void PictureBox::SetBorderStyle(int style) {
    border_ = style;
    ApplyBorder();
}

void PictureBox::SetAppearance(int appearance) {
    appearance_ = appearance;
    ApplyBorder();
}

void PictureBox::ApplyBorder() {
    detail::SurfaceWidget* s = surface();
    if (border_ == 0) {
        s->setFrameStyle(QFrame::NoFrame);
    } else if (appearance_ == vb3D) {
        s->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        s->setLineWidth(2);
    } else {
        s->setFrameStyle(QFrame::Box | QFrame::Plain);
        s->setLineWidth(1);
    }
    s->FitSurface();
    Fit();
    s->update();
}

void PictureBox::Refresh() {
    if (!surface()->painting) Control::Refresh();
}

QPointF PictureBox::MousePosition(QPointF pixels) const {
    return Canvas().ToUser(pixels - QPointF(surface()->contentsRect().topLeft()));
}

namespace {
// Gives a picture button its pressed look while a mouse button is held on the watched widget.
class PressLook : public QObject {
public:
    explicit PressLook(PictureButton& button) : button_(button) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            button_.SetAppearance(vb3D);
        else if (event->type() == QEvent::MouseButtonRelease)
            button_.SetAppearance(vbFlat);
        return false;
    }

private:
    PictureButton& button_;
};
}  // namespace

PictureButton::PictureButton(Container& parent, std::string name) : PictureBox(parent, std::move(name)) {
    SetAppearance(vbFlat);
    auto* look = new PressLook(*this);
    look->setParent(Context());
    surface()->installEventFilter(look);
}

void PictureButton::SetCaptionLabel(Label& label) {
    for (QObject* child : Context()->children())
        if (auto* look = dynamic_cast<PressLook*>(child)) label.Widget()->installEventFilter(look);
}

void ArrangePictureButton(PictureButton& button, Label& caption) {
    button.SetBorderStyle(0);
    button.SetCaptionLabel(caption);
    caption.Move(0, 120, button.Width(), 255);
    caption.SetAlignment(vbCenter);
    caption.SetBackStyle(vbTransparent);
}

void ArrangePictureButton(PictureButton& button, Label& caption, double left, double top, double width,
                          double height) {
    button.Move(left, top, width, height);
    ArrangePictureButton(button, caption);
}

}  // namespace ui
