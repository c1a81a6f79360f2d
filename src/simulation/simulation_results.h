#pragma once
// What the calculation start, the year simulation, the MEPS test and the back-calculation give: the results record
// of the last run (plant/plant_results.h: its annual figures, the result grid and the verdict) with what else the
// run left (its design point, failed hours and hours, lowest condensing pressure, the texts of the input form's
// fields it changed), and the words the runs share with the input form. The form keeps one instance for as long as
// it is open (fresh at its load), passes it to every call and shows it afterwards; the protocol and the results
// viewer read the results record from it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "annual_course_choice.h"
#include "annual_figures.h"
#include "design_pressures.h"
#include "hour_energies.h"
#include "plant/plant_results.h"
#include "plant/field_table.h"
#include "point_results.h"

namespace simulation {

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

// A value a refusal names: the box and the text that, typed there, computes ("5", "26 °C").
struct NamedValue {
    plant::Ort box;
    std::string text;
};

struct SimulationResults : plant::PlantResults {
    // Words the runs share with the form. The form sets Eingabe_geaendert to 1 when an input changes; a complete
    // run sets it back to 0.
    std::int16_t Eingabe_geaendert = 0;
    // 1 once an annual course was confirmed for the plant on the form; 0 at the form's load, when a project is
    // opened and when the dialog was cancelled. The course belongs to the application range and location it was
    // confirmed for (Jahresgang_fuer): a run takes it without asking only while the plant still has them.
    std::int16_t JG_gezeigt = 0;
    Jahresgang_Wahl Jahresgang_fuer;
    // The answer of the annual-course dialog in the present call: none while it has not been shown, false when it was
    // cancelled.
    std::optional<bool> Jahresgang_bestaetigt;
    // The calculation start refused the plant in the present call (calculation_start.h, AdmitCalculation).
    bool Start_abgelehnt = false;
    bool laeuft = false;          // a run is in progress: a second start is refused

    // Whether the plant type's method simulates the year hour by hour; the defrost kind of the run.
    std::int16_t JahresSim_OK = 0;  // 1 when the method uses the hourly simulation, 0 for "ESEER"
    std::int16_t Abtau_Art = 0;     // defrost: 0 electric, 1 hot gas, 2 cold gas, 3 circulating air, 4 brine, 5 none
    // The figures of the design point the last calculation left (the annual summary's after a run).
    Punktwerte Punkt;
    Anlageneinstellungen Einstellungen;  // the plant's settings as the last calculation left them
    double pc_min = 0;     // the lowest condensing pressure of the last calculation that found it, bar
    // Where a year found pc_min, the condensing temperature of its hour, °C (a transcritical hour's gas-cooler outlet
    // temperature): the temperature the head-pressure control held it at, or the winter control's.
    std::optional<double> tc_bei_pc_min;
    Auslegungsdruecke Druecke;  // the design point's pressures of the last run that reached its results
    int Fehlstunden = 0;  // hours of the last run that did not stand; such a run ends without a result
    // The values its message named, which typed into their boxes in that order give a year whose every hour stands;
    // none where no values do.
    std::vector<NamedValue> Werte_die_rechnen;
    // The hours of the last run that reached its results, in the order of the hourly result file; an hour without
    // load with an efficiency of 0.
    std::vector<HourRow> Stunden;

    FieldTexts Felder;
    // The results panel: shown with the last run's grid; after a back-calculation with its rows of the target.
    // Once a year has been simulated hour by hour the panel keeps the height of a year's grid.
    bool RechPN2_sichtbar = false;
    bool Rueckrechnung = false;
    bool Jahresraster = false;
    std::string Label45;  // the method name above the scale, as the grid was filled
};

// The lowest condensing pressure a design point found, where it found one, in place of a year's.
inline void Punkt_pc_min(const Punktwerte& werte, SimulationResults& erg) {
    if (!werte.pc_min) return;
    erg.pc_min = *werte.pc_min;
    erg.tc_bei_pc_min.reset();
}

}  // namespace simulation
