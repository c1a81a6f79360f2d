#pragma once
// What a calculation derives once from the plant it takes, beside its numbers: its hours then compare and multiply,
// they look nothing up.
#include "checked_plant.h"

namespace simulation {

struct Anlagenzahlen {
    // The factor on the compressor power of the plant's fluid (the natural refrigerants need less).
    double Kaeltemittel_Faktor = 1;
    // A compressor control of continuous operation, which the list does not offer: its text exactly so, and its
    // text so after blanks before it.
    bool Dauerbetrieb = false;
    bool Dauerbetrieb_eingerueckt = false;
};

Anlagenzahlen Zahlen_der_Anlage(const CheckedPlant& a);

}  // namespace simulation
