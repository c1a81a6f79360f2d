#pragma once
// The saturation table as the chart reads it: which file, which rows, and the chart constants that
// depend on the file.
#include <string>
#include <vector>

namespace diagram {

// One used row, corrected.
struct Dia_Zeile {
    double t_K = 0;  // saturation temperature
    double p2 = 0;   // vapour-side pressure (the dome's vapour line), bar a
    double p3 = 0;   // liquid-side pressure (the dome's liquid line), bar a; a 0 in the file reads as p2
    double h1 = 0;   // liquid enthalpy h'
    double h2 = 0;   // vapour enthalpy h''
    double rho6 = 0, rho7 = 0;
};

// The table file of a refrigerant name: the name in capitals & ".DAT", or the alias file of a name
// (compared exactly, case and blanks count).
std::string Dia_Tabelle(const std::string& KaelteM_Name);

// Constants of the chart by table file.
struct Dia_Tabellen_Konstanten {
    double hDia_Schritt = 50;    // enthalpy step of the axis numbers
    double h_Erster = 0;         // first enthalpy number (PROPYLEN: from hDia_min, see h_Start)
    bool h_Erster_aus_min = false;
    int letzte_Isobare = 9;      // last drawn entry of the bar grid
    double p_Faktor = 1;         // factor on the top pressure
};
Dia_Tabellen_Konstanten Dia_Konstanten(const std::string& Dia_Tabelle);

// The used rows of the refrigerant's table, in file order, corrected. Refrigerants outside the
// all-rows list drop the first two rows of the file; a file with fewer than three rows then hands on
// the last row that could be read. Empty when the file is missing or its name is not a bare name.
std::vector<Dia_Zeile> Dia_Zeilen_lesen(const std::string& KaelteM_Name);

}  // namespace diagram
