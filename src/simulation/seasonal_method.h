#pragma once
// The seasonal method of the plant type: SEPR for process cooling, SEER for air-conditioning, ESEER for the
// design-point method without an hourly simulation.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "plant/plant_lists.h"
#include "plant/plant_record.h"
#include "shell/language_texts.h"

namespace simulation {

struct SeasonalMethod {
    std::string Eff_Kennzahl;        // "SEPR", "SEER" or "ESEER"
    std::int16_t JahresSim_OK = 1;   // 1 when the method simulates the year hour by hour
    // The application and temperature range that a composite plant type fixes.
    std::optional<plant::Anwendung> AnwendBereich;
    std::optional<plant::Temperaturbereich> Tempbereich;
};

// The method of the plant type. Besides the six plant types of the list it knows the composite types a project
// file can hold (the calculation word, the method and a range).
SeasonalMethod Methode_der_Anlagenart(const plant::Wahl& Rechart_combo);

// Those composite texts in the language of the texts given: the design-point method, the three SEPR ranges of
// profile 7 and the SEER of profile 3.
std::array<std::string, 5> Verfahrenstexte(const shell::Caption_Texte& t);

}  // namespace simulation
