#pragma once
// State of humid air: water content and enthalpy from relative humidity, temperature and
// total pressure. Dry air is an ideal gas; the vapour is ideal below 611 Pa partial pressure
// and real steam from there on. The coefficients come from the shipped file "hxdata.dat".
#include "steam_properties.h"

#include <optional>

namespace simulation {

struct ModulHX {
    Koeffizienten HX_Koeff;
    std::optional<double> HX_p_alt;  // total pressure of the previous call, bar
    double HX_x = 0;                 // water content, g per kg of dry air
    double HX_h = 0;                 // enthalpy, kJ per kg of dry air
    double beta = 0;                 // reduced pressure of the latest steam-property call
};

ModulHX& modulHX();

enum class HxErgebnis {
    Ok,
    KoeffizientenFehlen,  // "hxdata.dat" missing or short: nothing computed, results unchanged
    KoeffizientenFehlerhaft,  // "hxdata.dat" faulty (an item that is no number, a term count that does not fit):
                              // nothing computed, results unchanged
    AusserhalbBereich,    // pressure outside 0..8.5 bar or temperature outside -50..800 degC: results unchanged
};

// The coefficient file; the calculation names it when it stops for a missing or faulty file.
inline constexpr const char* HX_Datei = "hxdata.dat";

// Relative humidity phi as a fraction, temperature t in degC, total pressure p in bar (0: 1.01 bar).
// Leaves the results in HX_x and HX_h.
HxErgebnis HX_Zustand(double phi, double t, double p);

}  // namespace simulation
