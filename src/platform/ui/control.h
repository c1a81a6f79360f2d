#pragma once
// The common part of every control: its place in twips, visibility, colours, font, tool tip, focus,
// and the key, mouse and focus events as the forms' handlers expect them.
#include <QPointer>
#include <QPointF>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/ui/colors_fonts.h"
#include "platform/ui/container.h"

class QObject;

namespace ui {

namespace detail { class ControlEvents; }

// The order of the user's typing into the program's text fields: each typing takes the next number, so a field
// typed into later holds a higher one.
unsigned long long NextTypingOrder();

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Form& OwnerForm() const { return *form_; }
    QWidget* Widget() const { return widget_; }

    // Place and size in twips, relative to the container.
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    // The control's own Visible setting (a control of a hidden form is still Visible).
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    std::string ToolTipText() const;
    void SetToolTipText(const std::string& text);

    Color BackColor() const { return back_; }
    void SetBackColor(Color color);
    Color ForeColor() const { return fore_; }
    void SetForeColor(Color color);

    FontSpec Font() const;
    virtual void SetFont(const FontSpec& font);
    void SetFontName(const std::string& name);
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);
    void SetFontUnderline(bool underline);

    void SetFocus();
    virtual void Refresh();
    // Brings the control in front of its siblings (0) or behind them (1).
    void ZOrder(int position = 0);

    Event<> Click, DblClick, GotFocus, LostFocus;
    Event<int& /*KeyCode*/, int /*Shift*/> KeyDown, KeyUp;
    Event<int& /*KeyAscii*/> KeyPress;
    Event<int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/> MouseDown, MouseMove, MouseUp;

protected:
    Control(Container& parent, std::string name, QWidget* widget, Color back, Color fore);

    // Runs an event handler while keeping the form from being released under it.
    template <class... Args, class... Given>
    void Raise(const Event<Args...>& event, Given&&... args) const;

    // The object that owns the toolkit connections of the control; they end with the control.
    QObject* Context() const;
    // Turns a widget of the control (itself or a part made later) into the control's keys and mouse.
    void WatchWidget(QWidget* widget);
    // Takes the size the widget gave itself (auto-size) as the control's size.
    void TakeWidgetSize();
    // Labels, picture boxes and panels click on a left press and release over them.
    void SetClickOnRelease(bool on);
    // Mouse position handed to the handlers, from a pixel position in the control (twips by default).
    virtual QPointF MousePosition(QPointF pixels) const;
    virtual void ApplyColors();

private:
    friend class detail::ControlEvents;
    void ApplyGeometry();

    std::string name_;
    Form* form_;
    QPointer<QWidget> widget_;
    std::unique_ptr<detail::ControlEvents> events_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Color back_, fore_;
};

}  // namespace ui

#include "platform/ui/form.h"

namespace ui {

template <class... Args, class... Given>
void Control::Raise(const Event<Args...>& event, Given&&... args) const {
    if (!event) return;
    Form::HandlerScope scope(*form_);
    event(std::forward<Given>(args)...);
}

}  // namespace ui
