#pragma once
// Design defaults that make no physical sense: an item of "SubAct.dat" or "TalvOpt.dat" that is no number or lies
// below 0, a superheat or subcooling larger than the refrigerant's table spans, a pressure setting larger than the
// table's pressures span. The design-defaults dialog refuses them before it stores them; the calculation refuses
// them, and those that carry its operating point beyond the table, before it takes them.
#include <string>
#include <vector>

#include "shell/design_defaults.h"

namespace shell {

// An item refused: its file, its number (from 1) and its text as it stands.
struct Vorgabe_Fehler {
    const char* datei;
    int item;
    std::string text;
    std::string grund;  // why, in the user's language
};

// The items of "SubAct.dat" (numbers from 1, among 1 to 4) that are no number or lie below 0; a blank item is 0.
std::vector<Vorgabe_Fehler> SubAct_Zahlen_pruefen(const SubAct_Texte& items, const std::vector<int>& nummern);
// The four items of "TalvOpt.dat" as TalvOpt_lesen gives them (a blank item already its default).
std::vector<Vorgabe_Fehler> TalvOpt_Zahlen_pruefen(const TalvOpt_Texte& items);

// The dialog's check of the items the cycle takes, items 1 to 4 of "SubAct.dat" and the four of "TalvOpt.dat" (a
// blank one its default): the numbers above, and against the table of the plant's refrigerant `KaelteM_Name` the
// evaporator and suction-line superheat together (items 1 and 2) and the two subcoolings together (items 3 and 4)
// within the table's temperature span, either valve difference with both pressure drops within its pressure span.
// Without a table only the numbers are checked.
std::vector<Vorgabe_Fehler> Vorgaben_pruefen(const SubAct_Texte& sub, const TalvOpt_Texte& talv_Eingabe,
                                             const std::string& KaelteM_Name);

// The reason of an item that carries the operating point beyond the table of the refrigerant `KaelteM_Name`.
std::string Jenseits_der_Tabelle(const std::string& KaelteM_Name);

// One message naming every item refused with its text and reason.
std::string Vorgaben_Meldung(const std::vector<Vorgabe_Fehler>& fehler);

}  // namespace shell
