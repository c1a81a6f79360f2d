#pragma once
// The condensing temperature of one simulated hour (for transcritical CO2 the gas-cooler outlet temperature), by
// condenser type: from the outdoor air, the room of an indoor condenser, the wetted air of an adiabatic condenser
// or cooling tower, or the cooling water.
#include <optional>

#include "condenser_kind.h"

namespace simulation {

struct CondenserAir {
    double t_h = 0;         // outdoor temperature of the hour, °C
    double phi = 0;         // its relative humidity, %
    double dtc = 0;         // condenser temperature difference at the hour's load, K
    double tc_Winter = 0;   // winter condensing temperature, °C
    std::optional<double> tambient;    // room of an indoor condenser, °C
    std::optional<double> t_K_wasser;  // cooling water or upper stage of a water-cooled or cascade condenser, °C
    // The critical temperature of a plant that runs transcritical (CO2), °C: its gas cooler runs closer below it.
    std::optional<double> t_kritisch;
};

struct CondenserHour {
    double tc = 0;   // condensing temperature, °C
    double t = 0;    // air temperature at the condenser, °C
    double dtc = 0;  // the hour's condenser difference (3 K more for the second family and the cooling tower)
    double wz = 0;   // positive when the wetted condenser evaporates water in this hour
    double f_ad = 0; // water factor of a wetted condenser: 1.87 adiabatic, 1 cooling tower
    bool ohne_Luefter = false;  // water-cooled or cascade: no condenser fans from this hour on
};

enum class HumidAir { Ok, Fehlgeschlagen, Koeffizienten_fehlen, Koeffizienten_fehlerhaft };

// The hour's condensing temperature. The air-cooled and wetted condensers condense at the temperature of the
// air they see plus their difference, never below the winter temperature; the water-cooled condenser at the
// cooling water plus half its difference, the cascade at the cooling water (plus the difference when indirect).
// A wetted condenser above 20 °C sees the air after wetting, from the humid-air state; when that cannot be
// computed the result says so.
HumidAir Verfluessigung(Verfluessigerart art, const CondenserAir& luft, CondenserHour& stunde);

}  // namespace simulation
