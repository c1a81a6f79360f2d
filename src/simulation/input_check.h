#pragma once
// The check of the plant's boxes before a command calculates with them (calculate, print, the design-point
// buttons, the diagram, a year without a window), of a box at its Enter, and of a project file's items: a
// refrigerant must be chosen; every number box the calculation of this plant reads must hold a number within its
// range (plant/field_ranges.h: a blank one counts as 0 or is refused, as the range says), the compressor control
// must be chosen, and the values it can only compute within a range of the refrigerant must lie in it: the
// evaporating and the condensing temperature within the refrigerant's table, far enough from the table's first row
// that the evaporating temperature of every hour stays in it (a transcritical CO2 plant's gas-cooler outlet
// temperature and pressure within the CO2 table, the pressure above the critical one), the evaporating
// temperature at least 1 K below the condensing one and not above the use temperature. A refused plant is not
// calculated; the message names each box and repeats what it holds.
#include <string>
#include <vector>

#include "plant/field_ranges.h"
#include "plant/field_table.h"
#include "plant/plant_record.h"

namespace simulation {

// The largest capacity the compressor models are taken for, kW.
inline constexpr double kQ0_max = plant::kLeistung_max;

// A box refused: the plant's field it is, its name in the user's language, the text it holds and why.
struct Eingabefehler {
    plant::Ort box;
    std::string feld;
    std::string text;
    std::string grund;
    // What refuses it: the box's own range (plant/field_ranges.h), the refrigerant's table or another box, or a
    // comparison with another box that the box's own rule settles by setting that box (the use temperature's rule
    // sets the evaporating temperature from it).
    enum class Art { Eigener_Bereich, Bezug, Von_der_Regel_geklaert } art = Art::Eigener_Bereich;
};

// Who asks.
enum class Umfang {
    Befehl,       // a command that calculates: the boxes this plant reads
    Projektdatei, // a project file: every number box, whether this plant reads it or not (hot water, heating,
                  // free cooling, the room and cooling-water temperatures), as the file holds them all
    Regel,        // the design point a configuration rule computes: a box it may be about to fill can be blank
};

// The boxes of the plant that the calculation reads and cannot calculate with, in the order of the form. The
// refrigerant is the one the form shows (KaelteM), whose table is looked up.
std::vector<Eingabefehler> Eingaben_pruefen(const plant::Anlage& a, Umfang umfang = Umfang::Befehl);

// What the check of a command refuses in one box, apart from a comparison that the box's rule settles: a text typed
// there that a command takes as Enter would take it, only when the check leaves it.
std::vector<Eingabefehler> Box_pruefen(const plant::Anlage& a, plant::Ort box);
// What the box's own range refuses in it: Enter in the box refuses that before its rule takes it; a table or
// another box the rule compares the box with itself, and the command's check after it.
std::vector<Eingabefehler> Bereich_pruefen(const plant::Anlage& a, plant::Ort box);

// One message naming every box refused.
std::string Eingaben_Meldung(const std::vector<Eingabefehler>& fehler);

// True when the reference files the plant's calculation reads are as shipped (reference_data.h) and every box can
// be calculated with; otherwise shows the message and gives false.
bool Eingaben_annehmen(const plant::Anlage& a);

// The message of a calculation that meets no refrigerating capacity above 0, naming the text of the Q0 box.
std::string Keine_Kaelteleistung(const std::string& Q0);

}  // namespace simulation
