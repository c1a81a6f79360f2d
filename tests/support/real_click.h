#pragma once
// A person's mouse click on a window: the button is pressed and released at one point, and both go to the
// widget that lies under that point, as the window system sends them (a caption label standing on a
// picture button takes the click, not the button under it).
#include <QPoint>
#include <Qt>

class QWidget;

namespace ui {
class Control;
class Form;
}  // namespace ui

namespace testing_ui {

// Clicks at a point given in the control's own pixels, for example (1, 1) for its top left edge;
// returns the widget that took the click.
QWidget* ClickAt(const ui::Control& control, QPoint pixels, Qt::MouseButton button = Qt::LeftButton);
// Clicks on the middle of the control (on a picture button: on its caption label).
QWidget* ClickOn(const ui::Control& control, Qt::MouseButton button = Qt::LeftButton);
// Clicks at a point of the form's inner area, in pixels.
QWidget* ClickAt(const ui::Form& form, QPoint pixels, Qt::MouseButton button = Qt::LeftButton);

}  // namespace testing_ui
