#include "list_entries.h"

namespace plantform {

void Eintraege(ui::ComboBox& liste, const std::vector<std::string>& eintraege) {
    for (const std::string& e : eintraege) liste.AddItem(e);
}

void Zahlen(ui::ComboBox& liste, int von, int bis, int schritt, const std::string& vor) {
    for (int z = von; schritt > 0 ? z <= bis : z >= bis; z += schritt) liste.AddItem(vor + std::to_string(z));
}

}  // namespace plantform
