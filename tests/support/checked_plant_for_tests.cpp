#include "checked_plant_for_tests.h"

#include <variant>

#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "simulation/input_check.h"
#include "simulation/year_inputs.h"

namespace simulation {

CheckedPlant CheckedPlantForTests::Of(const plant::Anlage& a) {
    CheckedPlant k(a);
    for (const plant::Feld& feld : plant::Felder())
        if (const auto box = std::get_if<plant::Zahlfeld plant::Anlage::*>(&feld.ort); box && feld.deutsch)
            k.*CheckedPlant::Number(*box) = plant::Zahl(a, *box);
    if (!(a.WinterRGart == plant::Winterregelung::Ohne))
        k.WinterRGart = Winter_Temperatur(plant::Text(a, &plant::Anlage::WinterRGart));
    return k;
}

}  // namespace simulation
