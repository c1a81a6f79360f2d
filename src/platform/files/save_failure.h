#pragma once
// The message shown when a file the user saves, or that a window needs to write, could not be written; the old
// file is then left whole. In the language's words (helper_state.h): that the disk took no more data, when that is
// why the last write failed (LastWriteRefusedByDisk), else those of the delete warning for a file that is
// write-protected or in use.
#include <string>

namespace files {

void Speicherfehler_melden(const std::string& datei);

}  // namespace files
