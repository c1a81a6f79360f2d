#pragma once
// A plant as a plain text file: one "name = value" line per field of the input form that the calculation reads
// (the names of PlantInputs), and a few values that the configuration rules keep outside the form. Lines that
// are empty or begin with "#" are skipped; the value is the text after the first "=", without the blanks around
// it. A field that is not named keeps its empty text (0 for a check box, off for an option).
//
// The values the rules keep: ParaL_flag (parallel compression of transcritical CO2), VerdBauart_Nr (compressor
// construction code) and Country_Name (the country of the reference location; empty is Germany).
#include <string>
#include <vector>

#include "simulation/plant_inputs.h"

namespace year_run {

struct PlantDescription {
    simulation::PlantInputs form;
    int ParaL_flag = 0;
    int VerdBauart_Nr = 0;
    std::string Country_Name;
};

// The description in the file (UTF-8). Unknown names and values that are no number where one is wanted are
// listed in `fehler`, one line each.
PlantDescription Anlage_lesen(const std::string& pfad, std::vector<std::string>& fehler);

}  // namespace year_run
