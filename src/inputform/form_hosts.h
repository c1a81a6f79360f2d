#pragma once
// The input form as the host of the year simulation, the calculation start and the back-calculation: its pointer,
// the annual-course dialog, the progress panel and the protocol.
#include "plant_calculation.h"
#include "projektdaten.h"
#include "rules/headless_rules.h"
#include "simulation/simulation_host.h"

namespace inputform {

class FormSimulationHost : public simulation::SimulationHost {
public:
    explicit FormSimulationHost(Projektdaten& f) : f_(f), rechnung_(f) {}
    void ShowHourglass(bool on) override { rechnung_.ShowHourglass(on); }
    // The dialog reads the application range and the location, and leaves the ones it shows, in the climate state.
    simulation::Jahresgang_Antwort JahresGang_zeigen(std::int16_t modus,
                                                     const simulation::Jahresgang_Wahl& vorschlag) override;
    // While a run is in progress the form's commands are locked and the progress panel stands over the page.
    void Lauf(bool beginnt) override;
    void Rech_prog_bar(std::int16_t prog) override;
    void Stunde_zeigen(const simulation::HourDisplay& stunde) override;
    void Warte_ms(int ms) override;
    void DoEvents() override;
    void Erg_start() override { f_.Erg_start(); }
    // A value typed as the form takes it, without changing the form: the search for a value that computes.
    plant::Anlage Eingetippt(plant::Anlage a, plant::Ort box, const std::string& text) override {
        return rules::Eingetippt(std::move(a), box, text);
    }

private:
    Projektdaten& f_;
    FormCalculationHost rechnung_;
};

}  // namespace inputform
