#pragma once
// The language of the toolkit's own texts: the buttons of message boxes and the printer and file dialogs.
// They follow the desktop's language until the program names its own (rt::SetDialogLanguage leads here
// once InitApplication ran).
#include <string>

class QLocale;

namespace ui {

// Takes the program's language code ("GER", "ENG", "FRA", "ESP", "NDL", "ITA", "POR", "SWE"); any other
// code leaves the language as it is. Where the toolkit brings no texts of a language, they stay English.
void SetDialogLanguage(const std::string& code);

// The toolkit's texts in the language of a locale (InitApplication: the desktop's).
void SetDialogLocale(const QLocale& locale);

}  // namespace ui
