#pragma once
// The print settings dialog and the printed page head belong to the protocol's printing, which plugs
// them in here for the results viewer.
#include <cstdint>
#include <functional>
#include <string>

namespace results {

struct Druck_Dienste {
    // Shows the print settings dialog modally: 1 when the user confirmed printing, 0 when cancelled.
    // Not plugged in: nothing is printed.
    std::function<std::int16_t()> Druck_Einst_zeig;
    // Begins a printed page with the page head: title, page text, width and height of the page's mapping
    // (0: the printer's own), orientation (above 1 landscape). Not plugged in: the page has no head.
    std::function<void(const std::string& titel, const std::string& seite, double breite, double hoehe,
                       int lage)>
        Druck_Kopf;
};

extern Druck_Dienste druckDienste;

}  // namespace results
