#pragma once
// The start-up's work that needs no window: the build constants, the run mode, the early settings read,
// the texts of the language (German, with a word why, when the settings name one that cannot be loaded)
// and the protocol's info texts.

namespace shell {

// The program's title, the title of its message boxes.
inline constexpr const char* kProg_Titel = "Dovo Wendrasol";

void Programm_Start();

}  // namespace shell
