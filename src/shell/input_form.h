#pragma once
// What the windows opened from the plant input form call back on that form. The input form implements it and
// hands itself to the opening routines of the diagram and the design-defaults dialog; everything else a window
// reads of the form comes in its opening routine's record, and what a dialog hands back is its answer.
#include <string>

#include "refrigerant/cycle_state.h"

namespace shell {

class Eingabeform {
public:
    virtual ~Eingabeform() = default;

    // The form's mouse pointer (ui::vbDefault, ui::vbHourglass).
    virtual void Mauszeiger(int zeiger) = 0;
    // The design-point calculation of the plant on the form (Kreis_Rech with mode 6, load factor 1 and load
    // 100): computes the design point's state points, pressures and powers into the caller's cycle.
    virtual void Kreis_Rech(refrigerant::Kreislauf& kreis) = 0;
    // Writes the energy data file "energk.dat" from the form's fields.
    virtual void energk_schreib() = 0;
    // Puts the refrigerant name back into the form's refrigerant list after the refrigerant was refused.
    virtual void KaelteM_zeigen(const std::string& name) = 0;
};

}  // namespace shell
