#include "control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

#include "platform/runtime/cp1252.h"
#include "platform/ui/keys.h"
#include "platform/ui/twips.h"

namespace ui {

unsigned long long NextTypingOrder() {
    static unsigned long long order = 0;
    return ++order;
}

namespace detail {

// Turns the widget's toolkit events into the control's events; also the owner of its connections.
class ControlEvents : public QObject {
public:
    explicit ControlEvents(Control& control) : control_(control) {}
    bool clickOnRelease = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWidget* w = control_.widget_;
        switch (event->type()) {
            case QEvent::FocusIn:
                if (watched == w) control_.Raise(control_.GotFocus);
                return false;
            case QEvent::FocusOut:
                if (watched == w) control_.Raise(control_.LostFocus);
                return false;
            case QEvent::KeyPress:
                return !replaying_ && KeyPressed(static_cast<QKeyEvent*>(event), static_cast<QWidget*>(watched));
            case QEvent::KeyRelease: return KeyReleased(static_cast<QKeyEvent*>(event));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::MouseButtonDblClick:
                if (!OnOwnScrollBar(static_cast<QWidget*>(watched)))
                    Mouse(static_cast<QMouseEvent*>(event), static_cast<QWidget*>(watched));
                return false;
            default: return false;
        }
    }

private:
    // The scroll bars of a list or a grid handle their own mouse: a click there is no click on the control.
    bool OnOwnScrollBar(QWidget* target) const {
        for (QWidget* w = target; w && w != control_.widget_; w = w->parentWidget())
            if (qobject_cast<QScrollBar*>(w)) return true;
        return false;
    }

    bool KeyPressed(QKeyEvent* event, QWidget* target) {
        Form& form = control_.OwnerForm();
        const int shift = ShiftFromQt(event->modifiers());
        bool keyTaken = false;
        if (int code = KeyCodeFromQt(event->key())) {
            Form::HandlerScope scope(form);
            if (form.KeyPreview()) form.Form_KeyDown(code, shift);
            if (code) control_.Raise(control_.KeyDown, code, shift);
            keyTaken = code == 0;
        }
        const int typed = CharCodeOf(*event);
        if (typed < 0) return keyTaken;
        int ascii = typed;
        {
            Form::HandlerScope scope(form);
            if (form.KeyPreview()) form.Form_KeyPress(ascii);
            if (ascii) control_.Raise(control_.KeyPress, ascii);
        }
        if (ascii == 0) return true;
        if (ascii == typed) return keyTaken && event->text().isEmpty();
        // The handler replaced the character: the control receives the new one instead.
        const QString text = QString::fromStdString(rt::AnsiToUtf8(std::string(1, static_cast<char>(ascii))));
        const int key = ascii == 13 ? Qt::Key_Return : ascii == 8 ? Qt::Key_Backspace : ascii == 27 ? Qt::Key_Escape
                                                                                                   : 0;
        QKeyEvent replaced(QEvent::KeyPress, key, Qt::NoModifier, ascii >= 32 ? text : QString());
        replaying_ = true;
        QApplication::sendEvent(target, &replaced);
        replaying_ = false;
        return true;
    }

    bool KeyReleased(QKeyEvent* event) {
        int code = KeyCodeFromQt(event->key());
        if (!code) return false;
        const int shift = ShiftFromQt(event->modifiers());
        Form& form = control_.OwnerForm();
        Form::HandlerScope scope(form);
        if (form.KeyPreview()) form.Form_KeyUp(code, shift);
        if (code) control_.Raise(control_.KeyUp, code, shift);
        return code == 0;
    }

    void Mouse(QMouseEvent* event, QWidget* source) {
        QWidget* w = control_.widget_;
        const QPointF px = source == w ? event->position() : QPointF(source->mapTo(w, event->position().toPoint()));
        const QPointF at = control_.MousePosition(px);
        const int shift = ShiftFromQt(event->modifiers());
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                pressed_ = event->button() == Qt::LeftButton;
                control_.Raise(control_.MouseDown, static_cast<int>(event->button() & 7), shift, at.x(), at.y());
                break;
            case QEvent::MouseButtonDblClick:
                pressed_ = false;
                if (event->button() == Qt::LeftButton) control_.Raise(control_.DblClick);
                break;
            case QEvent::MouseMove:
                control_.Raise(control_.MouseMove, static_cast<int>(event->buttons() & 7), shift, at.x(), at.y());
                break;
            default: {
                const bool click = clickOnRelease && pressed_ && event->button() == Qt::LeftButton &&
                                   w->rect().contains(px.toPoint());
                if (event->button() == Qt::LeftButton) pressed_ = false;
                control_.Raise(control_.MouseUp, static_cast<int>(event->button() & 7), shift, at.x(), at.y());
                if (click) control_.Raise(control_.Click);
            }
        }
    }

