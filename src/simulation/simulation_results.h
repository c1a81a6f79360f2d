#pragma once
// What the calculation start, the year simulation, the MEPS test and the back-calculation leave for the input
// form to show. The form keeps one instance for as long as it is open (fresh at its load), passes it to every
// call and shows it afterwards: the results panel with its grid, verdict and scale, and the texts of its fields
// that a call changed. The annual figures themselves (energies per consumer, seasonal ratio, efficiency range,
// MEPS value) are in `sim`, where the protocol and the results viewer read them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "point_results.h"

namespace simulation {

// Colours as the form stores them, &H00BBGGRR.
inline constexpr long kWeiss = 0xFFFFFF;
inline constexpr long kRot = 0x0000FF;
inline constexpr long kGruen = 0x00FF00;

// The texts a call gave to fields of the input form. A field that is not set keeps its text. Every call begins
// with none set.
struct FieldTexts {
    PointResults Punkt;                          // LeistZ, Kaelte_P, BetrKo, kWstunden, co2consum, tSLeit, WinterRGart
    std::optional<std::string> WRGspar;          // money saved by heat recovery per year
    std::optional<std::string> WRgCO2;           // CO2 saved by heat recovery, t per year
    std::optional<std::string> Q0;               // the capacity the back-calculation found (or gave back)
    std::optional<std::string> Tc;               // the design condensing temperature as typed, back after a run
    std::optional<std::string> AnwendBereich;    // the application range confirmed in the annual-course dialog
    std::optional<std::string> Tempbereich;      // the temperature range the run derived
    std::optional<std::string> Label30;          // the location label: " Eschborn/GERMANY_ "
    std::optional<std::int16_t> Indirekt_Anlage;  // 1 once a run found an indirect plant type
    bool VScroll1_oben = false;                  // the input page scrolls to the top
};

// The result grid ERG_Spread: 14 rows, 4 columns; row 0 the heads, column 0 the running numbers.
inline constexpr int kGitterZeilen = 14;
inline constexpr int kGitterSpalten = 4;
inline constexpr std::array<double, kGitterSpalten> kGitterSpaltenBreite = {350, 2800, 1800, 1400};  // twips
// Row heights in twips; row 0 keeps the grid's own height. Rows 8 and 12 are thin separators.
inline constexpr std::array<double, kGitterZeilen> kGitterZeilenHoehe = {0,   300, 300, 300, 300, 300, 300,
                                                                         300, 50,  300, 300, 300, 50,  300};
// The grid's font value; its cells of columns 2 and 3 in rows 1 to 13 are right-aligned and vertically centred.
inline constexpr double kGitterSchrift = 10;
using GridTexts = std::array<std::array<std::string, kGitterSpalten>, kGitterZeilen>;

// The verdict of the MEPS test and its scale under the grid: the tick values and the two values the scale marks,
// which the form places as the protocol's chart does.
struct MepsDisplay {
    bool gezeigt = false;      // false: no verdict (no complete run for the inputs shown); the controls stay empty
    std::string MEPS_OK_Label;  // "SEPR > MEPS", "SEPR < MEPS"
    long MEPS_OK_Farbe = kWeiss;
    std::string Label2;        // the verdict in words, two lines when it fails
    std::array<std::string, 4> Ticks;  // the scale's tick values, from high at the left to low at the right
    double MEPS_Wert = 0;      // the minimum, marked on the scale
    double Eff_Wert = 0;       // the achieved value, marked on the scale
    std::string act_meps;      // the achieved value
};

struct SimulationResults {
    // Form variables the runs share with the form. The form sets Eingabe_geaendert to 1 when an input changes;
    // a complete run sets it back to 0.
    std::int16_t Eingabe_geaendert = 0;
    std::int16_t JG_gezeigt = 0;  // 1 once the annual-course dialog was shown since the form was loaded
    // The answer of the annual-course dialog in the present call: none while it has not been shown.
    std::optional<bool> Jahresgang_bestaetigt;
    bool laeuft = false;          // a run is in progress: a second start is refused
    // LeistZ shows the seasonal ratio of a run whose every hour was computed. The form clears it when anything
    // else writes LeistZ (a design-point calculation); the MEPS test then shows no verdict.
    bool Saisonwert_gueltig = false;
    int Fehlstunden = 0;  // hours of the last run whose cycle could not be computed

    FieldTexts Felder;
    long LeistZ_Farbe = kWeiss;  // background of LeistZ

    // The results panel RechPN2 (twips) and the progress panel's place after a back-calculation.
    bool RechPN2_sichtbar = false;
    double RechPN2_Top = 0, RechPN2_Left = 0, RechPN2_Hoehe = 0;
    std::optional<double> RechKern_BackPN_Top;
    std::string Label45;  // the method name above the scale
    GridTexts ERG_Spread{};
    MepsDisplay Meps;
};

}  // namespace simulation
