#pragma once
// The type code of a component catalogue.
#include <cstdint>
#include <string>

namespace refrigerant {

// The digit at the start of field 1 of record 51 of the catalogue's data file when it is not 0.
// Otherwise the code derived from the key (last two characters in capitals: "EX" 1, "KP" 2, "VD" 3,
// "KD" 4, "MV" 7; else first two "KA" 5; else 0), which is then written into field 1 of record 51,
// the record's other fields kept. A data file that is missing is left missing and only derived from.
int16_t Katalog_Typ(const std::string& Schluessel);

}  // namespace refrigerant
