#pragma once
// Whether a city's climate record can be calculated with: each value the calculation takes from it must
// lie in its physical range. A calculation checks its reference city before it starts and stops with the
// message when a value does not.
#include <optional>
#include <string>

#include "climate/climate_state.h"

namespace climate {

// A value outside its range: which item, its text as it stands in the file, and the range.
struct Klima_Bereichsfehler {
    KlimaItem item;
    std::string text;
    double minimum;
    double maximum;
    const char* einheit;
};

// The first value of the city's record, among those the calculation uses, that lies outside its physical
// range: temperatures -90 to 60 °C, the daily range 0 to 40 K, the summer humidity 0 to 100 %. A number
// beyond the range of a double is outside too; a blank item reads as 0, as the lookup reads it. Nothing
// when every value lies in its range, and when the city is not found (the lookup then gives no values).
// The city is searched in the city climate file of the country `land`.
std::optional<Klima_Bereichsfehler> Klima_Bereich_pruefen(const std::string& land, const std::string& cityName);

// The message that stops the calculation: the city, the country's file, the value and its range.
std::string Klima_Bereich_Meldung(const std::string& land, const std::string& cityName,
                                  const Klima_Bereichsfehler& fehler);

}  // namespace climate
