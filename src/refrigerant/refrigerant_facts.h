#pragma once
// What the registry knows of a refrigerant beyond its table, and the fluid carries: whether this program calculates
// it, its factors, its compressor model's pressure ratio, how its table file is written and how the chart shows it.

namespace refrigerant {

// How a table file is written where it is not in K and kg/m3 with h' as it stands.
struct Tabellenform {
    bool Volumen_l_kg = false;      // the two density columns hold specific volumes, l/kg
    int h_Fluessig_umgekehrt = 0;   // its first rows hold h' with the wrong sign: how many
    bool Grad_Celsius = false;      // its temperatures are in °C
};

// How the pressure-enthalpy chart shows the refrigerant's table.
struct Diagrammform {
    bool alle_Zeilen = false;       // every row of the table is drawn; otherwise its first two rows are left out
    double h_Schritt = 50;          // enthalpy step of the axis numbers, kJ/kg
    double h_Erster = 0;            // first enthalpy number
    bool h_Erster_aus_min = false;  // the first enthalpy number is the lowest enthalpy's hundred instead
    int letzte_Isobare = 9;         // last drawn entry of the bar grid
    double p_Faktor = 1;            // factor on the table's top pressure: the top of the chart
    // The isotherms go on into the superheated vapour; not in a chart that reaches above the critical point (CO2).
    bool Isothermen_ueberhitzt = true;
};

// What the registry knows of a refrigerant beyond its table; a name it does not know has these defaults.
struct Stofffakten {
    // The natural refrigerants, which this program calculates.
    bool erlaubt = false;
    // The factor on the compressor power of the cycle model (the natural refrigerants need less), and the one on
    // the evaporator temperature difference.
    double Verdichter_Faktor = 1;
    double Verdampfer_Faktor = 1;
    double Druckverh_opt = 4.35;  // the pressure ratio at which the compressor model's efficiency peaks
    Tabellenform Tabelle{};
    Diagrammform Diagramm{};
};

}  // namespace refrigerant
