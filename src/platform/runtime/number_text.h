#pragma once
// Reading numbers typed with "," or ".", showing them with the chosen decimal separator,
// cleaning names and converting catalogue texts from the DOS code page.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Reads a number written with "," or "." as decimal separator. A text with a comma and no point has
// its first comma replaced by a point, the parts before and after it stripped of leading blanks, and
// the caller's text keeps that form ("3,5" -> "3.5"). The text is then read with Val; a text that is
// blank once trimmed gives 0.
double Val_Komma(std::string& text);

// What Val_Komma reads from a copy of the text: the caller's text stays as it is.
double NumberOf(std::string text);

// The number a typed text stands for as a whole, with "," or "." as the decimal separator as Val_Komma takes them
// and blanks around it: nothing for a blank text, a text with anything beside the number ("12 kW", "1.000,5",
// "abc") and a number beyond the range of a double.
std::optional<double> TypedNumber(std::string text);

// Whether a typed number could be meant with digit grouping: the language's thousands separator (`tausender`, ","
// in English, "." in German) followed by exactly three digits, behind digits that do not begin with 0 ("1,200",
// "12,500", "-1.200"). The reading takes that separator as the decimal one, so such a text stands for another
// number than the one it may show to its writer. "0,125", "1,25" and "1,2500" are no grouping.
bool Tausender_mehrdeutig(std::string_view text, char tausender);

// A number text shown with the separator of the decimal mode: mode 0 turns the first "," into ".",
// mode 1 the first "." into ","; the parts around a replaced separator lose their leading blanks, a text
// without that separator stays as it is. Any other mode shows the text unchanged.
std::string Komma_tausch(const std::string& text, int Dezimal_Modus);

// A number text as the program prints it: a 0 before a decimal separator ("." or ",") that no digit precedes,
// after the text's blanks and sign (".5" -> "0.5", " -,25" -> " -0,25"); any other text stays as it is.
std::string Null_vor_Trenner(std::string text);

// Mode 1: the first double quote becomes two apostrophes. Any other mode: the first ".", ",", ":",
// "-", "&", "=", "!" and blank are removed, in this order, each from the result of the previous
// removal. The cleaned text replaces the caller's text and is returned.
std::string Text_sauber(int mode, std::string& text);

// A text safe to write as a quoted item of a text data file: every double quote becomes two
// apostrophes, since the file format cannot hold a double quote inside an item.
std::string QuoteSafe(std::string_view text);

// Converts the raw bytes of a DOS (code page 437) catalogue text through DOS_ANSI_Code and returns
// the result as UTF-8 text: a double quote becomes two apostrophes and NUL bytes are dropped.
std::string DOS_ANSI(std::string_view dosBytes);

// The Windows-1252 code of a DOS character code for the German letters and the degree sign,
// -1 for a double quote, every other code unchanged.
std::int16_t DOS_ANSI_Code(std::int16_t code);

}  // namespace rt
