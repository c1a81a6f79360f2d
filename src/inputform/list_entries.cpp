/*
 * Appends each entry to the combo box in order, clearing nothing first.
 */
#include "list_entries.h"

namespace inputform {

void Eintraege(ui::ComboBox& liste, const std::vector<std::string>& eintraege) {
    for (const std::string& e : eintraege) liste.AddItem(e);
}

}  // namespace inputform
