#include "combobox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/runtime/text_functions.h"
#include "platform/ui/list_order.h"

namespace ui {

namespace {
// A combo box that tells when its list drops down.
class DropDownCombo : public QComboBox {
public:
    std::function<void()> onDropDown;

protected:
    void showPopup() override {
        if (onDropDown) onDropDown();
        QComboBox::showPopup();
    }
};

// Enter in the text of an editable box is a key (KeyPress 13) and no more: the text field does not hand it on to
// the box, which would raise KeyPress a second time, and does not choose the list item that matches the text,
// which would raise Click as a pick does.
class EnterStaysAKey : public QObject {
public:
    explicit EnterStaysAKey(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};

}  // namespace

ComboBox::ComboBox(Container& parent, std::string name, int style)
    : Control(parent, std::move(name), new DropDownCombo, draw::vbWindowBackground, draw::vbWindowText), style_(style) {
    QComboBox* b = box();
    b->setMaxVisibleItems(8);
    if (style_ != vbComboDropdownList) {
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setCompleter(nullptr);
        // Installed before the control's own filter, so that it sees the key after KeyPress was raised.
        b->lineEdit()->installEventFilter(new EnterStaysAKey(Context()));
        WatchWidget(b->lineEdit());
        QObject::connect(b->lineEdit(), &QLineEdit::textEdited, Context(), [this] {
            listIndex_ = -1;
            typed_ = true;
            typedOrder_ = NextTypingOrder();
            Raise(Change);
        });
    }
    static_cast<DropDownCombo*>(b)->onDropDown = [this] { Raise(DropDown); };
    QObject::connect(b, &QComboBox::activated, Context(), [this](int index) {
        ShowStart();
        listIndex_ = index;
        typed_ = false;
        Raise(Click);
    });
    // Keys typed into the list of a list-only box move the choice: that is a pick as well.
    QObject::connect(b, &QComboBox::currentIndexChanged, Context(), [this](int index) {
        ShowStart();
        if (byCode_ || index == listIndex_ || style_ != vbComboDropdownList || index < 0) return;
        listIndex_ = index;
        typed_ = false;
        Raise(Click);
    });
}

QComboBox* ComboBox::box() const { return static_cast<QComboBox*>(Widget()); }

void ComboBox::SetEditText(const QString& text) {
    box()->setEditText(text);
    ShowStart();
}

// Changes the list by code; the text field keeps its text, shown as it was.
void ComboBox::ChangeList(const std::function<void()>& change) {
    QLineEdit* edit = box()->lineEdit();
    const QString text = edit ? edit->text() : QString();
    const int cursor = edit ? edit->cursorPosition() : 0;
    byCode_ = true;
    change();
    if (edit) {
        box()->setEditText(text);
        edit->setCursorPosition(cursor);
    }
    byCode_ = false;
}

// A long text is shown from its start, which says what it is; the user's typing keeps its own place.
void ComboBox::ShowStart() {
    if (QLineEdit* edit = box()->lineEdit()) edit->setCursorPosition(0);
}

QString ComboBox::EditText() const {
    return style_ == vbComboDropdownList ? (listIndex_ >= 0 ? box()->itemText(listIndex_) : QString())
                                         : box()->currentText();
}

std::string ComboBox::Text() const { return EditText().toStdString(); }

bool ComboBox::SetText(const std::string& text) {
    const QString value = QString::fromStdString(text);
    typed_ = false;
    if (style_ == vbComboDropdownList) {
        const int index = box()->findText(value, Qt::MatchFixedString);
        if (index < 0) return value.isEmpty() && listIndex_ < 0;
        SetListIndex(index);
        return true;
    }
    const int match = box()->findText(value, Qt::MatchExactly);
    const bool changed = value != EditText();
    byCode_ = true;
    if (match >= 0 && match != box()->currentIndex()) box()->setCurrentIndex(match);
    SetEditText(value);
    byCode_ = false;
    listIndex_ = match;
    if (changed) Raise(Change);
    return true;
}

void ComboBox::AddItem(const std::string& item, int index) {
    const QString value = QString::fromStdString(item);
    const int count = box()->count();
    if (index < 0 || index > count)
        index = sorted_ ? SortedPosition(count, [this](int i) { return box()->itemText(i); }, value) : count;
    ChangeList([&] { box()->insertItem(index, value); });
    if (listIndex_ >= index) ++listIndex_;
    if (style_ == vbComboDropdownList && listIndex_ < 0) box()->setCurrentIndex(-1);
}

bool ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= box()->count()) return false;
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    ChangeList([&] {
        box()->removeItem(index);
        box()->setCurrentIndex(listIndex_);
    });
    return true;
}

void ComboBox::Clear() {
    byCode_ = true;
    box()->clear();
    byCode_ = false;
    listIndex_ = -1;
}

int ComboBox::ListCount() const { return box()->count(); }

std::string ComboBox::List(int index) const {
    return index >= 0 && index < box()->count() ? box()->itemText(index).toStdString() : std::string();
}

bool ComboBox::SetListIndex(int index) {
    if (index < -1 || index >= box()->count()) return false;
    typed_ = false;
    if (index == listIndex_) return true;
    byCode_ = true;
    box()->setCurrentIndex(index);
    if (index < 0 && style_ != vbComboDropdownList) SetEditText(QString());
    byCode_ = false;
    listIndex_ = index;
    Raise(Click);
    return true;
}

bool ComboBox::TakeTypedItem() {
    const std::string typed = EditText().toStdString();
    for (int index = 0; index < box()->count(); ++index)
        if (rt::Gleicher_Eintrag(box()->itemText(index).toStdString(), typed)) return TakeTypedItem(index);
    return false;
}

bool ComboBox::TakeTypedItem(int index) {
    if (index < 0 || index >= box()->count()) return false;
    byCode_ = true;
    box()->setCurrentIndex(index);
    SetEditText(box()->itemText(index));
    byCode_ = false;
    listIndex_ = index;
    typed_ = false;
    Raise(Click);
    return true;
}

void ComboBox::SetLocked(bool on) {
    if (QLineEdit* edit = box()->lineEdit()) edit->setReadOnly(on);
    box()->view()->setEnabled(!on);
}

}  // namespace ui
