#pragma once
// What a configuration rule asks of the window it runs for: the design point of the plant, which the calculation
// computes and shows, and the window's suppress word.
#include <cstdint>
#include <optional>

#include "plant/plant_record.h"
#include "simulation/energy_data.h"

namespace rules {

class RuleHost {
public:
    virtual ~RuleHost() = default;

    // The design point after a pick that changes it: the calculation asks the user first and may set the plant's
    // winter control.
    virtual void Auslegung_pruefen(plant::Anlage& a) = 0;
    // The design point computed again as the fan classes read it (no question, no message): the COP it leaves;
    // none when this plant cannot be calculated yet.
    virtual std::optional<double> Auslegungs_COP(plant::Anlage& a) = 0;

    // The suppress word: while it is not 0 the economiser and the parallel compression do not follow the clicks on
    // their boxes, and the evaporator fan power does not follow its class.
    std::int16_t Anpass_Sperre = 0;
    // The energy data of the plant's calculations: read from and written to "energk.dat" by the rules, read and
    // changed by each calculation.
    simulation::Energiedaten Energie;
};

}  // namespace rules
