/*
 * Builds the note, in the program's language, that the method's factors rate some hours above the
 * ideal (Carnot) cycle, with their count and share of the year's cold.
 */
#include "ideal_cycle_note.h"

#include "platform/runtime/str.h"
#include "shell/fixed_texts.h"

namespace simulation {

std::string Carnot_Hinweis(int stunden, double anteil) {
    // A count of zero or below gives an empty string, meaning no note.
    if (stunden <= 0) return "";
    const std::string n = std::to_string(stunden);
    const std::string prozent = rt::CStr(anteil) + " %";
    // The singular noun is used only for exactly one hour: 1 gives "Stunde"/"hour", 2 gives
    // "Stunden"/"hours".
    return shell::Deutsch_oder_Englisch(
        "In " + n + (stunden == 1 ? " Stunde (" : " Stunden (") + prozent +
            " der Jahreskälte) bewerten die Faktoren des Verfahrens die Anlage über dem idealen Kreisprozess "
            "(Carnot) ihrer Temperaturen. Die Werte sind die des Verfahrens.",
        "In " + n + (stunden == 1 ? " hour (" : " hours (") + prozent +
            " of the year's cold) the method's factors rate the plant above the ideal (Carnot) cycle of its "
            "temperatures. The figures are the method's.");
}

}  // namespace simulation
