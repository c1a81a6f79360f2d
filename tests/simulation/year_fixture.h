#pragma once
// The year simulation on the reference plants in a copy of the shipped data folder: the plants as the input form
// reads their project files, and a host that records what the run asked of the window, answers the annual-course
// dialog as told and runs the form's rule of a value typed.
#include <functional>
#include <string>
#include <vector>

#include "calculation_fixture.h"
#include "rules/headless_rules.h"
#include "simulation/simulation_results.h"

class RecordingSimulationHost : public rules::JahrOhneFenster {
public:
    simulation::Jahresgang_Antwort JahresGang_zeigen(std::int16_t modus,
                                                     const simulation::Jahresgang_Wahl& vorschlag) override {
        dialog_modi.push_back(modus);
        dialog_anwendungen.push_back(vorschlag.Anwendung);
        simulation::Jahresgang_Wahl gezeigt = vorschlag;
        if (!anwendung_gewaehlt.empty()) gezeigt.Anwendung = anwendung_gewaehlt;
        simulation::Jahresgang_Antwort antwort{false, gezeigt};
        if (bestaetigen) antwort = JahrOhneFenster::JahresGang_zeigen(modus, gezeigt);
        if (nach_Dialog) nach_Dialog();
        return antwort;
    }
    void Lauf(bool beginnt) override { laeufe.push_back(beginnt); }
    void Rech_prog_bar(std::int16_t prog) override { monate.push_back(prog); }
    void Stunde_zeigen(const simulation::HourDisplay& stunde) override {
        stunden.push_back(stunde);
        if (bei_Stunde) bei_Stunde();
    }
    void Warte_ms(int ms) override { gewartet_ms += ms; }
    void DoEvents() override { ++ereignisse; }
    void Erg_start() override { ++protokolle; }

    bool bestaetigen = true;                 // the user's answer in the annual-course dialog
    std::string anwendung_gewaehlt;          // the application range the user picks there; none: the one shown
    std::function<void()> nach_Dialog;       // what happens to the annual course after the dialog
    std::function<void()> bei_Stunde;        // what the user does while an hour is shown
    std::vector<std::int16_t> dialog_modi;
    std::vector<std::string> dialog_anwendungen;  // the application range each dialog was opened for
    std::vector<bool> laeufe;
    std::vector<std::int16_t> monate;
    std::vector<simulation::HourDisplay> stunden;
    int gewartet_ms = 0;
    int ereignisse = 0;
    int protokolle = 0;
};

struct YearTest : CalculationTest {
    // The project file of a reference plant of tests/fixtures/year_simulation.
    static std::string Projektdatei(const std::string& name);
    // A reference plant, read from its project file as the input form reads it; its reference location is left in
    // the program's state.
    plant::Anlage Anlage(const std::string& name);
    // The calculate button.
    bool Rechnen(const plant::Anlage& form);
    // The year simulation itself, as the calculate button runs it once its start let the plant through: on the
    // annual course the last calculation confirmed, so that a test reaches the year's own checks with what the
    // start refuses.
    bool Jahr(plant::Anlage& form);
    // The lines of the hourly result file, without their CR LF, decoded to UTF-8.
    std::vector<std::string> Ergebnisdatei() const;
    // The items of a line of the hourly result file: quoted texts separated by commas.
    static std::vector<std::string> Items(const std::string& zeile);

    RecordingSimulationHost sim_host;
    simulation::SimulationResults erg;
};
