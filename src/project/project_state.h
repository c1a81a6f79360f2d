#pragma once
// Program-wide values of the project files: the current project's file and head, and the folder the project
// dialog returns to.
#include <string>

namespace project {

struct Projekt_Zustand {
    // The current project's file name without folder; empty until the project dialog names one.
    std::string Proj_Datei;
    // The project's name and description of the head line: taken from the form before every save, from the head
    // line when a project is opened.
    std::string Proj_Name;
    std::string Proj_Beschr;
    // The current folder when the project dialog became active; a save returns there.
    std::string Rueck_Folder;
    // The last record read held items that were not taken, and a message named them.
    bool Satz_abgewiesen = false;
};

extern Projekt_Zustand projekt;

// The autosave: the plant record alone, in the current folder.
inline constexpr const char* Autosave_Datei = "Temp_Sim.dat";

}  // namespace project
