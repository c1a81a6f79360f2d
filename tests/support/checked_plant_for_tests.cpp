/*
 * Builds a CheckedPlant straight from a plant record, bypassing the input check: each labelled
 * number box is read, and the winter temperature too unless winter control is off.
 */
#include "checked_plant_for_tests.h"

#include <optional>
#include <variant>

#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "simulation/input_check.h"
#include "simulation/year_inputs.h"

namespace simulation {

CheckedPlant CheckedPlantForTests::Of(const plant::Anlage& a) {
    Boxzahlen zahlen;
    // Only fields whose location is a number-box member and that have a German label are read.
    for (const plant::Feld& feld : plant::Felder())
        if (const auto box = std::get_if<plant::Zahlfeld plant::Anlage::*>(&feld.ort); box && feld.deutsch)
            zahlen.Setzen(*box, plant::Zahl(a, *box));
    std::optional<double> winter;
    // With no winter control, winter stays empty.
    if (!(a.WinterRGart == plant::Winterregelung::Ohne))
        winter = Winter_Temperatur(plant::Text(a, &plant::Anlage::WinterRGart));
    return CheckedPlant(a, zahlen, winter);
}

}  // namespace simulation
