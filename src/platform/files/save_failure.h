#pragma once
// The message shown when a file the user saves, or that a window needs to write, could not be written; the old
// file is then left whole. In the language's words of the delete warning (helper_state.h).
#include <string>

namespace files {

void Speicherfehler_melden(const std::string& datei);

}  // namespace files
