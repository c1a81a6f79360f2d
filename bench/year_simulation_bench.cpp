// The year simulation without a window: one year of each reference plant (no waits, no yields), and one
// design-point calculation; and projects whose refusal names values opened. Runs in a copy of the shipped data folder; the plants are read from their project
// files as the program opens them, without a window, before the measured calls.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "platform/runtime/msgbox.h"
#include "project/project_reading.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "simulation/cycle_calculation.h"
#include "simulation/headless_host.h"
#include "simulation/input_check.h"
#include "temp_folder.h"
#include "year_run.h"

namespace {

// The data folder, the program's start and the message boxes answered unseen, once for all benchmarks.
struct Umgebung {
    Umgebung() {
        rt::SetMsgBoxHandler([](const rt::MsgBoxRequest& box) { return rt::DefaultAnswer(box.buttons); });
        shell::Programm_Start();
        shell::kparam_lesen();
    }
    testing_files::TempDataFolder folder;
};

Umgebung& umgebung() {
    static Umgebung u;
    return u;
}

// The plant of a reference plant's project file, with its reference location.
plant::Anlage Anlage(benchmark::State& state, const std::string& name) {
    umgebung();
    const auto eingaben =
        project::Projekt_lesen(std::string(WENDRASOL_FIXTURES_DIR) + "/year_simulation/" + name + ".prj");
    if (!eingaben) state.SkipWithError(("cannot read " + name).c_str());
    return eingaben.value_or(plant::Anlage{});
}

// The calculate button: the design-point check, the annual course, 288 hours, the annual results, the grid,
// the MEPS test, and the hourly result file.
void Jahr(benchmark::State& state, const std::string& name) {
    const plant::Anlage eingaben = Anlage(state, name);
    for (auto _ : state) benchmark::DoNotOptimize(year_run::Jahr_rechnen(eingaben));
}

// The design point of the plant as the input check admits it.
void Auslegungspunkt(benchmark::State& state) {
    const std::optional<simulation::CheckedPlant> eingaben =
        simulation::CheckPlant(Anlage(state, "propane_air_cooled"));
    if (!eingaben) state.SkipWithError("propane_air_cooled refused");
    simulation::HeadlessHost host;
    for (auto _ : state) {
        refrigerant::Kreislauf kreis;
        simulation::Energiedaten energie;
        simulation::Punktergebnis ergebnis;
        if (eingaben)
            benchmark::DoNotOptimize(simulation::Kreis_Rech(7, {}, *eingaben, energie, kreis, ergebnis, host));
    }
}

// A project whose items a table or another box refuses, opened: the message names the values that compute or the
// condensers of the list, searched by trying them as the form takes them (simulation/refusal_values.h).
void Oeffnen_abgelehnt(benchmark::State& state, const std::string& name) {
    umgebung();
    const std::string pfad = std::string(WENDRASOL_FIXTURES_DIR) + "/named_values/" + name + ".prj";
    for (auto _ : state) benchmark::DoNotOptimize(project::Projekt_lesen(pfad));
}

// The calculate button on such a project as it opened: its check names the values again.
void Rechnen_abgelehnt(benchmark::State& state, const std::string& name) {
    umgebung();
    const std::optional<plant::Anlage> eingaben =
        project::Projekt_lesen(std::string(WENDRASOL_FIXTURES_DIR) + "/named_values/" + name + ".prj");
    if (!eingaben) state.SkipWithError(("cannot read " + name).c_str());
    for (auto _ : state) benchmark::DoNotOptimize(year_run::Jahr_rechnen(eingaben.value_or(plant::Anlage{})));
}

BENCHMARK_CAPTURE(Oeffnen_abgelehnt, Ethan_t0_20_Winter_50, std::string("ethane_indoor_t0_20_winter_50"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Oeffnen_abgelehnt, Ethan_aussen_t0_20, std::string("ethane_outdoor_t0_20"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Oeffnen_abgelehnt, CO2_Booster_obere_Stufe, std::string("co2_booster_t0_minus_6"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rechnen_abgelehnt, Ethan_Sole_innen_t0_minus_5, std::string("ethane_brine_indoor_t0_minus_5"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rechnen_abgelehnt, CO2_Booster_obere_Stufe, std::string("co2_booster_t0_minus_6"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Jahr, Propan_luftgekuehlt, std::string("propane_air_cooled"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Jahr, Ammoniak_Sole, std::string("ammonia_brine"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Jahr, CO2_transkritisch, std::string("co2_transcritical"))->Unit(benchmark::kMillisecond);
BENCHMARK(Auslegungspunkt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
