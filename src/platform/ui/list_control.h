#pragma once
// The part common to list boxes and the folder and file lists: a column of entries, the chosen entry
// (ListIndex) and Click when the user picks an entry or code sets ListIndex to another entry.
// A folder list puts rows above the entries that ListIndex counts (its open folders, at -1, -2, ...).
#include <string>

#include "platform/ui/control.h"

class QListWidget;
class QListWidgetItem;

namespace ui {

class ListControl : public Control {
public:
    int ListCount() const;
    // The entry's text, or the full path for the rows of a folder list; empty outside the list.
    std::string List(int index) const;
    int ListIndex() const;
    // -1 (a list box: no entry chosen) up to ListCount() - 1; false outside.
    bool SetListIndex(int index);
    std::string Text() const;  // the chosen entry's text

protected:
    ListControl(Container& parent, std::string name, QListWidget* widget);
    QListWidget* list() const;
    // Rows above the entries (they have negative indices).
    void SetLeadingRows(int rows) { leading_ = rows; }
    // Changes the rows without raising Click.
    template <class Change>
    void ByCode(Change change) {
        const bool before = byCode_;
        byCode_ = true;
        change();
        byCode_ = before;
    }

private:
    QListWidgetItem* Row(int index) const;
    int leading_ = 0;
    bool byCode_ = false;
};

}  // namespace ui
