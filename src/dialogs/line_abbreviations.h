#pragma once
// The short labels of the five pipe lines in the user's language: evaporator line, suction line, discharge
// line, condensate line, liquid line.
#include <string>

namespace dialogs {

struct Leitung_Kuerzel {
    std::string EL_Cap, SL_Cap, DL_Cap, KL_Cap, FL_Cap;
};

extern Leitung_Kuerzel leitungKuerzel;

// Sets the five labels for the language code in kparam.Sprache (compared in capitals).
void Leitung_Kurz_setz();

}  // namespace dialogs
