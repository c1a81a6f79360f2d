#pragma once
// The numbers of a shipped table file (saturation tables, the CO2 table), read item by item.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace refrigerant {

// Every item of the text file `name` (a bare name in the current folder) as a number, in file order, when
// the file is a table of rows of `breite` numbers: null when the file cannot be found, when an item is not
// one number as a whole (a word, "18O", a number beyond the range of a double), or when the item count is
// not a multiple of `breite`. The numbers stay in memory until the file is replaced or changed (its
// device, inode, size, modification or change time), so a changed file is read afresh at the next call;
// while a files::InputSnapshot lives the disk is not looked at again.
std::shared_ptr<const std::vector<double>> Zahlen_der_Datei(const std::string& name, std::size_t breite);

}  // namespace refrigerant
