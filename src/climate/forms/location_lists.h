#pragma once
// The lists of the annual-course dialog's country and city boxes, read with loops of their own from
// "COUNTRY.DAT" and from the city climate file. Both stop at the end of the file.
#include <string>
#include <vector>

namespace climate {

// The city names of the city climate file of klima.Country_Name, in file order, blank names left out
// (50 records at most). A name of one to seven characters is first padded with "_" to eight; an empty
// one becomes "GERMANY_", the key of "AC_CITY.DAT".
std::vector<std::string> Orte_Namen();

// The country names of "COUNTRY.DAT" up to the first blank one, 138 at most.
std::vector<std::string> Laender_Namen();

}  // namespace climate
