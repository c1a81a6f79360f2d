#pragma once
// Reading text data files item by item, whatever their line structure.
//
// Items are separated by commas and line ends (CR LF or LF). Blanks before an item are skipped; an item that
// begins with a double quote ends at its closing quote (it may hold commas; whatever follows the closing
// quote up to the next comma or line end is passed over); any other item ends at the next comma or line end.
// An empty line is one empty item.
// A quoted item whose line ends before its closing quote ends with its line, so that one broken item cannot
// swallow the items after it; it holds the line break only when the next line's first double quote is
// followed by a comma, a line end or the end of the file (a written text with a line break in it, such as
// a protocol line that ends with one).
#include <string>

namespace files {

// Reads the next item as text (Windows-1252 on disk, UTF-8 here). Returns false and leaves the target
// unchanged when the number has no file open for input or the file is read to its end.
bool Input(int nr, std::string& item);

// Reads the next item as a number: the item's text read with "." as the only decimal point (rt::Val), so an
// empty item or one that holds no number gives 0. Returns false and leaves the target unchanged as above.
bool Input(int nr, double& value);

// Reads the rest of the current line (without its CR LF or LF). Returns false and leaves the target
// unchanged as above.
bool LineInput(int nr, std::string& line);

}  // namespace files
