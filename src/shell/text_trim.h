#pragma once
// Trimming, upper-casing and lengths as the settings and language files need them.
#include <string>
#include <string_view>

#include "platform/runtime/cp1252.h"

namespace shell {

// The text without leading and trailing blanks.
inline std::string Trim(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

// The number of characters of a text, one per byte of its Windows-1252 form ("Öl" has 2).
inline std::size_t Zeichenzahl(std::string_view s) { return rt::Utf8ToAnsi(s).size(); }

// The text in capitals, letter by letter of the Windows-1252 code page ("kühl" -> "KÜHL").
inline std::string Upper(std::string_view s) {
    std::string ansi = rt::Utf8ToAnsi(s);
    for (char& ch : ansi) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            ch = static_cast<char>(c - 0x20);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)
            ch = static_cast<char>(c - 0x10);
        else if (c == 0xFF)
            ch = static_cast<char>(0x9F);
    }
    return rt::AnsiToUtf8(ansi);
}

}  // namespace shell
