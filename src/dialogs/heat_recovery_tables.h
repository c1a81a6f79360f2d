#pragma once
// The heat-recovery dialog's tables: the fuel that recovered heat replaces, the boiler's efficiency by its
// type and fuel, and the standby loss by its class. Fuels, boiler types and classes are the language's list
// texts, compared exactly.
#include <string>

#include "platform/runtime/empty.h"
#include "shell/language_texts.h"

namespace dialogs {

// 1 to 4 for the texts of Brennst1_Txt to Brennst4_Txt (litre, m³, kg, kWh of electricity), also for the fuel
// texts of another language's "HEATCAP." file in the data folder; 0 for any other text.
int Brennstoff_Nr(const std::string& brennstoff, const shell::Caption_Texte& t);

// Art 1: the fuel's heating value in kWh per unit; art 2: its CO2 factor in kg per unit. Electricity has the
// heating value 1 and the CO2 factor of the fifth item of the energy data file "energk.dat". Empty for any
// other fuel or art, and for electricity's CO2 factor when "energk.dat" holds no fifth item.
rt::Var Brennstoff_Wert(const std::string& brennstoff, int art, const shell::Caption_Texte& t);

// Boiler efficiency in % for the boiler type (a word of the four-step scale) and the fuel: solid fuel (fuel 3)
// burns less efficiently. Any other type counts as the second step.
int Kessel_Wirkungsgrad(const std::string& kesseltyp, const std::string& brennstoff, const shell::Caption_Texte& t);

// Standby loss in % for the class (a word of the three-step scale); any other class counts as the second.
int Bereitschaftsverlust(const std::string& klasse, const shell::Caption_Texte& t);

}  // namespace dialogs
