/*
 * Every number text is read through Val_Komma, which rewrites a lone comma in the caller's text
 * into a point before Val reads it. NumberOf and TypedNumber build on it, and swapSeparator serves
 * both this reading and Komma_tausch's display. The other functions clean names and map DOS
 * catalogue bytes, through DOS_ANSI_Code, into UTF-8 text.
 */
#include "number_text.h"

#include "cp1252.h"
#include "text_functions.h"
#include "val.h"

namespace rt {

namespace {

// The text with its first `from` replaced by `to`, both neighbours stripped of leading blanks;
// the text unchanged when it holds no `from`.
std::string swapSeparator(const std::string& text, char from, char to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return text;
    // Only leading blanks go: "1 , 5" gives "1 .5", whose inner blank Val ignores anyway.
    return LTrim(std::string_view(text).substr(0, at)) + to + LTrim(std::string_view(text).substr(at + 1));
}

constexpr std::string_view kTwoApostrophes = "''";

}  // namespace

double Val_Komma(std::string& text) {
    // A text with both separators keeps its form, so "1.000,5" reaches Val as it is and reads as
    // 1, since Val stops at the comma.
    if (text.find(',') != std::string::npos && text.find('.') == std::string::npos) text = swapSeparator(text, ',', '.');
    if (text.find_first_not_of(' ') == std::string::npos) return 0;
    return Val(text);
}

double NumberOf(std::string text) { return Val_Komma(text); }

std::optional<double> TypedNumber(std::string text) {
    // The result is dropped; the call is made for its rewrite of the text, because AsNumber takes
    // only "." and must see "3.5" for "3,5".
    Val_Komma(text);
    return AsNumber(text);
}

bool Tausender_mehrdeutig(std::string_view text, char tausender) {
    const auto ziffer = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    for (std::size_t at = text.find(tausender); at != std::string_view::npos; at = text.find(tausender, at + 1)) {
        std::size_t anfang = at;
        while (anfang > 0 && ziffer(anfang - 1)) --anfang;
        // Walks back over the digits before the separator. "0,125" starts at its 0 and so is no
        // grouping; in "-1.200" the walk stops at the sign and finds 1.
        const bool davor = anfang < at && text[anfang] != '0';
        // The digit at at + 4 must be absent, so "1,2500" fails here.
        const bool drei = ziffer(at + 1) && ziffer(at + 2) && ziffer(at + 3) && !ziffer(at + 4);
        if (davor && drei) return true;
    }
    return false;
}

std::string Komma_tausch(const std::string& text, int Dezimal_Modus) {
    switch (Dezimal_Modus) {
        case 0: return swapSeparator(text, ',', '.');
        case 1: return swapSeparator(text, '.', ',');
        default: return text;
    }
}

std::string Null_vor_Trenner(std::string text) {
    std::size_t ziffern = text.find_first_not_of(' ');
    if (ziffern != std::string::npos && text[ziffern] == '-') ++ziffern;
    // The bound check also covers a text of blanks or a lone "-": there ziffern is npos or the
    // text's end, and nothing is inserted.
    if (ziffern < text.size() && (text[ziffern] == '.' || text[ziffern] == ',')) text.insert(ziffern, "0");
    return text;
}

std::string Text_sauber(int mode, std::string& text) {
    if (mode == 1) {
        const std::size_t at = text.find('"');
        if (at != std::string::npos) text.replace(at, 1, kTwoApostrophes);
    } else {
        for (char c : {'.', ',', ':', '-', '&', '=', '!', ' '}) {
            const std::size_t at = text.find(c);
            if (at != std::string::npos) text.erase(at, 1);
        }
    }
    return text;
}

std::string QuoteSafe(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (char c : text) {
        if (c == '"') safe += kTwoApostrophes;
        else safe += c;
    }
    return safe;
}

std::string DOS_ANSI(std::string_view dosBytes) {
    std::string ansi;
    for (unsigned char byte : dosBytes) {
        // A NUL byte maps to 0 and matches neither branch, so it is dropped.
        const std::int16_t code = DOS_ANSI_Code(byte);
        if (code > 0) ansi += static_cast<char>(code);
        else if (code == -1) ansi += kTwoApostrophes;
    }
    return AnsiToUtf8(ansi);
}

std::int16_t DOS_ANSI_Code(std::int16_t code) {
    switch (code) {
        case 34: return -1;    // "
        case 129: return 252;  // ü
        case 132: return 228;  // ä
        case 142: return 196;  // Ä
        case 148: return 246;  // ö
        case 153: return 214;  // Ö
        case 154: return 220;  // Ü
        case 225: return 223;  // ß
        case 248: return 176;  // °
        default: return code;
    }
}

}  // namespace rt
