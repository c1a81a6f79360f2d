#pragma once
// Merging the catalogue list "Katalg.lst" of the setup folder into the installed one: the installed
// records stay as they are, byte for byte and in their order, and the setup records whose key the
// installed list does not hold yet are appended; then the two data files of every catalogue that the
// setup list names are installed, both or neither.
#include <string>

#include "install_display.h"

namespace setup {

// The catalogue list, and the work file that holds the installed one while the file groups are copied.
inline constexpr const char* kKatalogliste = "Katalg.lst";
inline constexpr const char* kKatalog_Arbeitsdatei = "temp.lst";

// The key of a catalogue name: its first seven characters in capitals, without leading and trailing
// blanks.
std::string Katalog_Schluessel(const std::string& name);

// Before the file groups: the installed list is set aside as the work file "temp.lst", out of reach of
// the group that copies the setup folder's lists.
void Katalog_Mischen_vorbereiten(const std::string& Daten_Ordner);

// After the file groups: the installed list comes back, the new setup records are appended to it and
// the catalogue files are installed. The run-wide record count and the activity bar go on counting.
void Katalog_Mischen(Installation& lauf, Installations_Anzeige& anzeige, Aktivitaetsbalken& balken);

}  // namespace setup
