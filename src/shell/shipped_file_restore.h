#pragma once
// What restores a shipped file of the folder the program works in, told to the user who meets it missing or
// damaged: the starter of the menu entry brings the user's own data folder back to the installation's files,
// and installing again brings back an installation's own.
#include <string>

namespace shell {

// The name of the program's entry in the applications menu, which the installer writes.
inline constexpr const char* kMenueeintrag = "DOVO-Wendrasol";

struct Zweisprachiger_Text {
    std::string deutsch;
    std::string englisch;
};

// The sentence that says what restores the shipped file `datei` of the data folder `ordner`: in the user's own
// data folder a start from the menu entry, when the installation beside the program holds the file as shipped (or the
// program lies in no installation, as the year-run tool); when it does not, installing again (by the system
// administrator) and then that start; in any other folder installing again.
// A write-protected file in a folder that can be written is to be made writable or deleted first, since neither that
// start nor installing for one user replaces it (installing for every user replaces every file of its folder). Empty
// texts for a file that is not shipped, which nothing restores. With `mehrere` the sentence speaks of several files
// that the same restores.
Zweisprachiger_Text Wiederherstellung(const std::string& datei, const std::string& ordner, bool mehrere = false);

}  // namespace shell
