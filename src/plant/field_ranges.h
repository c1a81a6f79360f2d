#pragma once
// The ranges of the plant's number boxes, beside the field table: what a blank box counts as, the lowest and the
// highest value the calculation can compute with, and the box's name in a message. The check before a command
// calculates and the reader of project files both take them from here (simulation/input_check.h), which adds the
// ranges that depend on the refrigerant's tables and on other boxes.
#include <optional>
#include <vector>

#include "plant/field_table.h"

namespace plant {

// The largest power of a plant, kW (its capacity, a fan, the pumps): far above any plant of the funding
// programme, and low enough that every annual figure of such a plant prints in full.
inline constexpr double kLeistung_max = 100000;

// What a blank box counts as.
enum class Leer {
    Null,    // 0
    Fehlt,   // refused: nothing can be calculated without it
    Befehl,  // refused when a command calculates; the design point a rule computes to fill it counts it as 0
};

struct Bereich {
    Ort box;
    const char* deutsch;  // the box's name in a message
    const char* englisch;
    Leer leer = Leer::Null;
    std::optional<double> ab;  // the lowest value
    bool ueber_ab = false;     // the value must lie above `ab`, not at it
    std::optional<double> bis;  // the highest value
    const char* einheit = "";
};

// Every number box the calculation reads.
const std::vector<Bereich>& Bereiche();

// The range of a box; nothing for a box without one.
const Bereich* Bereich_von(Ort box);

}  // namespace plant
