#pragma once
// The help texts of the user's language.
#include <string>

namespace shell {

// The text of a help file ("Simhelp." or "Simhelp2." followed by the language code): its items joined
// without separator up to the first empty or blank item or the file's end; an item "Z" (either case, blanks
// around it ignored) is a line break. The result is trimmed of blanks; a missing file gives "".
std::string Simhilfe_lesen(const std::string& datei);

// The pass over the record help file "Helvarin." followed by the language code: the lines of the records
// that begin with "#" (records 1 to 210, characters 2 to 128 without trailing blanks), joined. No window
// shows this text; a missing file is left missing.
std::string Hilfetext_laden();

}  // namespace shell
