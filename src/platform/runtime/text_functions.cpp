/*
 * Where characters matter, each function works on the Windows-1252 form of the text. Zeichenzahl
 * counts its bytes, Upper maps it byte by byte, and Gleicher_Eintrag compares trimmed capitals
 * built from these.
 */
#include "text_functions.h"

#include "cp1252.h"

namespace rt {

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string LTrim(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::size_t Zeichenzahl(std::string_view s) { return Utf8ToAnsi(s).size(); }

std::string Upper(std::string_view s) {
    std::string ansi = Utf8ToAnsi(s);
    for (char& ch : ansi) {
        const auto c = static_cast<unsigned char>(ch);
        // The mapping runs on the Windows-1252 bytes, so a letter that takes two UTF-8 bytes
        // changes as one character.
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            ch = static_cast<char>(c - 0x20);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)
            ch = static_cast<char>(c - 0x10);
        else if (c == 0xFF)
            ch = static_cast<char>(0x9F);
    }
    return AnsiToUtf8(ansi);
}

bool Gleicher_Eintrag(std::string_view eintrag, std::string_view text) {
    // Both sides are trimmed before capitals are made; tabs or line ends around a text still make
    // it differ.
    return Upper(Trim(eintrag)) == Upper(Trim(text));
}

}  // namespace rt
