#pragma once
// The messages of the project files and of the project dialog.
#include <string>
#include <vector>

namespace project {

// A file refused as a project of this program.
void Fremde_Datei_melden(const std::string& pfad);

// The texts of a record found in no list of the program, each as its field's name and the text, in one message.
void Unbekannte_Listentexte_melden(const std::vector<std::string>& felder);

// The project dialog: whether the existing file `pfad` is to be replaced (true for Yes; No is the default answer);
// a name that is no plain file name of the shown folder (empty, or with a folder in it); a file to open that does
// not exist; a new folder's name that is no plain name, and a folder that could not be made.
bool Ersetzen_fragen(const std::string& pfad);
void Kein_Dateiname_melden(const std::string& name);
void Nicht_gefunden_melden(const std::string& pfad);
void Kein_Ordnername_melden(const std::string& name);
void Ordner_nicht_angelegt_melden(const std::string& pfad);

}  // namespace project
