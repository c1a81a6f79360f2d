#pragma once
// The original language's text functions on UTF-8 text: blanks trimmed, capitals and lengths as the
// Windows-1252 code page has them.
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// The text without leading and trailing blanks (Trim), without leading blanks (LTrim), without trailing
// blanks (RTrim). Only the blank counts, not tabs or line ends.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// The number of characters of a text, one per byte of its Windows-1252 form ("Öl" has 2).
std::size_t Zeichenzahl(std::string_view s);

// The text in capitals, letter by letter of the Windows-1252 code page ("kühl" -> "KÜHL").
std::string Upper(std::string_view s);

// Whether a text names an entry of a list: the two alike without the blanks around them and without regard to
// case ("r717 " names "R717", "kühlturm" names "Kühlturm"). The one rule by which a typed or stored text is taken
// as an entry.
bool Gleicher_Eintrag(std::string_view eintrag, std::string_view text);

}  // namespace rt
