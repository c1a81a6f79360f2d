#pragma once
// The city climate file of a country: "AC_CITY.DAT" for Germany (and for no country at all), otherwise
// the first eight characters of the country name followed by ".DAT".
//
// The eight characters that make the file name may be only letters, digits, blanks, "_" and "-". A name
// whose first eight characters hold anything else selects no file (an empty file name, which no open
// finds), so that no typed or stored name reaches outside the data folder. A blank name is not checked.
#include <string>

namespace climate {

// The country list, whose names select the city climate files.
inline constexpr const char* Laender_Datei = "COUNTRY.DAT";

// The file of a country name as it stands (a lookup that relies on the name having been padded).
std::string Klima_Datei(const std::string& countryName);

// As Klima_Datei, after padding a name of one to seven characters with "_" to eight characters in place.
std::string Klima_Dateiname(std::string& Country_Name);

}  // namespace climate
