#pragma once
// The installer's program-wide values.
#include <string>

namespace setup {

// What the installer installs: the folder of the shipped files, the main program and its starter for
// the users of a system-wide installation.
struct Setup_Quelle {
    std::string Ordner;
    std::string Programm;
    std::string Starter;
};

struct Setup_Zustand {
    Setup_Quelle Quelle;
    // True when the installer runs as the administrator: it installs for every user.
    bool Systemweit = false;
    // The install folder, taken from the install-folder box when the run, the registration step or the
    // program start begins.
    std::string Ziel_Ordner;
};

extern Setup_Zustand setupZustand;

}  // namespace setup
