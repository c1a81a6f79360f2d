#pragma once
// The protocol's own words and sentences, which the language files do not hold: German in the German program,
// English in every other. Each sentence is one line of the protocol.
#include <string>
#include <vector>

namespace protocol {

struct Protokoll_Texte {
    std::string Effizienzklasse;      // after the evaporator and condenser headings
    std::string Umluft, Sole, Ohne;   // the defrost kinds 3, 4 and 5
    std::string Elektrisch;           // before the defrost word for electric defrost
    std::string Spezifisch;           // before the emission word in the specific CO2 line
    std::string Jahresenergiebedarf;  // the annual energy line
    // Beside the seasonal ratio, which also counts fans, pumps and defrosting: what its COP range covers.
    std::string COP_Bereich;
    std::vector<std::string> Nachweis;  // what the protocol serves for, and where it is handed in; then the web page
    std::string Umsetzung;            // over the maker's line
    std::string Hersteller;           // the maker's line at the end
    std::string Foerderprogramm;      // the line of the funding programme in every page head
};

// The texts of the program's language.
const Protokoll_Texte& Protokoll_Texte_jetzt();

}  // namespace protocol
