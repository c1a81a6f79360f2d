#pragma once
// The check of the plant's number boxes before a command calculates with them (calculate, print, the design-point
// buttons, the diagram, a year without a window): a refrigerant must be chosen; every box the calculation of this
// plant reads must hold a number (a blank one counts as 0, except the capacity and the two temperatures), and the
// values it can only compute within a range must lie in it: the evaporating and the condensing temperature within
// the refrigerant's table (a transcritical CO2 plant's gas-cooler outlet temperature and pressure within the CO2
// table), the evaporating temperature at least 1 K below the condensing one, the capacity above 0 and at most
// kQ0_max, the powers, the price and the CO2 factor not below 0. A refused plant is not calculated; the message
// names each field and repeats what it holds.
#include <string>
#include <vector>

#include "plant/field_table.h"
#include "plant/plant_record.h"

namespace simulation {

// The largest capacity the compressor models are taken for, kW: far above any plant of the funding programme,
// and low enough that every annual figure of such a plant prints in full.
inline constexpr double kQ0_max = 100000;

// A box refused: the plant's field it is, its name in the user's language, the text it holds and why.
struct Eingabefehler {
    plant::Ort box;
    std::string feld;
    std::string text;
    std::string grund;
};

// The boxes of the plant that the calculation reads and cannot calculate with, in the order of the form. The
// refrigerant is the one the form shows (KaelteM), whose table is looked up. `jede` checks every number box
// whether this plant reads it or not (hot water, heating, free cooling, the room and cooling-water temperatures),
// as a project file holds them all.
std::vector<Eingabefehler> Eingaben_pruefen(const plant::Anlage& a, bool jede = false);

// One message naming every box refused.
std::string Eingaben_Meldung(const std::vector<Eingabefehler>& fehler);

// True when every box can be calculated with; otherwise shows the message and gives false.
bool Eingaben_annehmen(const plant::Anlage& a);

// The message of a calculation that meets no refrigerating capacity above 0, naming the text of the Q0 box.
std::string Keine_Kaelteleistung(const std::string& Q0);

}  // namespace simulation
