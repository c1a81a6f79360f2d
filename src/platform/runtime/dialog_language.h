#pragma once
// The language of the dialogs the window layer shows (the buttons of message boxes, the printer and file
// dialogs), set by routines without windows when the program's language changes. The window layer installs
// the handler; without one, setting the language does nothing.
#include <functional>
#include <string>

namespace rt {

using DialogLanguageHandler = std::function<void(const std::string& code)>;

// Installs the handler that takes the language code on; returns the previous one.
DialogLanguageHandler SetDialogLanguageHandler(DialogLanguageHandler handler);

// The program's language code ("GER", "ENG", ...), handed to the installed handler.
void SetDialogLanguage(const std::string& code);

// The text the platform layer itself shows beside those dialogs (a printer that cannot be used, a print job that
// failed) in the program's language: the German one while the code last set is "GER" (German until one is set),
// the English one for any other.
std::string InDialogLanguage(const std::string& german, const std::string& english);

}  // namespace rt
