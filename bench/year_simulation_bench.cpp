// The year simulation without a window: one year of each reference plant (no waits, no yields), and one
// design-point calculation. Runs in a copy of the shipped data folder.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/runtime/msgbox.h"
#include "shell/startup.h"
#include "simulation/cycle_calculation.h"
#include "simulation/headless_host.h"
#include "temp_folder.h"
#include "year_run.h"

namespace {

// The data folder, the program's start and the message boxes answered unseen, once for all benchmarks.
struct Umgebung {
    Umgebung() {
        rt::SetMsgBoxHandler([](const rt::MsgBoxRequest& box) { return rt::DefaultAnswer(box.buttons); });
        shell::Programm_Start();
    }
    testing_files::TempDataFolder folder;
};

Umgebung& umgebung() {
    static Umgebung u;
    return u;
}

year_run::PlantDescription Anlage(const std::string& name) {
    umgebung();
    std::vector<std::string> fehler;
    return year_run::Anlage_lesen(std::string(WENDRASOL_FIXTURES_DIR) + "/year_simulation/" + name + ".plant",
                                  fehler);
}

// The calculate button: the design-point check, the annual course, 288 hours, the annual results, the grid,
// the MEPS test, and the hourly result file.
void Jahr(benchmark::State& state, const std::string& name) {
    const year_run::PlantDescription anlage = Anlage(name);
    for (auto _ : state) benchmark::DoNotOptimize(year_run::Jahr_rechnen(anlage));
}

void Auslegungspunkt(benchmark::State& state) {
    const year_run::PlantDescription anlage = Anlage("propane_air_cooled");
    year_run::Anlage_einstellen(anlage);
    simulation::HeadlessHost host;
    for (auto _ : state) {
        simulation::PointResults ergebnis;
        benchmark::DoNotOptimize(simulation::Kreis_Rech(7, 1, 100, anlage.form, ergebnis, host));
    }
}

BENCHMARK_CAPTURE(Jahr, Propan_luftgekuehlt, std::string("propane_air_cooled"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Jahr, Ammoniak_Sole, std::string("ammonia_brine"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Jahr, CO2_transkritisch, std::string("co2_transcritical"))->Unit(benchmark::kMillisecond);
BENCHMARK(Auslegungspunkt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
