#pragma once
// The plant record file: the plant written out as texts in one fixed order, item 1 first (plant/field_table.h
// gives each field its item). Items 1 to 53 are the record as every project file and autosave has always held it;
// items 54 onwards carry the inputs the calculation reads that those 53 leave out. A reader of 53 items stops
// before them, and a file without them gives those inputs their defaults.
#include <string>
#include <vector>

#include "plant/field_table.h"
#include "plant/plant_record.h"

namespace project {

// The items of the first record; files written before the appended items hold these alone.
inline constexpr int kGrund_Items = plant::kGrund_Items;
inline constexpr int kSatz_Items = plant::kItems;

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

// The items of a plant, each as the field table writes it: texts and number boxes as they stand, each list's
// choice as its text in the user's language, check boxes and codes as digits, the results flag and the defrost
// code of the last calculation with a leading blank, item 23 the user's language code, items 7 and 15 empty.
Anlagen_Daten Satz_der_Anlage(const plant::Anlage& a);

// The plant a record read gives: the plant as it was (`vorher`) with each item put into its field once, as the
// field table says, a list's text read in the user's language. What follows from the items besides: the
// refrigerant of item 1 is the entry of the refrigerant list it names, which the list shows, the rules' condenser
// difference is that of item 41 and the brine circuit that
// of the plant type of item 47; a record without the use temperature gives the one that belongs to its evaporating
// temperature, without the defrost option the option of its defrost code, and the parallel-compression box shows
// the flag read.
plant::Anlage Anlage_aus_Satz(const plant::Anlage& vorher, const Anlagen_Daten& satz);

}  // namespace project
