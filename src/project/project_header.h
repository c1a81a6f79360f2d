#pragma once
// The head line of a project file: four quoted texts in front of the plant record.
#include <string>

namespace project {

struct Proj_Kopf {
    std::string Proj_Name;    // the project's name
    std::string Proj_Beschr;  // its description
    std::string Leer;         // always written empty, read and dropped
    std::string Typ;          // the type word: the run mode when the file was saved
};

// The type word of this program's projects.
inline constexpr const char* Projekt_Typ = "SIM_PRO";

// Writes the four texts as one line. False when the line could not be written.
bool Kopf_schreiben(int nr, const Proj_Kopf& kopf);

// Reads four items into the head; false, with the head as far as it was read, when the file ends before.
bool Kopf_lesen(int nr, Proj_Kopf& kopf);

}  // namespace project
