#pragma once
// The messages of the project files and of the files the input form writes on the way out.
#include <string>
#include <vector>

namespace project {

// A project that could not be saved: the language's message and the file.
void Nicht_gespeichert_melden(const std::string& pfad);

// A file refused as a project of this program.
void Fremde_Datei_melden(const std::string& pfad);

// The files of the current folder that could not be written on the way out, in one message.
void Schreibfehler_melden(const std::vector<std::string>& dateien);

}  // namespace project
