#pragma once
// The numbers of a shipped table file (saturation tables, the CO2 table), read item by item.
#include <memory>
#include <string>
#include <vector>

namespace refrigerant {

// Every numeric item of the text file `name` (a bare name in the current folder) in file order.
// The numbers stay in memory until the file's size or modification time changes, so a changed
// file is read afresh at the next call; while a files::InputSnapshot lives the disk is not looked at again.
// Null when the file cannot be found.
std::shared_ptr<const std::vector<double>> Zahlen_der_Datei(const std::string& name);

}  // namespace refrigerant
