#pragma once
// Filling the input form's lists.
#include <string>
#include <vector>

#include "platform/ui/combobox.h"

namespace inputform {

// Adds the entries in their order.
void Eintraege(ui::ComboBox& liste, const std::vector<std::string>& eintraege);

}  // namespace inputform
