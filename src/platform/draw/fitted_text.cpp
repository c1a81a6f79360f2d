#include "fitted_text.h"

#include "platform/runtime/cp1252.h"

namespace draw {

std::string FittedText(const Canvas& c, const std::string& text, double width) {
    if (c.TextWidth(text) <= width) return text;
    // The longest beginning that fits with the ellipsis, found by halving; counted in characters, which
    // are single bytes in the code page.
    const std::string ansi = rt::Utf8ToAnsi(text);
    const auto Anfang = [&](std::size_t n) { return rt::AnsiToUtf8(ansi.substr(0, n)) + "…"; };
    std::size_t passt = 0, zu_lang = ansi.size();
    while (zu_lang - passt > 1) {
        const std::size_t mitte = (passt + zu_lang) / 2;
        (c.TextWidth(Anfang(mitte)) <= width ? passt : zu_lang) = mitte;
    }
    return Anfang(passt);
}

}  // namespace draw
