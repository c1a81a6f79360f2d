#pragma once
// The check of the plant's boxes before a command calculates with them (calculate, print, the design-point
// buttons, the diagram, a year without a window), of a box at its Enter, and of a plant read from a project file or
// the working state. It reads the field table (plant/field_table.h) and nothing else about a box: every field a user
// types or picks that the calculation or the protocol reads is checked by its row. A number box must hold a number
// (not one written with the language's thousands separator, which reads as another number) within its range, a
// blank one stands for what its row says or is refused, a list box must hold a text where its row asks for one;
// where the calculation does not read a box for this plant (free cooling not ticked, an outdoor condenser's room
// temperature) a blank is no fault and a number in it may be 0. Then the values the calculation can only compute
// within a range of the refrigerant or of other boxes: the evaporating and the condensing temperature within the
// refrigerant's table, far enough from the table's first row that the evaporating temperature of every hour stays
// in it (a transcritical CO2 plant's gas-cooler outlet temperature and pressure within the CO2 table, the pressure
// above the critical one), the evaporating temperature at least 1 K below the condensing one, and the use
// temperature what the evaporating temperature and the evaporator difference give (plus the brine difference of an
// indirect system), as the form's rules keep it. A refused plant is not calculated; the message names each box and
// repeats what it holds.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checked_plant.h"
#include "plant/field_table.h"
#include "plant/plant_record.h"

namespace simulation {

// The values of a box that a refusal names, in whole degrees: the plant calculates with them from `von` to `bis`
// (one end open where the refusal names only a bound). The check finds them from the tables and the other boxes;
// the calculation start narrows them to the values with which its year computes (standing_value.h).
struct Genannte_Werte {
    plant::Ort box;
    std::optional<double> von, bis;
};

// A box refused: the plant's field it is, its name in the user's language, the text it holds and why.
struct Eingabefehler {
    plant::Ort box;
    std::string feld;
    std::string text;
    std::string grund;
    // What refuses it: the box's own row, the refrigerant's table or another box, or a comparison with other boxes
    // that the box's own rule settles by setting them (the use temperature's rule sets the evaporating temperature
    // from it).
    enum class Art { Eigener_Bereich, Bezug, Von_der_Regel_geklaert } art = Art::Eigener_Bereich;
    // The values with which the plant calculates, where the refusal names them at the end of its reason, from
    // `werte_ab` on, and how it names them.
    std::optional<Genannte_Werte> werte;
    std::function<std::string(const Genannte_Werte&)> nennung;
    std::size_t werte_ab = 0;
};

// Who asks.
enum class Umfang {
    Befehl,  // a command that calculates, or a plant read from a file
    Regel,   // the design point a configuration rule computes: a box it may be about to fill can be blank, the use
             // temperature, which the rules set after the temperatures they are computing, is not compared, and
             // the boxes only the year reads (the brine pumps, the heat recovery, the free cooling) are not checked
};

// Whether the calculation reads the fields of that kind for this plant (plant::Gilt).
bool Gilt_fuer(const plant::Anlage& a, plant::Gilt gilt);

// The boxes of the plant that the calculation cannot calculate with, in the order of the field table, then those
// refused by a table or another box. The refrigerant is the one the form shows (KaelteM), whose table is looked up.
std::vector<Eingabefehler> Eingaben_pruefen(const plant::Anlage& a, Umfang umfang = Umfang::Befehl);

// What the check of a command refuses in one box, apart from a comparison that the box's rule settles: a text typed
// there that a command takes as Enter would take it, only when the check leaves it.
std::vector<Eingabefehler> Box_pruefen(const plant::Anlage& a, plant::Ort box);
// What the box's own row refuses in it: Enter in the box refuses that before its rule takes it; a table or
// another box the rule compares the box with itself, and the command's check after it.
std::vector<Eingabefehler> Bereich_pruefen(const plant::Anlage& a, plant::Ort box);

// The number a text typed into a box stands for in the program's language, as the check reads it: nothing for a
// text that is no number or one written with the language's thousands separator ("1.200" in German).
std::optional<double> Getippte_Zahl(const std::string& text);
// The temperature a winter-control text stands for: such a number, with or without "°C" after it, blanks around
// it aside; nothing for any other text. The one reading of the winter control: the form's box, the check of a
// command or of a file, and the year take it so; a number typed into any list of temperatures is read so too.
std::optional<double> Winter_Temperatur(const std::string& text);

// Whether the check refuses the condensing temperature tc (°C): beyond the tables of the plant's refrigerant (CO2's
// above its critical point included), or not 1 K above the evaporating temperature.
bool Verfluessigung_abgelehnt(const plant::Anlage& a, double tc);

// Whether the plant `a`, as a value typed into `box` left it, lies past what its refrigerant's tables hold in the
// direction that value moved from the box's own (`hoeher`): the evaporating temperature or the winter control itself,
// or the condensing temperature the box gives by its rule (the room, the water or upper stage, the difference); the
// evaporating temperature going up also where it does not lie 1 K below the condensing one, the condensing temperature
// going down where it does not lie 1 K above the evaporating one. Every value further on that side lies past too.
bool Jenseits_der_Tabelle(const plant::Anlage& a, plant::Ort box, bool hoeher);

// One message naming every box refused.
std::string Eingaben_Meldung(const std::vector<Eingabefehler>& fehler);

// The plant as a calculation takes it (checked_plant.h), when the reference files its calculation reads are as
// shipped (reference_data.h) and no box is refused; nothing otherwise. Every calculation takes its plant from here.
std::optional<CheckedPlant> CheckPlant(const plant::Anlage& a, Umfang umfang = Umfang::Befehl);
// The same for a command, which says what refuses the plant: nothing after the message. The calculation start
// narrows the values the message names to those with which its year computes (`suchen`).
using Werte_suchen = std::function<void(std::vector<Eingabefehler>&)>;
std::optional<CheckedPlant> Eingaben_annehmen(const plant::Anlage& a, const Werte_suchen& suchen = {});

// The message of a calculation that meets no refrigerating capacity above 0, naming the text of the Q0 box.
std::string Keine_Kaelteleistung(const std::string& Q0);

}  // namespace simulation
