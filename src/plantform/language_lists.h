#pragma once
// The entries of the input form's lists whose texts depend on the language, built from the texts of a language:
// the form fills its lists with those of the user's language, and a record written in another language is read
// through the lists of both (entry k of one language's list is entry k of every other's).
#include <string>
#include <vector>

#include "shell/language_texts.h"

namespace plantform {

struct Sprachlisten {
    std::vector<std::string> Rechart_combo;     // the six plant types
    std::vector<std::string> Tempbereich;       // the four temperature ranges of the set-up
    std::vector<std::string> AnwendBereich;     // the eight application ranges
    std::vector<std::string> Groessen;          // the size classes of vdsize and VFlsize
    std::vector<std::string> Vfl_typ;           // the ten condenser types
    std::vector<std::string> Verdichterbauart;  // compressor construction
    std::vector<std::string> Anlagenart_Combo;  // plant kind
    std::vector<std::string> verdichter_typ;    // compressor type
    std::vector<std::string> AmbientT;          // ambient level
    std::vector<std::string> RGart;             // compressor control
    std::vector<std::string> RGartP_L;          // control of the pumps (RGartP) and condenser fans (RGartL)
    std::vector<std::string> WinterRGart;       // winter control
    std::vector<std::string> Combo1;            // expansion kind
};

// The lists of the language of `t`; the first three condenser types begin with the condenser word given.
Sprachlisten Listen_der_Sprache(const shell::Caption_Texte& t, const std::string& Verfluessiger_Wort);

}  // namespace plantform
