#pragma once
// Program-wide values of the shell: the build constants, the run mode and the hand-over words
// between a caller and the window or routine it calls.
#include <cstdint>
#include <string>

namespace shell {

struct Programm_Zustand {
    std::string Akt_Folder;          // the project dialog's folder; empty at start
    std::string Prog_Mode;           // "SIM" at start, "SIM_PRO" once the plant input form is loaded
    std::string CrLf;                // carriage return and line feed
    std::string Trenn;               // the label separator " : "
    std::string Uebergabe_Text;      // a short-lived text handed to the routine or window called next
    // Non-zero once a window was shown from the input form, whose load runs its first-start set-up only while
    // it is 0: the protocol, the print settings dialog and the diagram set 1, the climate editor's O.K. 3.
    std::int16_t Sub_Form_shown = 0;
    // While 1 the diagram's what-if handlers do nothing: the diagram holds it at 1 while it fills its fields
    // and clears it when it becomes active; the annual-course dialog's O.K. sets it.
    std::int16_t Lade_Sperre = 0;
    // The annual-course dialog's hand-shake: the call mode in (1 a calculation follows, 0 the profile only),
    // the answer out (1 after O.K., 0 after cancel or closing).
    std::int16_t JG_Status = 0;
};

extern Programm_Zustand prog;

}  // namespace shell
