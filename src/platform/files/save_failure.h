#pragma once
// The message shown when a file the user saves could not be written; the old file is then left whole.
#include <string>

namespace files {

void Speicherfehler_melden(const std::string& datei);

}  // namespace files
