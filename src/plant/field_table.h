#pragma once
// The field table of the plant: one row per field of the plant record (plant_record.h), in the order of the plant
// record file, then the fields the file does not hold. A row names the field, its kind and its member, its item in
// the file and how the file's reader takes that item, the default an empty item gives, the control of the input
// form it binds to, the list it indexes and whether the calculation reads it. The files' reader and writer, the
// input form's binding, the comparison of a plant with the plant of the last calculation and the records of the
// windows are derived from this table.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plant/plant_lists.h"
#include "plant/plant_record.h"
#include "shell/language_texts.h"

namespace plant {

enum class Art {
    Text,      // a text as it stands
    Zahl,      // a number box
    Liste,     // a choice in a list of language texts
    Haken,     // a check box's value
    Option,    // which option of a group is on
    Ganzzahl,  // a code or flag kept as a whole number
    Wert,      // a number the rules keep
    Leer,      // an item of the file that is always written empty and dropped when read
    Sprache,   // the item that carries the user's language code, dropped when read
};

// How the reader of the plant record file takes an item.
enum class Lesart {
    Wie_es_steht,        // the item as it stands
    Vorgabe_wenn_leer,   // an empty item gives the default
    Vorgabe_wenn_blank,  // an empty or blank item gives the default
    Als_Zahl,            // the number of the item in the system's number format ("0" for a blank item)
    Ganze_Zahl,          // the number of the item as a whole number (0 for a blank item); written with a blank
    Ziffern,             // a whole number written with digits; any other item leaves the field as it was
    Schalter,            // "1" on, "0" off; any other item leaves the field as it was
    Verworfen,           // read and dropped
};

// What a file that ends before the item gives the field.
enum class Fehlt {
    Wie_leer,    // what an empty item gives
    Behalten,    // the field keeps its value
    Vorgabe,     // the default
    Abgeleitet,  // a value derived from the items read (the reader says which)
};

using Ort = std::variant<std::monostate, std::string Anlage::*, Zahlfeld Anlage::*, Wahl Anlage::*,
                         std::int16_t Anlage::*, bool Anlage::*, Abtauung Anlage::*, double Anlage::*>;

struct Feld {
    const char* name;  // the field's name: the control's or the variable's
    Art art;
    Ort ort = {};      // the member of the plant record; none for an item that is dropped
    int item = 0;      // its item in the plant record file; 0 when the file does not hold it
    Lesart lesart = Lesart::Wie_es_steht;
    Fehlt fehlt = Fehlt::Wie_leer;
    // What an empty item gives: a text, or for a list the place of its entry.
    const char* vorgabe = "";
    int vorgabe_eintrag = Wahl::kKein_Eintrag;
    // The control on the input form; for a group of options their names in the order of the field's values,
    // separated by "|".
    const char* steuerelement = nullptr;
    std::optional<Liste> liste = {};  // the list it indexes, or whose entries its control offers
    bool rechnet = false;        // the calculation reads it, or the protocol prints it beside the results
    bool frei = false;           // a list field that also holds any other text a file gives it
    // The field's name in a message, in German and in English (the fields of language lists).
    const char* deutsch = nullptr;
    const char* englisch = nullptr;
};

// The table.
const std::vector<Feld>& Felder();

// The row of a field by its name, of a member, of an item; nothing when there is none.
const Feld* Feld_namens(std::string_view name);
const Feld& Feld_von(Ort ort);
const Feld* Feld_mit_Item(int item);

// The number of items of the plant record file (the highest item of the table), and those of the first record:
// files written before the appended items hold these alone.
inline constexpr int kItems = 63;
inline constexpr int kGrund_Items = 53;

// The field's value as a text in the language of `t`: a text or number box as it stands, a list's choice as its
// text, a check box's value, a code or a flag as digits, an option group's value as the code of the option on.
std::string Text(const Anlage& a, const Feld& feld, const shell::Caption_Texte& t);
// The same for a member, in the user's language.
std::string Text(const Anlage& a, Ort ort);

// Sets a text or number box or a list's choice from a text in the language of `t` (a list's text becomes its
// entry). Fields of other kinds are left as they are.
void Text_setzen(Anlage& a, const Feld& feld, const std::string& text, const shell::Caption_Texte& t);

// Whether two plants calculate alike: every field the calculation reads is the same.
bool Gleiche_Rechnung(const Anlage& a, const Anlage& b);

}  // namespace plant
