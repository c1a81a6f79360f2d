#include "fitted_text.h"

#include <algorithm>
#include <functional>

#include "platform/runtime/cp1252.h"

namespace draw {

namespace {

// The largest n below `count` for which fits(n) holds, fits(0) taken as true, found by halving; fits grows false
// from some n on.
std::size_t LongestFitting(std::size_t count, const std::function<bool(std::size_t)>& fits) {
    std::size_t good = 0, bad = count;
    while (bad - good > 1) {
        const std::size_t middle = (good + bad) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

}  // namespace

std::string FittedText(const Canvas& c, const std::string& text, double width) {
    if (c.TextWidth(text) <= width) return text;
    // Counted in characters, which are single bytes in the code page.
    const std::string ansi = rt::Utf8ToAnsi(text);
    const auto Beginning = [&](std::size_t n) { return rt::AnsiToUtf8(ansi.substr(0, n)) + "…"; };
    return Beginning(LongestFitting(ansi.size(), [&](std::size_t n) { return c.TextWidth(Beginning(n)) <= width; }));
}

std::vector<std::string> WrappedText(const Canvas& c, const std::string& text, double width) {
    std::vector<std::string> rows;
    std::string rest = rt::Utf8ToAnsi(text);
    const auto Fits = [&](const std::string& ansi) { return c.TextWidth(rt::AnsiToUtf8(ansi)) <= width; };
    while (!rest.empty()) {
        if (Fits(rest)) {
            rows.push_back(rt::AnsiToUtf8(rest));
            break;
        }
        // The longest beginning that fits, at least one character; back to its last blank where it has one.
        std::size_t end = std::max<std::size_t>(
            1, LongestFitting(rest.size(), [&](std::size_t n) { return Fits(rest.substr(0, n)); }));
        if (rest[end] != ' ')
            if (const std::size_t blank = rest.rfind(' ', end); blank != std::string::npos && blank > 0) end = blank;
        std::string row = rest.substr(0, end);
        while (!row.empty() && row.back() == ' ') row.pop_back();
        if (!row.empty()) rows.push_back(rt::AnsiToUtf8(row));
        const std::size_t next = rest.find_first_not_of(' ', end);
        rest = next == std::string::npos ? std::string() : rest.substr(next);
    }
    return rows;
}

}  // namespace draw
