#pragma once
// What the calculation found for the plant, as the engine returns it and the windows read it: the annual figures
// of the year, the annual CO2 of its energy, the result grid and the verdict of the MEPS test on the seasonal ratio.
// The year simulation and the MEPS test fill it; the results panel, the protocol and the year-run tool read it, so
// that a figure is formed once and read as a number, never back from a caption.
#include <array>
#include <optional>
#include <string>

namespace plant {

// The annual figures of a year simulation: the electric energy per consumer, the water and the recovered heat with
// what it saves, the efficiency range of the hours and the seasonal ratio. A run without hours has none (all 0).
struct Jahreswerte {
    double kWh_Verd = 0;   // compressors, kWh/a
    double kWh_Abtau = 0;  // defrosting
    double kWh_Verfl = 0;  // condenser fans
    double kWh_VerDa = 0;  // evaporator fans
    double kWh_Pumpe = 0;  // pumps

    double kWh_FreeC = 0;        // electric energy saved by free cooling, kWh/a
    double Wasser_kg = 0;        // water of a wetted condenser, kg/a
    double WRG_WW_kWh = 0;       // heat recovered for hot water, kWh/a
    double WRG_WW_Anteil = 0;    // share of the hot-water demand it covers, %, one decimal
    double WRG_Heiz_kWh = 0;     // heat recovered for heating, kWh/a
    double WRG_Heiz_Anteil = 0;  // share of the heating demand it covers, %, one decimal
    // What the recovered heat saves a year: the money of the fuel it replaces, cut to the cent, and the CO2 of that
    // fuel, t, cut to the kg.
    double WRG_Ersparnis = 0;
    double WRG_CO2 = 0;

    double COP_min = 0;  // lowest and highest hourly efficiency, 0.01
    double COP_max = 0;
    double Saison_Wert = 0;  // the seasonal ratio

    // The hours with load whose efficiency the method's factors rate at or above the ideal (Carnot) efficiency of
    // their temperatures, and their share of the year's cold, %, one decimal. Their figures are the method's.
    int Stunden_ueber_Carnot = 0;
    double Kaelte_ueber_Carnot = 0;

    // The hours with load the head-pressure control held at the lowest condensing pressure the plant runs at, above
    // what their air or water gave: those that condense (subcritical), with the highest condensing temperature they
    // were held at, °C, one decimal; and those whose gas-cooler pressure the high-pressure valve raised (transcritical
    // CO2, where nothing condenses), with the highest gas-cooler pressure, bar, and the highest gas-cooler outlet
    // temperature, °C, they ran at, one decimal each.
    int Stunden_gehalten = 0;
    double tc_gehalten = 0;
    int Stunden_gehalten_Gaskuehler = 0;
    double pGK_gehalten = 0;
    double tGK_gehalten = 0;
};

// The electric energy of all consumers, kWh/a, the compressors' taken times the factor on their power.
inline double Jahresenergie(const Jahreswerte& j, double Verd_Faktor) {
    return Verd_Faktor * j.kWh_Verd + j.kWh_Abtau + j.kWh_Verfl + j.kWh_VerDa + j.kWh_Pumpe;
}

// The result grid ERG_Spread: 14 rows, 4 columns; row 0 the heads, column 0 the running numbers; rows 8 and 12
// are separators. A cell holds its text as the grid shows it and the number that text shows (0 for a cell that
// shows none: a head, a unit, an empty cell).
inline constexpr int kGitterZeilen = 14;
inline constexpr int kGitterSpalten = 4;
struct GridCell {
    std::string text;
    double zahl = 0;
    bool operator==(const GridCell&) const = default;
};
using ResultGrid = std::array<std::array<GridCell, kGitterSpalten>, kGitterZeilen>;

// The verdict of the MEPS test and its scale under the grid: the tick values and the two values the scale marks,
// which the form places as the protocol's chart does.
struct MepsDisplay {
    bool gezeigt = false;      // false: no verdict (no complete run for the inputs shown); the controls stay empty
    bool erfuellt = false;     // the achieved value reaches the minimum
    std::string MEPS_OK_Label;  // "SEPR > MEPS", "SEPR < MEPS"
    std::string Label2;        // the verdict in words, two lines when it fails
    std::array<std::string, 4> Ticks;  // the scale's tick values, from high at the left to low at the right
    double MEPS_Wert = 0;      // the minimum, marked on the scale
    double Eff_Wert = 0;       // the achieved value, rounded to 0.01, marked on the scale
    std::string act_meps;      // the achieved value
};

struct PlantResults {
    std::string Eff_Kennzahl;  // the method of the plant type: "SEPR", "SEER" or "ESEER"
    Jahreswerte Jahr;          // the annual figures of the last run with hours; none after a run without
    // LeistZ shows the seasonal ratio of a run whose every hour was computed. The form clears it when anything
    // else writes LeistZ (a design-point calculation); the MEPS test then shows no verdict.
    bool Saisonwert_gueltig = false;
    // The annual CO2 of the year's electric energy, t/a, cut to the kg (co2consum); none without a year (the
    // design-point method) or where that energy could not be formed.
    std::optional<double> CO2_Jahr;
    ResultGrid ERG_Spread{};
    MepsDisplay Meps;

    // The seasonal ratio the results show (LeistZ), rounded half up to 0.01; none without a valid one.
    std::optional<double> Saisonwert() const;
};

}  // namespace plant
