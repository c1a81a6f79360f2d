#pragma once
// The print settings dialog and the printed page head belong to the protocol's printing; the diagram and the
// results viewer begin their printouts with them. The program plugs them in at start; until then each
// printout goes on as its window says.
#include <cstdint>
#include <functional>
#include <string>

namespace shell {

// What the head of a printed page names: the plant the page shows. The site lines join label and value with the
// two-column marker "§$&"; the site caption has no marker.
struct Seitenkopf {
    std::string Proj_Name, Proj_Beschr;  // the project's name and description
    std::string Prot_Standort;           // the caption of the plant's site
    std::string Prot_Strasse, Prot_Ort;  // street and house number, postcode and town
};

// Begins a printed page with the page head of the plant `kopf`: title, page text, width and height of the page's
// mapping (0: the printer's own), orientation (above 1 landscape).
using Druck_Kopf_Dienst = std::function<void(const Seitenkopf& kopf, const std::string& titel,
                                             const std::string& seite, double breite, double hoehe, int lage)>;

struct Druckdienste {
    // Shows the print settings dialog modally: 1 when the user confirmed printing, 0 when cancelled.
    std::function<std::int16_t()> Druck_Einst_zeig;
    Druck_Kopf_Dienst Druck_Kopf;
    // How much further down the page than usual the head Druck_Kopf printed last reaches, as a share of the page's
    // height: a long project name, street or place takes more rows. The page's body begins as much lower.
    double Kopf_Zuwachs = 0;
};

extern Druckdienste druckDienste;

}  // namespace shell
