#pragma once
// The numbers of the plant that a calculation reads at every point, taken from their boxes once when the
// calculation starts: its hours then compare and multiply, they read no text.
#include <optional>

#include "plant/plant_record.h"

namespace simulation {

struct Anlagenzahlen {
    double Q0 = 0;  // refrigerating capacity, kW
    double t0 = 0;  // evaporating temperature, °C
    double Tc = 0;  // condensing (gas-cooler outlet) temperature, °C
    // The temperature of the winter control, °C; nothing for the entry without winter control.
    std::optional<double> Winter_Grad;
    // The factor on the compressor power of the refrigerant the list shows (the natural ones need less).
    double Kaeltemittel_Faktor = 1;
    // A compressor control typed as continuous operation, which the list does not offer: the text exactly so,
    // and the text so after blanks before it.
    bool Dauerbetrieb = false;
    bool Dauerbetrieb_eingerueckt = false;
};

Anlagenzahlen Zahlen_der_Anlage(const plant::Anlage& a);

}  // namespace simulation
