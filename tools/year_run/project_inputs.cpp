#include "project_inputs.h"

#include "plantform/projektdaten.h"
#include "project/forms/project_files.h"

namespace year_run {

std::optional<simulation::PlantInputs> Projekt_lesen(const std::string& pfad) {
    plantform::Projektdaten form;
    form.Load();
    if (!form.Loaded() || !project::Proj_oeffnen(form, pfad)) return std::nullopt;
    form.Projekt_uebernehmen();
    return form.Eingaben_fuer_Rechnung();
}

}  // namespace year_run
