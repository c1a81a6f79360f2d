/*
 * Tables the evaporator rules read. Each temperature range maps to its starting t0 and dt, and
 * each application profile to the ranges Tempbereich lists and the one shown first. Each vdsize
 * class maps to a temperature difference. A choice none of the checks names falls to the last
 * return.
 */
#include "temperature_ranges.h"

#include "plant/plant_lists.h"

namespace rules {

using plant::Anwendung;
using plant::Temperaturbereich;

RangeDefaults DefaultsOfRange(const plant::Wahl& range) {
    if (range == Temperaturbereich::Tempb_p10) return {10, 12};
    if (range == Temperaturbereich::Tempb_p4) return {4, 8};
    if (range == Temperaturbereich::Tempb_m28) return {-28, 10};
    if (range == Temperaturbereich::Tempb_m40) return {-40, 10};
    return {-6, 8};
}

OfferedRanges RangesOffered(const plant::Wahl& application) {
    const auto platz = [](Temperaturbereich t) { return static_cast<int>(t); };
    const int p10 = platz(Temperaturbereich::Tempb_p10), p4 = platz(Temperaturbereich::Tempb_p4),
              m6 = platz(Temperaturbereich::Tempb_m6), m28 = platz(Temperaturbereich::Tempb_m28),
              m40 = platz(Temperaturbereich::Tempb_m40);
    const std::vector<int> alle = {p10, p4, m6, m28, m40};
    // Profiles 1 to 3 never put a range shown before back, so the range shown first always
    // replaces it.
    if (application == Anwendung::Profil1 || application == Anwendung::Profil2) return {{p10}, p10, false};
    if (application == Anwendung::Profil3) return {{p10, p4}, p10, false};
    if (application == Anwendung::Profil4) return {alle, m6, true};
    if (application == Anwendung::Profil5) return {{p4, m6, m28}, m6, true};
    if (application == Anwendung::Profil6 || application == Anwendung::Profil7) return {alle, p10, true};
    return {alle, m6, true};
}

// The kelvin returned here is scaled by the refrigerant's factor in Verda_Anpass before it reaches
// DT_v_combo.
double EvaporatorSizeDifference(const plant::Wahl& size) {
    if (size == plant::Groesse::Stufe3_1) return 11;
    if (size == plant::Groesse::Stufe3_3) return 5;
    return 8;
}

}  // namespace rules
