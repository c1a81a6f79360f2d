#pragma once
// Messages that the language files do not hold: the German text for the language GER, the English one for every
// other language.
#include <string>

namespace shell {

// True while the program speaks German.
bool Programm_deutsch();
std::string Deutsch_oder_Englisch(const std::string& deutsch, const std::string& englisch);
// The text as it begins a sentence: its first letter a capital ("load profile" -> "Load profile").
std::string Satzanfang(const std::string& text);

}  // namespace shell
