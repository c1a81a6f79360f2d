#pragma once
// The catalogue list of a refrigerant: the file of its name in capitals & ".LST" in the data folder, 18 lines
// of the first untyped catalogue's data file name, one index text and a position value.
#include <cstdint>
#include <string>

namespace refrigerant {

// Builds the list file of the refrigerant `name` when it is missing or empty. The catalogue is the first one
// in "katalg.lst" whose type (Katalog_Typ) is 0; when the list holds none, no file is written. Index
// texts that the index file does not hold (missing file, short file) are empty. A blank refrigerant name
// makes no list. A list that cannot be written is reported.
void Katalog_Liste(const std::string& name);

// The list slot (1 to 18) of index record n; any other n gives slot 1. The slots are held as positions
// on a pitch of 50 (pitch selector 2000) or of 66 (any other selector); both give the same slot.
double Katalog_Platz(int16_t n, int16_t Teilung);

}  // namespace refrigerant
