#pragma once
// A combo box: editable (a text field with a drop-down list; any text may be typed) or list-only.
// Picking an item fires Click, not Change; setting ListIndex from code to another item fires Click;
// typing, or setting Text from code to a different text, fires Change.
#include <functional>
#include <string>

#include "platform/ui/control.h"

class QComboBox;

namespace ui {

enum ComboStyle : int { vbComboDropdown = 0, vbComboDropdownList = 2 };

class ComboBox : public Control {
public:
    ComboBox(Container& parent, std::string name, int style = vbComboDropdown);

    int Style() const { return style_; }
    std::string Text() const;
    // In a list-only box a text that is no item of the list is refused (false) and nothing changes.
    bool SetText(const std::string& text);
    // True while the text shown is one the user typed or pasted since the program last set a text or took the
    // typed one (TypedTaken), or an item was picked.
    bool Typed() const { return typed_; }
    void TypedTaken() { typed_ = false; }
    // When the user last typed into the box, in the order of all typing (NextTypingOrder).
    unsigned long long TypedOrder() const { return typedOrder_; }
    // The text typed as a pick: when it is one of the list's items, compared without blanks around either and
    // in any case, that item is chosen and shown, and Click fires as for a pick from the open list. False, with
    // nothing changed, when it is no item.
    bool TakeTypedItem();
    // The text typed taken as the pick of the item at `index`, chosen and shown, with its Click. False for an index
    // outside the list.
    bool TakeTypedItem(int index);

    void AddItem(const std::string& item, int index = -1);
    // False for an index outside the list.
    bool RemoveItem(int index);
    void Clear();
    int ListCount() const;
    std::string List(int index) const;  // empty outside the list
    int ListIndex() const { return listIndex_; }
    // -1 clears the choice; an index outside -1 .. ListCount-1 is refused (false).
    bool SetListIndex(int index);
    void SetSorted(bool on) { sorted_ = on; }
    void SetLocked(bool on);

    Event<> Change, DropDown;

private:
    QComboBox* box() const;
    QString EditText() const;
    void SetEditText(const QString& text);
    void ChangeList(const std::function<void()>& change);
    void ShowStart();

    int style_;
    int listIndex_ = -1;
    bool sorted_ = false;
    bool byCode_ = false;
    bool typed_ = false;
    unsigned long long typedOrder_ = 0;
};

}  // namespace ui
