#pragma once
// The name a message gives a box of the plant: the caption the input form shows beside it, in the program's
// language, without its unit and colon ("Temperatur Verdampfung", "Temperature Evaporation"). Most boxes keep one
// caption, their field's name (plant/field_table.h); a few show another for some plants, and a message names them
// as the form shows them for the plant it is about.
#include <string>

#include "plant/field_table.h"
#include "plant/plant_record.h"

namespace simulation {

// The box's name for the plant `a`, whose condenser is a gas cooler when `gaskuehler`: the gas cooler's outlet
// temperature and difference, a cascade's or booster's upper stage (told from the condensing temperature, whose
// caption it shares), an indirect system's brine cooler difference; every other box by its field's name.
std::string Boxname(const plant::Anlage& a, plant::Ort box, bool gaskuehler);
// The same, with a gas cooler where the condensing temperature typed makes a CO2 plant transcritical.
std::string Boxname(const plant::Anlage& a, plant::Ort box);
std::string Boxname(const plant::Anlage& a, const plant::Feld& f);
// A box whose caption is the same for every plant: its field's name.
std::string Boxname(plant::Ort box);

}  // namespace simulation
