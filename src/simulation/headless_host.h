#pragma once
// A host for runs without a window (the year-run tool, the benchmark, the tests): no waits, no yields, no
// pointer; the annual-course dialog is answered as if the user confirmed what it shows when it opens.
#include <string>
#include <utility>

#include "climate/annual_course.h"
#include "simulation_host.h"

namespace simulation {

class HeadlessHost : public SimulationHost {
public:
    // The city whose climate the annual course and the year take: the reference location, as the program's
    // dialog confirms it, unless a run asks for another city of the country's climate file.
    explicit HeadlessHost(std::string ort = climate::kBezugsort) : ort_(std::move(ort)) {}

    void ShowHourglass(bool) override {}
    // Writes the annual course of the city in the plant's country (Germany where it has none) and the load profile
    // of its application range, as the dialog's O.K. does; confirmed when the file was written.
    Jahresgang_Antwort JahresGang_zeigen(std::int16_t modus, const Jahresgang_Wahl& vorschlag) override;
    void Lauf(bool) override {}
    void Rech_prog_bar(std::int16_t) override {}
    void Stunde_zeigen(const HourDisplay&) override {}
    void Warte_ms(int) override {}
    void DoEvents() override {}
    void Erg_start() override {}
    // The field takes the text, and no rule of the form runs: the form's rules lie above the calculation (the
    // headless hosts of the rules run them, rules/headless_rules.h).
    plant::Anlage Eingetippt(plant::Anlage a, plant::Ort box, const std::string& text) override;

private:
    std::string ort_;
};

}  // namespace simulation
