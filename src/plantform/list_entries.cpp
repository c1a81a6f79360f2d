/*
 * Appends each given text to a combo box in order, without clearing the box first.
 */
#include "list_entries.h"

namespace plantform {

void Eintraege(ui::ComboBox& liste, const std::vector<std::string>& eintraege) {
    for (const std::string& e : eintraege) liste.AddItem(e);
}

}  // namespace plantform
