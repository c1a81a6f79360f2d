#pragma once
// Program-wide values of the shell: the build constants, the run mode and the hand-over words
// between a caller and the window or routine it calls.
#include <cstdint>
#include <string>

namespace shell {

struct Programm_Zustand {
    std::int16_t Prog_Variante = 0;  // 411 from start-up on; selects this program's texts and branches
    std::int16_t Pfad_Modus = 0;     // 84: bare file names open in the current folder
    std::string Akt_Folder;          // the project dialog's folder; empty at start
    std::string Prog_Mode;           // "SIM" at start, "SIM_PRO" once the plant input form is loaded
    std::string CrLf;                // carriage return and line feed
    std::string Trenn;               // the label separator " : "
    std::string Uebergabe_Text;      // a short-lived text handed to the routine or window called next
    std::int16_t Dlg_Modus = 0;      // the word handed to a modal dialog, and its answer
};

extern Programm_Zustand prog;

}  // namespace shell
