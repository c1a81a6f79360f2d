#pragma once
// The plant record as the calculation reads it today: its inputs as the texts and flags of PlantInputs, built in
// this one place, and the plant settings that the calculation, the diagram and the annual course keep in the
// refrigerant, climate and calculation state.
#include <string>

#include "plant/field_table.h"
#include "plant/plant_record.h"
#include "plant_inputs.h"

namespace simulation {

// The inputs of the plant, each list's text in the user's language.
PlantInputs Eingaben_der_Anlage(const plant::Anlage& a);

// The field of the plant that a text of PlantInputs holds.
const plant::Feld* Feld_der_Box(std::string PlantInputs::*box);

// The plant's settings as a calculation left them into the program state, and as the program state holds them.
void Einstellungen_einsetzen(const Anlageneinstellungen& e);
Anlageneinstellungen Einstellungen_jetzt();
// The plant's settings as a calculation left them into the plant.
void Einstellungen_uebernehmen(plant::Anlage& a, const Anlageneinstellungen& e);

// The plant settings into the program state: the refrigerant, the transcritical state, the parallel compression,
// the gas-cooler pressure, the compressor codes and the evaporator difference of the cycle, the
// reference location.
void Anlage_einsetzen(const plant::Anlage& a);
// The same from the program state into the plant.
void Anlage_nachfuehren(plant::Anlage& a);

}  // namespace simulation
