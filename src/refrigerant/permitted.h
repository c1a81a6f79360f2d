#pragma once
// Which refrigerants this program calculates: the natural ones.
#include <cstdint>
#include <string>

namespace refrigerant {

// 0 when the name (in capitals, without trailing blanks) is one of the permitted refrigerants;
// otherwise shows the refusal box and returns 1. Reads the message file of the language every time.
int16_t KM_erlaubt(const std::string& name);

}  // namespace refrigerant
