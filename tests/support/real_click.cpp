/*
 * Maps a point on a control or a form into its window's coordinates, then presses and releases the
 * mouse on whatever widget lies under that point. Each function returns that widget so a test can
 * see which one took the click.
 */
#include "real_click.h"

#include <QTest>
#include <QWidget>

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace testing_ui {

namespace {
QWidget* ClickIn(QWidget* window, QPoint at, Qt::MouseButton button) {
    QWidget* under = window->childAt(at);
    // A point over no child widget falls back to the window itself.
    if (!under) under = window;
    const QPoint local = under->mapFrom(window, at);
    QTest::mousePress(under, button, {}, local);
    QTest::mouseRelease(under, button, {}, local);
    return under;
}
}  // namespace

QWidget* ClickAt(const ui::Control& control, QPoint pixels, Qt::MouseButton button) {
    QWidget* window = control.Widget()->window();
    return ClickIn(window, control.Widget()->mapTo(window, pixels), button);
}

QWidget* ClickOn(const ui::Control& control, Qt::MouseButton button) {
    return ClickAt(control, control.Widget()->rect().center(), button);
}

QWidget* ClickAt(const ui::Form& form, QPoint pixels, Qt::MouseButton button) {
    // Points on a form are measured from its client widget and mapped into the outer window.
    QWidget* window = form.Window();
    return ClickIn(window, form.ClientWidget()->mapTo(window, pixels), button);
}

}  // namespace testing_ui
