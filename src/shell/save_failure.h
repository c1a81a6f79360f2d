#pragma once
// The message shown when a file the user saves, or that a window needs to write, could not be written; the
// old file is then left whole. In the user's language.
#include <string>

namespace shell {

void Speicherfehler_melden(const std::string& datei);

}  // namespace shell
