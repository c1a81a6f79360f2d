/*
 * Trims the name, then scans the registry rows in order; the first row whose kept or rewritten
 * spellings hold it gives the spelling and range.
 */
#include "name_range.h"

#include "refrigerant_name.h"
#include "registry.h"
#include "platform/runtime/text_functions.h"

namespace refrigerant {

KM_Anwendungsbereich KM_Bereich(const std::string& name) {
    const std::string key = rt::Trim(name);
    for (const Registereintrag& e : Registereintraege()) {
        const Schreibweisen& s = e.schreibweisen;
        const Anwendungsbereich& b = e.fakten.Bereich.value();  // every row has its range
        // A kept spelling returns the name as given, untrimmed, not the trimmed key.
        if (KM_in_Liste(s.bleiben, key)) return {name, b.tMin, b.tMax};
        if (KM_in_Liste(s.umschreiben, key)) return {s.als, b.tMin, b.tMax};
    }
    return {name, std::nullopt, 65};
}

}  // namespace refrigerant
