// A project file opened in the input form as the project dialog opens it: an item the calculation cannot
// calculate with is not taken, so that the form's inputs after the opening hold none that the check of the
// calculation's start would refuse for what the file held; where the inputs pass that check, the design point
// breaks none of the invariants of fuzz_invariants.h.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "fuzz_folder.h"
#include "fuzz_invariants.h"
#include "fuzz_program.h"
#include "platform/runtime/text_functions.h"
#include "inputform/projektdaten.h"
#include "project/project_files.h"
#include "shell/settings.h"
#include "simulation/cycle_calculation.h"
#include "simulation/headless_host.h"
#include "simulation/input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Program_started(true);
    shell::kparam.Design_Nr = 0;  // the form's own look: no background pictures to load at every run
    fuzz::Write_file("Anlage.prj", data, size);
    inputform::Projektdaten form;
    form.Load();
    if (!form.Loaded()) std::abort();
    form.Anlage_uebernehmen();
    if (!project::Proj_oeffnen(form.Anlage, "Anlage.prj")) return 0;
    form.Projekt_uebernehmen();
    const std::optional<simulation::CheckedPlant> eingaben = simulation::CheckPlant(form.Anlage_lesen());
    if (!eingaben) return 0;
    simulation::HeadlessHost host;
    for (std::int16_t modus : {7, 1}) {
        refrigerant::Kreislauf kreis;
        simulation::Punktergebnis ergebnis;
        if (simulation::Kreis_Rech(modus, {}, *eingaben, form.Energie, kreis, ergebnis, host))
            fuzz::Point_invariants(ergebnis, kreis);
    }
    return 0;
}
