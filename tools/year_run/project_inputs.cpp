#include "project_inputs.h"

#include "plantform/projektdaten.h"
#include "project/forms/project_files.h"
#include "project/project_state.h"
#include "rules/co2_rules.h"

namespace year_run {

std::optional<simulation::PlantInputs> Projekt_lesen(const std::string& pfad) {
    plantform::Projektdaten form;
    form.Load();
    if (!form.Loaded() || !project::Proj_oeffnen(form, pfad)) return std::nullopt;
    // What the project menu does once its dialog has read a project: the name and description into their fields,
    // and the transcritical state from the refrigerant and Tc read.
    form.ProjektNam.SetText(project::projekt.Proj_Name);
    form.ProBeschr.SetText(project::projekt.Proj_Beschr);
    rules::CO2_Anpass(form, 1);
    return form.Eingaben_fuer_Rechnung();
}

}  // namespace year_run
