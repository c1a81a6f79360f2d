#pragma once
// A list of texts, in one column or flowing into several columns; picking an item, or setting ListIndex
// from code to another item, fires Click.
#include <string>

#include "platform/ui/list_control.h"

namespace ui {

class ListBox : public ListControl {
public:
    // columns 0: one column with a vertical scroll bar; n > 0: items flow into columns scrolled across.
    ListBox(Container& parent, std::string name, int columns = 0);

    void AddItem(const std::string& item, int index = -1);
    bool RemoveItem(int index);
    void Clear();
    void SetSorted(bool on) { sorted_ = on; }

private:
    void FitColumns();

    int columns_;
    bool sorted_ = false;
};

}  // namespace ui
