#pragma once
// The component catalogues of the data folder: each catalogue is named by a key of up to seven
// characters and has an index file (key & "I.rdm") and a data file (key & "N.rdm").
#include <string>

namespace refrigerant {

// The catalogue key of a name in "katalg.lst": its first seven characters (fewer when it is shorter).
std::string Katalog_Schluessel(const std::string& name);

// True when the catalogue file `name`, built from a key, is a bare name and exists in the data folder.
// Catalogue files are opened only then, since opening a missing record file would create it.
bool Katalog_Datei_vorhanden(const std::string& name);

}  // namespace refrigerant
