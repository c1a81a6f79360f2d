#pragma once
// Merging the catalogue list "Katalg.lst" of the setup folder into the installed one: the installed
// records stay as they are, byte for byte and in their order, and the setup records whose key the
// installed list does not hold yet are appended; then the two data files of every catalogue that the
// setup list names are installed, both or neither. The installed list stays in its place throughout and the merged
// one takes its place in one step, so that a run killed on its way leaves the list whole.
#include <string>

#include "install_display.h"

namespace setup {

// The catalogue list, and the work file in which earlier installers held the installed one while the file groups
// were copied.
inline constexpr const char* kKatalogliste = "Katalg.lst";
inline constexpr const char* kKatalog_Arbeitsdatei = "temp.lst";

// The key of a catalogue name: its first seven characters in capitals, without leading and trailing
// blanks.
std::string Katalog_Schluessel(const std::string& name);

// Before the run clears or copies anything: a work file that an earlier run killed on its way left where the list is
// missing takes the list's place again, which the log says; one that holds the list's very bytes goes. Any other
// work file is none of the run's: it stays (an installation for every user moves it beside its folder with the
// user's other lists).
void Katalog_Mischen_vorbereiten(Installation& lauf, Installations_Anzeige& anzeige);

// After the file groups (which leave the catalogue list to this step): the new setup records are appended to the
// installed list and the catalogue files are installed. The run-wide record count and the activity bar go on
// counting.
void Katalog_Mischen(Installation& lauf, Installations_Anzeige& anzeige, Aktivitaetsbalken& balken);

}  // namespace setup
