#pragma once
// How the compressor control type changes the plant's temperatures: the temperature difference of an exchanger
// at part load, and the winter lowering of the condensing temperature.
#include <cstdint>
#include <optional>

#include "checked_plant.h"
#include "plant_numbers.h"
#include "platform/runtime/empty.h"

namespace simulation {

// The temperature difference (K) of the evaporator (art 1) or the condenser (any other art) at the load `last` (%),
// from the design difference dt, by the control type (RGart). The evaporator of a plant with floating evaporating
// temperature (Gleitopt) follows the load and is held at 2.5 K at least, at 4.5 K when t0 (°C) lies below -15.
// No value when the load gives no difference (no load for the condenser in continuous operation, a negative load).
std::optional<double> Teillast_dt(const CheckedPlant& a, const Anlagenzahlen& z, double last, double dt,
                                  std::int16_t art, rt::Var t0);

struct Winterabsenkung {
    double dtc_Winter = 0;               // the lowering, K (0 when tc does not lie above the winter temperature)
    std::optional<double> tcWinter_min;  // the winter box's temperature, °C, when it holds one
};

// The winter lowering of the condensing temperature tc (°C) that the winter control reaches, by the application
// range the calculation takes (AnwendBereich) and the control type. Without winter control the winter temperature
// is the condenser temperature difference + 10 °C.
Winterabsenkung Winter_Korr(const CheckedPlant& a, const plant::Wahl& AnwendBereich, const Anlagenzahlen& z,
                            double tc);

}  // namespace simulation
