#include "plant_numbers.h"

#include <string>

#include "plant/plant_lists.h"
#include "platform/runtime/text_functions.h"

namespace simulation {

Anlagenzahlen Zahlen_der_Anlage(const CheckedPlant& a) {
    Anlagenzahlen z;
    z.Kaeltemittel_Faktor = a.Fluid->Fakten.Verdichter_Faktor;
    if (a.RGart == plant::Regelung::RGart1) {
        // The text shown differs from the entry's by blanks around it, if at all.
        const std::string& gezeigt = a.RGart.text;
        z.Dauerbetrieb = gezeigt.empty();
        z.Dauerbetrieb_eingerueckt = gezeigt.empty() || rt::RTrim(gezeigt) == gezeigt;
    }
    return z;
}

}  // namespace simulation
