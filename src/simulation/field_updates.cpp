/*
 * Merges the field texts that one cycle calculation set into those collected for the whole call.
 */
#include "field_updates.h"

namespace simulation {

void Uebernehmen(const PointResults& von, PointResults& nach) {
    // A field that is unset in von leaves the text in nach untouched.
    for (auto feld : {&PointResults::LeistZ, &PointResults::Kaelte_P, &PointResults::BetrKo, &PointResults::kWstunden,
                      &PointResults::co2consum, &PointResults::tSLeit, &PointResults::WinterRGart})
        if (von.*feld) nach.*feld = von.*feld;
}

}  // namespace simulation
