#include "user_input.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "real_click.h"

namespace testing_ui {

namespace {

QWidget* Editor(const ui::Control& field) {
    QWidget* w = field.Widget();
    if (auto* box = qobject_cast<QComboBox*>(w); box && box->lineEdit()) w = box->lineEdit();
    return w;
}

}  // namespace

void Pick(ui::ComboBox& combo, const std::string& entry) {
    auto* box = static_cast<QComboBox*>(combo.Widget());
    const int index = box->findText(QString::fromStdString(entry), Qt::MatchExactly);
    ASSERT_GE(index, 0) << entry;
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex eintrag = view->model()->index(index, box->modelColumn());
    view->scrollTo(eintrag);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(eintrag).center());
}

void ClickBox(const ui::Control& control) { ClickAt(control, QPoint(8, control.Widget()->height() / 2)); }

void TypeInto(const ui::Control& field, const std::string& text) {
    QWidget* w = Editor(field);
    w->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    else QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    if (text.empty()) QTest::keyClick(w, Qt::Key_Delete);
    for (const QChar c : QString::fromStdString(text)) {
        if (c.unicode() < 128) QTest::keyClick(w, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void PressEnter(const ui::Control& field) { QTest::keyClick(Editor(field), Qt::Key_Return); }

void PressTab(const ui::Control& field) { QTest::keyClick(Editor(field), Qt::Key_Tab); }

void PressEscape(const ui::Form& form) {
    QWidget* focus = form.Window()->focusWidget();
    QTest::keyClick(focus ? focus : form.Window(), Qt::Key_Escape);
}

void TypeAndEnter(const ui::Control& field, const std::string& text) {
    TypeInto(field, text);
    PressEnter(field);
}

}  // namespace testing_ui
