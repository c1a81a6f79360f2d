#pragma once
// Deleting a file, with one warning per run about a file that stays.
#include <string>

namespace files {

// Deletes a file: a name with "\" or "/" as given, a bare name in the data folder. A failing delete is
// ignored; a write-protected file is not deleted. Then, unless the warning was shown before in this run,
// the name is opened for input (a bare name now in the current folder): when it opens and is not empty,
// one critical message box says that the file could not be deleted (texts from fileHelpers.deleteWarning).
void Datei_loesch(const std::string& name);

// Deletes a file as Datei_loesch does, without a warning: true when no file of that name is left.
bool Datei_entfernen(const std::string& name);

// The critical message box about a file that could not be deleted from `folder`, shown every time it is called.
void Loeschwarnung_zeigen(const std::string& name, const std::string& folder);

}  // namespace files
