#pragma once
// The plant record: the plant of the input form written out as texts in one fixed order, item 1 first. Items 1 to
// 53 are the record as every project file and autosave has always held it; items 54 onwards carry the inputs the
// calculation reads that those 53 leave out. A reader of 53 items stops before them, and a file without them gives
// those inputs their defaults.
#include <string>
#include <vector>

namespace project {

// The items of the first record; files written before the appended items hold these alone.
inline constexpr int kGrund_Items = 53;

// The appended items.
inline constexpr int Item_t_nutz = 54;           // use temperature, °C
inline constexpr int Item_VERDA_Eff_combo = 55;  // efficiency class of the evaporator fans
inline constexpr int Item_Lamm_AB_combo = 56;    // fin spacing of the evaporator
inline constexpr int Item_ECO_OPT = 57;          // economiser check box, its value as digits
inline constexpr int Item_FreeC_Check = 58;      // free-cooling check box, its value as digits
inline constexpr int Item_HeizCheck = 59;        // heat recovery for heating, check box value as digits
inline constexpr int Item_Abtauung = 60;         // the defrost option that is on, in the code of item 29
inline constexpr int Item_EnergKost = 61;        // electricity price per kWh
inline constexpr int Item_Spezco2emission = 62;  // kg CO2 per kWh of electricity
inline constexpr int Item_ParaL_flag = 63;       // parallel compression of transcritical CO2, "0" or "1"
inline constexpr int kSatz_Items = Item_ParaL_flag;

// The items of one record as texts, item n at index n - 1. A record read from a file holds the items the file
// had; an item beyond its size was not in the file.
using Anlagen_Daten = std::vector<std::string>;

// Item n of a record, or an empty text when the record does not reach it.
std::string Item(const Anlagen_Daten& satz, int n);
// True when the record reaches item n.
bool Item_gelesen(const Anlagen_Daten& satz, int n);

// Writes the items one a line, each a quoted text. False when a line could not be written (no file open for
// writing on the number).
bool Satz_schreiben(int nr, const Anlagen_Daten& satz);

// Reads up to kSatz_Items items from the number's input file, item by item whatever the line structure, and
// stops at the file's end; a number with no file open gives an empty record.
Anlagen_Daten Satz_lesen(int nr);

}  // namespace project
