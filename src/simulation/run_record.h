#pragma once
// What a run of the calculation works with beside the plant as the check admitted it (checked_plant.h), which it
// never changes: the plant's settings as the run goes on with them (a design point, an hour or the run itself gives
// back how it left them), the temperature range and the application range it takes, and the reference location
// and brine circuit of the annual course it runs on.
#include <cstdint>
#include <string>

#include "checked_plant.h"
#include "plant/plant_record.h"
#include "plant_settings.h"

namespace simulation {

struct RunRecord {
    Anlageneinstellungen Einstellungen;
    plant::Wahl Tempbereich, AnwendBereich;
    std::string Country_Name, City_Name;
    std::int16_t Indirekt_Anlage = 0;
};

// A run of the plant as admitted begins with the settings the plant holds and with its ranges, location and brine
// circuit; its gas-cooler pressure is the number of the gas-cooler pressure's box (0 where the box does not apply,
// which the cycle takes as the box's default).
RunRecord Lauf_der_Anlage(const CheckedPlant& a);

}  // namespace simulation
