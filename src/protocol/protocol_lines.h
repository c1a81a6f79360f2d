#pragma once
// The protocol file's line classes. Every item of "ergEN1.DAT" is one protocol line; its length and its
// in-line markers tell the readers how to lay it out. Lengths count Windows-1252 characters, an embedded
// CR LF as two.
#include <array>
#include <string>
#include <vector>

namespace protocol {

// The markers as written (UTF-8 here; one byte each of "§" on disk).
inline constexpr const char* kZweispaltig = "§$&";       // label before, value after
inline constexpr const char* kUeberschrift = "&$$";      // a heading: the text after it
inline constexpr const char* kTabelle = "&%!";           // cell separator of a table row
inline constexpr const char* kDiagramm = "§§§$%&";       // the place of the efficiency chart
inline constexpr const char* kBildband = "VDBild";
inline constexpr const char* kRaumbild = "RaumBild";
inline constexpr const char* kRaumende = "RaumBEnde";

struct Protokoll_Zeile {
    enum Art {
        Linie,        // a rule across the text width (more than 150 characters)
        Ignoriert,    // exactly 150 characters: nothing, no height
        Zweispaltig,  // links at the label column, rechts at the value column
        Tabelle,      // six cells
        Bildband,     // an empty band of 0.07 of the page height
        Raumbild,     // only the font size changes
        Raumende,     // an empty band of 0.07 of the page height
        Diagramm,     // the efficiency chart
        Text,         // a plain line: links
        Leer,         // a plain text of fewer than 5 characters: nothing, no height
    };
    Art art = Leer;
    bool ueberschrift = false;  // the item held the heading marker (bold on paper)
    std::string links, rechts;  // without leading blanks
    std::array<std::string, 6> zellen;  // without leading blanks
};

// Classifies one item as read from the file.
Protokoll_Zeile Zeile_einordnen(const std::string& item);

// The items of the protocol file, read from its start to its end; none when it cannot be opened.
std::vector<std::string> Protokoll_Items(const std::string& datei);

}  // namespace protocol
