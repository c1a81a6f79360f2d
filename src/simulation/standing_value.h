#pragma once
// A year whose hours do not all stand ends without a result and names a value of a box with which every hour
// stands: first the box the hours' condensing temperatures follow (the condenser difference, the cooling water's or
// the upper stage's temperature, the room's temperature), then, where the outdoor air cools the condenser, the
// winter control. Each value is tried as the user types it (the box's rule runs, through the host), through every
// check of the calculation start and a year whose hours are judged by the same test as the run's; the whole
// values nearest to the box's own come first, the lower one before the higher.
#include <optional>
#include <string>
#include <vector>

#include "checked_plant.h"
#include "energy_data.h"
#include "plant/field_table.h"
#include "run_record.h"
#include "simulation_host.h"
#include "simulation_results.h"

namespace simulation {

// The boxes a refusal of the plant's year may name, in the order they are tried.
std::vector<plant::Ort> BoxesTheHoursFollow(const CheckedPlant& a);

// One of those boxes by its caption on the form, in the program's language ("Temperaturdifferenz Verflüssiger"),
// with what it holds where the caption does not say it ("Temperatur Vorlauf (Kühlwasser)"); the condenser is a
// gas cooler where the run `lauf` began transcritical.
std::string BoxCaption(const CheckedPlant& a, const RunRecord& lauf, plant::Ort box);

// The first value of those boxes with which every hour of the year stands, for the plant as the run took it (its
// run `lauf` as it began, on the annual course confirmed, and its energy data); none where no value of them does.
// Each value is typed into the plant as typed and goes through the gate of the calculation start, as a value the
// user types would.
std::optional<NamedValue> ValueWithWhichEveryHourStands(const CheckedPlant& a, const RunRecord& lauf,
                                                        const Energiedaten& energie, SimulationHost& host);

}  // namespace simulation
