#pragma once
// Items of the text data files of this folder, one quoted text a line.
#include <string>

namespace climate {

// The next item of an input file; an empty text when the file is missing or read to its end.
std::string NextItem(int nr);

// Writes one text as one line.
void WriteLine(int nr, const std::string& text);

}  // namespace climate