    Control& control_;
    bool replaying_ = false;
    bool pressed_ = false;
};

}  // namespace detail

Control::Control(Container& parent, std::string name, QWidget* widget, Color back, Color fore)
    : name_(std::move(name)), form_(&parent.OwnerForm()), widget_(widget),
      events_(std::make_unique<detail::ControlEvents>(*this)), back_(back), fore_(fore) {
    widget->setObjectName(QString::fromStdString(name_));
    widget->setParent(parent.ClientWidget());
    WatchWidget(widget);
    for (QWidget* child : widget->findChildren<QWidget*>()) WatchWidget(child);
    const QSize size = widget->sizeHint().isValid() ? widget->sizeHint() : QSize(81, 21);
    width_ = PixelsToTwips(size.width());
    height_ = PixelsToTwips(size.height());
    ApplyGeometry();
    ApplyColors();
    widget->show();
    form_->controls_.push_back(this);
}

Control::~Control() {
    std::erase(form_->controls_, this);
    events_.reset();  // no event reaches a half-destroyed form
    delete widget_.data();
}

QObject* Control::Context() const { return events_.get(); }

// The control handles the widget's keys and mouse; a mouse event stays with the control, whether a
// handler took it or not, and never travels on to the container under it.
void Control::WatchWidget(QWidget* widget) {
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->installEventFilter(events_.get());
}

void Control::ApplyGeometry() {
    if (!widget_) return;
    const int x = TwipsToPixels(left_), y = TwipsToPixels(top_);
    widget_->setGeometry(x, y, std::max(0, TwipsToPixels(left_ + width_) - x),
                         std::max(0, TwipsToPixels(top_ + height_) - y));
}

void Control::TakeWidgetSize() {
    width_ = PixelsToTwips(widget_->width());
    height_ = PixelsToTwips(widget_->height());
}

void Control::SetLeft(double twips) { Move(twips, top_, width_, height_); }
void Control::SetTop(double twips) { Move(left_, twips, width_, height_); }
void Control::SetWidth(double twips) { Move(left_, top_, twips, height_); }
void Control::SetHeight(double twips) { Move(left_, top_, width_, twips); }
void Control::Move(double left, double top) { Move(left, top, width_, height_); }

void Control::Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    ApplyGeometry();
}

bool Control::Visible() const { return !widget_->isHidden(); }
void Control::SetVisible(bool visible) { widget_->setVisible(visible); }
bool Control::Enabled() const { return widget_->isEnabled(); }
void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
std::string Control::ToolTipText() const { return widget_->toolTip().toStdString(); }
void Control::SetToolTipText(const std::string& text) { widget_->setToolTip(QString::fromStdString(text)); }

void Control::SetBackColor(Color color) {
    back_ = color;
    ApplyColors();
}

void Control::SetForeColor(Color color) {
    fore_ = color;
    ApplyColors();
}

void Control::ApplyColors() {
    QPalette p = widget_->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, draw::ToQColor(back_));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Active, role, draw::ToQColor(fore_)), p.setColor(QPalette::Inactive, role, draw::ToQColor(fore_));
    widget_->setPalette(p);
}

FontSpec Control::Font() const {
    const QVariant stored = widget_->property("wendrasolFont");
    if (stored.isValid()) return stored.value<FontSpec>();
    return form_->Font();
}

void Control::SetFont(const FontSpec& font) {
    widget_->setProperty("wendrasolFont", QVariant::fromValue(font));
    widget_->setFont(draw::ToQFont(font));
}

void Control::SetFontName(const std::string& name) { FontSpec f = Font(); f.name = name; SetFont(f); }
void Control::SetFontSize(double points) { FontSpec f = Font(); f.size = points; SetFont(f); }
void Control::SetFontBold(bool bold) { FontSpec f = Font(); f.bold = bold; SetFont(f); }
void Control::SetFontItalic(bool italic) { FontSpec f = Font(); f.italic = italic; SetFont(f); }
void Control::SetFontUnderline(bool underline) { FontSpec f = Font(); f.underline = underline; SetFont(f); }

void Control::SetFocus() {
    if (form_->Visible()) form_->Window()->activateWindow();
    widget_->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh() { widget_->repaint(); }

void Control::ZOrder(int position) {
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

void Control::SetClickOnRelease(bool on) { events_->clickOnRelease = on; }

QPointF Control::MousePosition(QPointF pixels) const {
    return {PixelsToTwips(pixels.x()), PixelsToTwips(pixels.y())};
}

}  // namespace ui
