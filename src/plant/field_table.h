#pragma once
// The field table of the plant: one row per field of the plant record (plant_record.h), in the order of the plant
// record file, then the fields the file does not hold. A row is the one description of its field: its kind and its
// member, its item in the file and how the file's reader takes that item, the default an empty item gives, the
// control of the input form it binds to, the list it indexes and whether the calculation reads it; for a box the
// user types into, its name in a message, how a typed text is taken (a number, or only an entry of its list), and
// for a number its unit, its range, what a blank box stands for and for which plants the calculation reads it. The
// files' reader and writer, the input form's binding and its checks at Enter and at every command, the check of a
// plant read from a file, the comparison of a plant with the plant of the last calculation and the records of the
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
    Als_Zahl,            // the number of the item in the system's number format; a blank item stays blank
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

// What a blank box stands for.
enum class Leer {
    Null,     // 0
    Vorgabe,  // the field's default (`vorgabe`)
    Offen,    // nothing: a box the protocol prints and no calculation reads may be left open
    Fehlt,    // refused: nothing can be calculated without it
    Befehl,   // refused when a command calculates; the design point a rule computes to fill it counts it as 0
};

// For which plants the calculation reads a field. Where it does not, a blank box is no fault and the lowest value
// of its range is allowed (a 0 where the field needs more); a text that is no number or a value outside the range is
// refused all the same, as the box may be read again once the plant changes.
enum class Gilt {
    Immer,
    Innenaufstellung,  // an air-cooled condenser set up indoors: the room temperature it takes its air from
    Kuehlwasser,       // a water-cooled condenser or a cascade stage: its cooling-water or upper-stage temperature
    Transkritisch,     // a CO2 plant above the critical point: its gas-cooler pressure
    Sole,              // a plant type with a brine circuit, whose pumps the year counts
    Warmwasser,        // with the hot-water heat recovery ticked
    Heizung,           // with the heating heat recovery ticked
    Freie_Kuehlung,    // with free cooling ticked
    // with free cooling ticked, or a condenser of wetted air (adiabatic, cooling tower), whose water the year
    // calculates with the free-cooling difference
    Freie_Kuehlung_oder_Wasser,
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
    // The field's name in a message, in German and in English: every field a user types or picks that the
    // calculation or the protocol reads. It is the caption the input form shows beside the box, without its unit
    // and colon, as the shipped language files word it; where two boxes share a caption, a word in brackets tells
    // them apart ("Leistung Lüfter (Verflüssiger)"). A caption that changes with the plant (the gas cooler's, the
    // upper stage's, the brine cooler's) is the box's name for that plant (simulation::Boxname).
    const char* deutsch = nullptr;
    const char* englisch = nullptr;
    // A list whose typed text counts only as one of its entries (rt::Gleicher_Eintrag); any other is refused.
    bool nur_Eintraege = false;

    // A number box: its unit, its range where the field applies (the lowest value, which the value must lie above
    // rather than at when `ueber_ab`, and the highest), whether it takes whole numbers only, what a blank stands
    // for and for which plants the calculation reads it.
    const char* einheit = "";
    std::optional<double> ab = {};
    bool ueber_ab = false;
    std::optional<double> bis = {};
    bool ganz = false;
    Leer leer = Leer::Null;
    Gilt gilt = Gilt::Immer;
};

// The largest power of a plant, kW (its capacity, a fan, the pumps, a heating load): far above any plant of the
// funding programme, and low enough that every annual figure of such a plant prints in full.
inline constexpr double kLeistung_max = 100000;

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

// The number the calculation takes from a number box: its text read, a blank one as its row says (0, or its
// default).
double Zahl(const Anlage& a, Zahlfeld Anlage::*box);
// The number of a box's default.
double Vorgabe(Zahlfeld Anlage::*box);
// That number as the protocol prints it, in the system's number format: a blank box left open stays blank, a text
// that is no number (which no command calculates with) stands as it is.
std::string Zahltext(const Anlage& a, Zahlfeld Anlage::*box);

// The caption of the condensing temperature's box where the plant's condenser is a gas cooler, in the program's
// language: its outlet temperature ("Temperatur Austritt Gaskühler").
std::string Gaskuehler_Austritt_Name();

// The name of a refrigerant as a plant holds it: the entry of the refrigerant list the text names
// (rt::Gleicher_Eintrag: "r717" is "R717", "Ammoniak" is "AMMONIAK"), or the text as it stands when it names none.
std::string Kaeltemittel_Name(const std::string& text);

}  // namespace plant
