#pragma once
// What the registry knows of a refrigerant beyond its table, and the fluid carries: whether this program calculates
// it, its factors, its compressor model's pressure ratio, how its table file is written and how the chart shows it,
// its application range, its vapour heat capacities, and whether it runs transcritical with a gas cooler.
#include <cstdint>
#include <optional>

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

// The lowest and the highest temperature at which the refrigerant is to be used, °C.
struct Anwendungsbereich {
    std::int16_t tMin;
    std::int16_t tMax;
};

// The form of the vapour heat capacity at a temperature T in K: a cubic polynomial (K3), the Rankine forms (RK, RK1:
// the third term with the square or the first power of 1.8 T), or the straight lines of a set's rule (LIN).
enum class Waermeform { K3, RK, RK1, LIN };

// What a set changes on its form's values: the straight lines of R14, R123 and R124, the discharge value of R23 above
// 280 K, the suction-side factors that follow the suction-gas temperature (R502, R403B), the factors of CO2.
enum class Stoffwertregel { keine, R14, R23, Saug_tSaug, CO2, R123, R124 };

struct Polynom {
    double a0, a1, a2, a3;
};

// The coefficients of the refrigerant's vapour heat capacities and of its compression exponent.
struct Stoffwert_Satz {
    double M;            // molar mass, g/mol
    Waermeform form;
    Polynom p;           // the polynomial of the form K3
    double k2, kU, kS;   // factors on the form's value at the discharge, the evaporator outlet and the suction gas
    double F;            // factor on the compression exponent
    Stoffwertregel regel = Stoffwertregel::keine;
    // The CO2 rule's own reading of the critical point: its gas-cooler factors from T_kritisch_K on, its pressure
    // factor relative to p_kritisch (bar). Close to the critical point the fluid's, not the same.
    double T_kritisch_K = 0;
    double p_kritisch = 0;
};

// Above its critical point the refrigerant does not condense: a plant runs it transcritical, its high-pressure side
// a gas cooler at a pressure of its own (CO2). Its critical point as the calculation takes it.
struct Gaskuehlung {
    double t_kritisch;  // °C: the lowest gas-cooler outlet temperature
    double p_kritisch;  // bar: a gas cooler works above it

    double T_kritisch_K() const { return t_kritisch + 273.15; }
    // A condensing temperature above this one (°C), within 1 K below the critical one, already runs as at it.
    double transkritisch_ab() const { return t_kritisch - 1; }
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
    std::optional<Anwendungsbereich> Bereich{};
    std::optional<Stoffwert_Satz> Waermekapazitaet{};
    std::optional<Gaskuehlung> Gaskuehler{};  // runs transcritical with a gas cooler
};

}  // namespace refrigerant
