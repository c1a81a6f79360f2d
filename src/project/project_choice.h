#pragma once
// What the project dialog offers and proposes: the name a project is saved under first, the wording of its
// captions in the word order of the language, and the head line by which it lists only this program's projects.
#include <string>

#include "project/project_header.h"

namespace project {

// The file name that saving under a name proposes: the known file name, with ".prj" in place of another
// extension (the name is cut at its first point); with no file name yet (or only ".prj") the project name,
// cleaned of its first point, comma, colon, hyphen, ampersand, equals sign, exclamation mark and blank.
std::string Vorschlag_Dateiname(const std::string& Proj_Datei, const std::string& Proj_Name);

// The file name under which a name typed for saving is saved: as typed where it ends in ".prj" in any case, else
// with ".prj" after it, whatever points it holds ("neu", "Halle 2.1", "Angebot Nr.12b", "neu." become "neu.prj",
// "Halle 2.1.prj", "Angebot Nr.12b.prj", "neu.prj"), so that every project saved is one the open and delete lists
// show.
std::string Speichername(const std::string& getippt);

// "open a project" and "delete a project" in the word order of the language code: verb first for English and
// Dutch, verb, " un " and noun for French, Spanish, Italian and Portuguese, noun first for every other language.
std::string Projekt_Phrase(const std::string& Sprache, const std::string& verb, const std::string& Projekt_Cap);

// Reads the head line of a file; false when the file cannot be opened or ends before its four items.
bool Kopf_der_Datei(const std::string& pfad, Proj_Kopf& kopf);

}  // namespace project
