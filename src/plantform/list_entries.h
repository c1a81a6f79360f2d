#pragma once
// Filling the input form's lists.
#include <string>
#include <vector>

#include "platform/ui/combobox.h"

namespace plantform {

// Adds the entries in their order.
void Eintraege(ui::ComboBox& liste, const std::vector<std::string>& eintraege);

// Adds the whole numbers from `von` in steps of `schritt` down or up to `bis`, each with the given prefix.
void Zahlen(ui::ComboBox& liste, int von, int bis, int schritt, const std::string& vor = "");

}  // namespace plantform
