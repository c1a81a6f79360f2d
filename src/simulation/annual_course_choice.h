#pragma once
// What an annual course is made for: the application range, whose load profile it takes, and the reference
// location, whose climate it takes.
#include <string>

namespace simulation {

struct Jahresgang_Wahl {
    std::string Anwendung;  // the application range, as the list's text in the user's language
    std::string Ort;        // the reference location: its city
    std::string Land;       // and its country
    bool operator==(const Jahresgang_Wahl&) const = default;
};

}  // namespace simulation
