#pragma once
// The project dialog's questions and messages about the names the user gives it.
#include <string>

namespace project {

// Asks whether the existing file `pfad` is to be replaced; true for Yes. No is the default answer.
bool Ersetzen_fragen(const std::string& pfad);

// A name that is no plain file name of the shown folder (empty, or with a folder in it).
void Kein_Dateiname_melden(const std::string& name);

// A file to open that does not exist.
void Nicht_gefunden_melden(const std::string& pfad);

// A new folder's name that is no plain name, and a folder that could not be made.
void Kein_Ordnername_melden(const std::string& name);
void Ordner_nicht_angelegt_melden(const std::string& pfad);

}  // namespace project
