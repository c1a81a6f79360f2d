#pragma once
// The shipped reference data a calculation reads (the refrigerant's saturation table, the transcritical CO2
// table, the humid-air coefficients, the design values, the reference climate) and the lists its choices are matched
// to are used only as shipped: a calculation with such a file that is missing,
// cannot be read or differs from the one shipped is refused, and the message names the file, the folder it lies
// in and what restores it, in the user's language.
#include <optional>
#include <string>
#include <vector>

#include "plant/plant_record.h"

namespace simulation {

// The reference files the calculation of the plant reads: its refrigerant's table, for CO2 the transcritical
// table, for a condenser that wets its air (cooling tower, adiabatic) the humid-air coefficients; for every plant
// the design values "SubAct.dat", the country list and the reference climate's city file.
std::vector<std::string> Referenzdateien_der_Anlage(const plant::Anlage& a);

// The message that refuses the calculation of the plant for those of its reference files in the data folder (the
// current folder) that are missing or whose content is not the shipped one, and for the lists its choices were matched
// to, when the program read them (shell::Nicht_wie_geliefert_gelesen); none when every one is as shipped. Design values that are missing are rebuilt first from the design
// standards, as their readers do; rebuilt from damaged standards, the message names the standards file.
std::optional<std::string> Referenzdaten_Meldung(const plant::Anlage& a);

// The message naming the lists that the plant's choices and a project's texts are matched to which the program read
// although they were not as shipped (shell::Nicht_wie_geliefert_gelesen), each with its folder and what restores it;
// none when every list read was as shipped. The calculation refuses on it, and so do opening and saving a project,
// the working state and the year-run tool.
std::optional<std::string> Listen_Meldung();

// True when every reference file of the plant is as shipped; otherwise shows the message and gives false.
// True for a reference file of the data folder that is there but not as shipped: its rows judge no box (a
// project keeps the items it holds; the command's check names the file instead).
bool Beschaedigt(const std::string& datei);
bool Referenzdaten_annehmen(const plant::Anlage& a);

// What is wrong with a file the calculation reads.
enum class Dateifehler {
    Fehlt,       // the data folder has no file of that name
    Fehlerhaft,  // it is there, but its items cannot be read as what they are (a table of numbers)
    Abweichend,  // its content is not the one shipped
};

// Whether a file of the data folder that cannot be used is missing or there but faulty (a short file among
// them).
Dateifehler Fehlt_oder_fehlerhaft(const std::string& datei);

// The message of a file the calculation cannot calculate with: the file (for a saturation table with the
// refrigerant `kaeltemittel`), the data folder, what is wrong and what restores it.
std::string Datei_Meldung(const std::string& datei, const std::string& kaeltemittel, Dateifehler fehler);

// The message of a year whose reference location `ort` the climate file `datei` of the data folder does not hold:
// the file, the folder and what restores it (for a file Wendrasol does not ship, the country whose file it ships).
std::string Bezugsort_fehlt_Meldung(const std::string& ort, const std::string& datei);

// Shows the message that a calculation stops because the table `tabelle` of the refrigerant `name` is missing or
// cannot be read as a table; without a refrigerant, that none is chosen. Unless the calculation has already said
// why it stopped (gemeldet), which it then has.
void Stofftabelle_fehlt_melden(const std::string& name, const std::string& tabelle, bool& gemeldet);

}  // namespace simulation
