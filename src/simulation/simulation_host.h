#pragma once
// What the calculation start, the year simulation and the back-calculation ask of the window that starts them,
// beyond the cycle calculation's pointer and question. The input form implements it; the headless runs of the
// tools, the benchmark and the tests use HeadlessHost.
#include <cstdint>
#include <string>

#include "annual_course_choice.h"
#include "calculation_host.h"
#include "plant/field_table.h"
#include "plant/plant_record.h"

namespace simulation {

// The hour the year simulation is working on, for the progress display.
struct HourDisplay {
    std::string Label64;  // "Kältemittel R290 / Januar /  1h"
    std::string Tc;       // the hour's condensing temperature in the regional form, for the Tc box
    std::string LeistZ;   // the hour's efficiency
};

// What the annual-course dialog leaves when it closes.
struct Jahresgang_Antwort {
    bool bestaetigt = false;         // the user confirmed the course and its file was written
    Jahresgang_Wahl wahl;            // what it shows at its close
    bool nicht_gespeichert = false;  // the user confirmed the course, but its file could not be written
};

class SimulationHost : public CalculationHost {
public:
    // The annual-course dialog, shown modally for the plant's application range and location (`vorschlag`);
    // modus 1: a calculation follows, 0: the profile only. Afterwards the input form's first-start word
    // Sub_Form_shown is 1, whatever the answer.
    virtual Jahresgang_Antwort JahresGang_zeigen(std::int16_t modus, const Jahresgang_Wahl& vorschlag) = 0;
    // A run begins: the form locks its commands, hides the results panel and shows the progress panel. It ends:
    // the progress panel goes and the commands work again; the form then shows the results.
    virtual void Lauf(bool beginnt) = 0;
    // The progress bar at the start of month prog (1 to 12).
    virtual void Rech_prog_bar(std::int16_t prog) = 0;
    // The hour being simulated.
    virtual void Stunde_zeigen(const HourDisplay& stunde) = 0;
    // The wait of every hour that lets the progress be seen, and the yields to the window's events (user input
    // is held back while a run is in progress).
    virtual void Warte_ms(int ms) = 0;
    virtual void DoEvents() = 0;
    // Writes and shows the result protocol of the last calculation.
    virtual void Erg_start() = 0;
    // The plant as the form leaves it when the user types `text` into the field `box` and takes it as Enter does: the
    // field takes the text and its rule runs, asking and saying nothing. A year whose hours do not all stand names a
    // value of a box that computes, found by typing values so.
    virtual plant::Anlage Eingetippt(plant::Anlage a, plant::Ort box, const std::string& text) = 0;
};

}  // namespace simulation
