/*
 * Classes raw protocol items and reads them from the file. Zeile_einordnen works on each item's
 * Windows-1252 form, so lengths and marker positions count bytes. The length tests come first,
 * then the heading and two-column markers, the table separator, the special markers and finally
 * plain text.
 */
#include "protocol_lines.h"

#include "platform/files/file_io.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/text_functions.h"

namespace protocol {

namespace {

// The item's Windows-1252 form, where every character is one byte.
std::string Ansi(const char* text) { return rt::Utf8ToAnsi(text); }

// Leading blanks are dropped in the byte form, then the text is converted back for display.
std::string Angezeigt(const std::string& ansi) { return rt::AnsiToUtf8(rt::LTrim(ansi)); }

// The last n characters; none for a count below 1.
std::string Rechts(const std::string& s, long n) {
    if (n <= 0) return {};
    return static_cast<std::size_t>(n) >= s.size() ? s : s.substr(s.size() - static_cast<std::size_t>(n));
}

// 1-based position of the first occurrence, 0 when there is none.
long Position(const std::string& s, const char* marker) {
    const auto p = s.find(Ansi(marker));
    return p == std::string::npos ? 0 : static_cast<long>(p) + 1;
}

}  // namespace

Protokoll_Zeile Zeile_einordnen(const std::string& item) {
    Protokoll_Zeile z;
    std::string text = rt::Utf8ToAnsi(item);
    if (text.size() > 150) {
        z.art = Protokoll_Zeile::Linie;
        return z;
    }
    if (text.size() == 150) {
        z.art = Protokoll_Zeile::Ignoriert;
        return z;
    }
    const long p = Position(text, kZweispaltig);
    const long k = Position(text, kUeberschrift);
    if (k > 0) {
        z.ueberschrift = true;
        // Keeps what follows the heading marker: with the marker at position 9 of a 30-byte item,
        // the last 30 - 9 - 2 = 19 bytes remain.
        text = Rechts(text, static_cast<long>(text.size()) - k - 2);
    }
    if (p > 0) {
        // The split uses the marker's place in the item as read, before a heading prefix was dropped.
        z.art = Protokoll_Zeile::Zweispaltig;
        // The length cap keeps the substring in range when p, taken before the heading was
        // dropped, lies past the shortened text.
        z.links = Angezeigt(text.substr(0, std::min<std::size_t>(p - 1, text.size())));
        z.rechts = Angezeigt(Rechts(text, static_cast<long>(text.size()) - p - 2));
        return z;
    }
    if (Position(text, kTabelle) > 0) {
        z.art = Protokoll_Zeile::Tabelle;
        const std::string marke = Ansi(kTabelle);
        std::string rest = text;
        // Exactly six cells: missing separators leave the later cells empty, and anything after
        // the sixth separator is dropped.
        for (std::string& zelle : z.zellen) {
            const auto m = rest.find(marke);
            zelle = Angezeigt(rest.substr(0, m));
            rest = m == std::string::npos ? std::string() : rest.substr(m + marke.size());
        }
        return z;
    }
    const std::pair<const char*, Protokoll_Zeile::Art> sonder[] = {{kBildband, Protokoll_Zeile::Bildband},
                                                                    {kRaumbild, Protokoll_Zeile::Raumbild},
                                                                    {kRaumende, Protokoll_Zeile::Raumende},
                                                                    {kDiagramm, Protokoll_Zeile::Diagramm}};
    // Checked in this order; the first marker found decides the class.
    for (const auto& [marke, art] : sonder) {
        if (Position(text, marke) > 0) {
            z.art = art;
            return z;
        }
    }
    // A text of four bytes or fewer stays Leer and takes no height.
    if (text.size() > 4) {
        z.art = Protokoll_Zeile::Text;
        z.links = Angezeigt(text);
    }
    return z;
}

std::vector<std::string> Protokoll_Items(const std::string& datei) {
    std::vector<std::string> items;
    const int nr = files::FreeFile();
    files::Open_Input(datei, nr);
    std::string item;
    while (files::Input(nr, item)) items.push_back(item);
    files::Close(nr);
    return items;
}

}  // namespace protocol
