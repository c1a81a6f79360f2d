/*
 * Gives the seasonal ratio, rounded to 0.01, only while it is valid.
 */
#include "plant_results.h"

#include "platform/runtime/rounding.h"

namespace plant {

std::optional<double> PlantResults::Saisonwert() const {
    if (!Saisonwert_gueltig) return std::nullopt;
    return rt::Round2(Jahr.Saison_Wert);
}

}  // namespace plant
