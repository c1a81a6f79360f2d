#pragma once
// The plant as a calculation takes it, for tests of the calculation itself: also of a plant the input check refuses,
// so that the calculation's own guards (a capacity not above 0, a temperature beyond the refrigerant's table) can
// be tried. Every number box is read from its text, a blank one as its row says, whether or not the plant reads
// it; the winter control's temperature as the check takes it.
#include "plant/plant_record.h"
#include "simulation/checked_plant.h"

namespace simulation {

struct CheckedPlantForTests {
    static CheckedPlant Of(const plant::Anlage& a);
};

}  // namespace simulation

// The same, shorter.
inline simulation::CheckedPlant Geprueft(const plant::Anlage& a) { return simulation::CheckedPlantForTests::Of(a); }
