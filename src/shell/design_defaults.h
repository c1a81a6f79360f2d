#pragma once
// The installation's design defaults, three small text files in the data folder (the current folder):
//   "SubAct.dat"  11 quoted items, one a line: superheats and subcoolings of the cycle, then line values;
//   "TalvOpt.dat"  4 quoted items, one a line: expansion-valve pressure differences and pressure drops;
//   "enerAct.dat"  one line of quoted items: operating hours, two energy values, price, CO2 factor.
// Readers take items regardless of line ends and accept "," or "." in numbers.
#include <array>
#include <cstdint>
#include <string>

namespace shell {

using SubAct_Texte = std::array<std::string, 11>;
using TalvOpt_Texte = std::array<std::string, 4>;
using EnerAct_Texte = std::array<std::string, 5>;

inline constexpr const char* SubAct_Datei = "SubAct.dat";
inline constexpr const char* TalvOpt_Datei = "TalvOpt.dat";
inline constexpr const char* EnerAct_Datei = "enerAct.dat";
inline constexpr const char* Armstd_Datei = "Armstd.rdm";

// The design values of the shipped standards file, lines 1 to 11 of "SubAct.dat": evaporator superheat,
// suction-line superheat, subcooling, extra subcooling of the suction-gas/liquid heat exchanger (K); the
// liquid, discharge and condensate line (K); the suction, discharge, liquid and condensate line (m/s).
inline constexpr std::array<double, 11> SubAct_Auslegung = {6, 5, 2, 5, .5, 1, .5, 10, 12, .8, .5};

// Rebuilds "SubAct.dat" when it is missing or empty.
void SubAct_pruef();

// Mode 1: writes "SubAct.dat" from the standards file "Armstd.rdm" (field 1 of records 23 to 26, field 1 of
// records 32 to 35, field 2 of records 32 to 34), each value as its Str text; a record the standards file
// does not hold (the file missing or short) gives the shipped design value of its line. Mode 2: writes
// "enerAct.dat" from the first four items of "energk.dat". Other modes do nothing.
void Vorgabedatei_bauen(std::int16_t mode);

// Creates "enerAct.dat" when it is missing or empty.
void EnerAct_pruef();

// The 11 items of "SubAct.dat" as texts, after SubAct_pruef; a missing item is "".
SubAct_Texte SubAct_lesen();
void SubAct_schreib(const SubAct_Texte& items);

// The 4 items of "TalvOpt.dat", trimmed; a missing or blank item is its default "7", "3", "1", "1".
TalvOpt_Texte TalvOpt_lesen();
// The items trimmed, a blank one replaced by its default, as TalvOpt_lesen gives them.
TalvOpt_Texte TalvOpt_mit_Vorgaben(TalvOpt_Texte items);
// The same as numbers (bar).
std::array<double, 4> TalvOpt_Werte();
void TalvOpt_schreib(const TalvOpt_Texte& items);

// The design defaults a calculation takes, read once for all its points: the items of "SubAct.dat" and
// "TalvOpt.dat" as SubAct_lesen and TalvOpt_lesen give them, and the ones the cycle takes as numbers.
struct Auslegungsvorgaben {
    SubAct_Texte SubAct_Text;
    TalvOpt_Texte TalvOpt_Text;
    std::array<double, 4> SubAct{};   // items 1 to 4 of "SubAct.dat", K
    std::array<double, 4> TalvOpt{};  // the pressure settings, bar
};
Auslegungsvorgaben Auslegungsvorgaben_lesen();

// The items of "enerAct.dat"; a missing or blank fifth item (the CO2 factor) is ".6".
EnerAct_Texte EnerAct_lesen();
void EnerAct_schreib(const EnerAct_Texte& items);

}  // namespace shell
