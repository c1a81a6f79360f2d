#pragma once
// The messages that name a shipped list of the data folder that is not as shipped, as the calculation and the reading
// of a project or the working state give them, in German or English.
#include <string>

namespace inputform_test {

// A list file `datei` of the data folder `ordner` that is damaged and write-protected, with what restores it.
inline std::string Liste_beschaedigt(const std::string& datei, const std::string& ordner, bool deutsch) {
    return deutsch ? "Die Textliste " + datei + " im Datenordner " + ordner +
                         " ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr wird nicht "
                         "gerechnet. Sie ist schreibgeschützt: machen Sie sie mit „chmod u+w“ beschreibbar oder "
                         "löschen Sie sie; danach stellt eine neue Installation von Wendrasol sie wieder her."
                   : "The list file " + datei + " in the data folder " + ordner +
                         " is damaged: its content is not the one shipped with Wendrasol. Wendrasol does not "
                         "calculate with it. It is write-protected: make it writable with \"chmod u+w\" or delete "
                         "it; then installing Wendrasol again restores it.";
}

// The refusal to open the project file `pfad` while a list is not as shipped, before the lists it names.
inline std::string Projekt_nicht_geoeffnet(const std::string& pfad, bool deutsch) {
    return (deutsch ? std::string("Das Projekt wird nicht geöffnet, solange eine Textliste des Programms nicht wie "
                                  "geliefert ist: seine Einträge werden in ihr nachgeschlagen. Die Datei bleibt, wie "
                                  "sie ist:")
                    : std::string("The project is not opened while a list of the program is not as shipped: its "
                                  "entries are looked up in it. The file stays as it is:")) +
           "\r\n" + pfad;
}

// The refusal to load the working state at start while a list is not as shipped, before the lists it names.
inline std::string Arbeitsstand_nicht_geladen(bool deutsch) {
    return deutsch ? "Der Arbeitsstand, den das Programm beim letzten Beenden behalten hat, wird nicht geladen, "
                     "solange eine Textliste des Programms nicht wie geliefert ist: seine Einträge werden in ihr "
                     "nachgeschlagen. Er bleibt für den nächsten Start erhalten."
                   : "The working state the program kept when it was last left is not loaded while a list of the "
                     "program is not as shipped: its entries are looked up in it. It is kept for the next start.";
}

}  // namespace inputform_test
