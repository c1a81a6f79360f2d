#pragma once
// Switching the language of the user interface while the program runs.
#include <functional>
#include <string>

namespace shell {

// 0 when "Caption." followed by the code can be loaded (it is there, readable, not empty and holds text);
// otherwise a warning box in the current language (Sprache_Cap, a blank and hint 61) and 1.
int Sprache_pruef(const std::string& code);

// Looks a text up in the parallel lists stem & "." & von and stem & "." & nach: at the first position where
// the first list's item equals the text (trimmed, in capitals), the second list's item is the result.
// The lists end where both items are empty. An untranslated text comes back trimmed.
std::string Text_uebersetz(const std::string& stamm, const std::string& von, const std::string& nach,
                           const std::string& text);

// The switch to a language code: after the check, the new code, the Caption and VerbCapt files, then in
// the order of the code (ENG, GER: TalvCap before the start screen's captions; SWE: the settings written
// at once) the TalvCap file, the start screen's captions, the help-text pass and the info texts.
// Returns false, changing nothing, when the check refuses the code.
bool Sprache_wechseln(const std::string& code, const std::function<void()>& Start_Caption_setz);

}  // namespace shell
