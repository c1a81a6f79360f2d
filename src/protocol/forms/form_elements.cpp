#include "form_elements.h"

#include "platform/runtime/cp1252.h"

namespace protocol {

void Text_an(draw::Canvas& c, double x, double y, const std::string& text) {
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print({text});
}

std::string Eingepasst(const draw::Canvas& c, const std::string& text, double breite) {
    if (c.TextWidth(text) <= breite) return text;
    // The longest beginning that fits with the ellipsis, found by halving; counted in characters, which
    // are single bytes in the code page.
    const std::string ansi = rt::Utf8ToAnsi(text);
    const auto Anfang = [&](std::size_t n) { return rt::AnsiToUtf8(ansi.substr(0, n)) + "…"; };
    std::size_t passt = 0, zu_lang = ansi.size();
    while (zu_lang - passt > 1) {
        const std::size_t mitte = (passt + zu_lang) / 2;
        (c.TextWidth(Anfang(mitte)) <= breite ? passt : zu_lang) = mitte;
    }
    return Anfang(passt);
}

void Text_bis(draw::Canvas& c, double x, double y, const std::string& text, double bis) {
    Text_an(c, x, y, Eingepasst(c, text, bis - x));
}

}  // namespace protocol
