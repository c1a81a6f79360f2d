#pragma once
// A record written in another language than the user's: the form's lists hold the texts of the user's language,
// and a file keeps the texts of the language it was written in.
#include <string>
#include <vector>

#include "project/plant_record.h"

namespace project {

// The record with every list text in the user's language. A text that is no entry of the user's list but is entry
// k of that list in another language the program ships becomes entry k of the user's list. A text found in no list
// becomes empty, so that the field takes the default of an empty item; `ohne_Eintrag` takes each such text after
// its field's name, for the caller's message. A blank item and a text typed where any text may stand (a winter
// temperature) stay as they are.
Anlagen_Daten Satz_in_dieser_Sprache(const Anlagen_Daten& satz, std::vector<std::string>& ohne_Eintrag);

}  // namespace project
