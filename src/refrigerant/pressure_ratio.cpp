/*
 * Looks up a refrigerant's optimum pressure ratio in a fixed table of 57 rows, each with a name
 * and an optional second spelling. The rows are scanned in order and the first whose name or alias
 * matches decides the result. A blank name, or one no row knows, gets 4.35.
 */
#include "pressure_ratio.h"

#include "refrigerant_name.h"
#include "platform/runtime/text_functions.h"

#include <array>

namespace refrigerant {

namespace {

// One row of the table: up to two spellings and the ratio they share.
struct Verhaeltnis {
    std::string_view name;
    std::string_view alias;  // "" when the row has one key only
    double pi_opt;
};

constexpr std::array<Verhaeltnis, 57> Tabelle{{
    {"CO2", "R744", 2.68},         {"R723", "", 5.7},          {"AMMONIAK", "R717", 5.35},
    {"R290_600", "", 4.48},        {"PROPAN", "R290", 4.48},   {"PROPYLEN", "R1270", 4.3},
    {"R11", "", 6.85},             {"R12", "", 4.39},          {"R13B1", "", 4.39},
    {"R50", "METHAN", 4.39},       {"R170", "ETHAN", 4.39},    {"R1150", "ETHYLEN", 4.39},
    {"R14", "", 4.39},             {"R22", "", 4.85},          {"ISC_59", "R417A", 4.8},
    {"RS45", "", 4.8},             {"ISC_29", "R422D", 5.1},   {"R427A", "", 5.4},
    {"ISC_79", "R422A", 4.8},      {"FX_90", "", 5.3},         {"R152a", "", 5.6},
    {"HFO1234YF", "", 5.94},       {"HFO1234ZE", "", 5.94},    {"R450A", "", 5.42},
    {"R513A", "", 5.42},           {"R515B", "", 5.97},        {"R134a", "R134A", 5.34},
    {"R471a", "R471A", 6.6},       {"R413A", "ISC_49", 5.5},   {"R401A", "", 5.65},
    {"R401B", "", 5.56},           {"R402A", "", 4.7},         {"R402B", "", 4.76},
    {"R404A", "", 4.64},           {"R437A", "", 5.678},       {"R438A", "", 5.432},
    {"R452A", "", 4.96},           {"R407A", "", 5.39},        {"R407C", "AC9000", 5.2},
    {"R407F", "", 5},              {"R407H", "", 5.37},        {"R448A", "", 5.16},
    {"R454A", "", 4.99},           {"R454B", "", 4.79},        {"R454C", "", 5.14},
    {"R455A", "", 5.06},           {"R449A", "", 5.17},        {"R408A", "", 4.7},
    {"R409A", "", 5.5},            {"R410A", "", 4.7},         {"R32", "", 4.79},
    {"R502", "", 4.07},            {"ISC_69L", "R403B", 4.3},  {"R507", "", 4.15},
    {"HX4", "", 4.97},             {"R600A", "R600a", 5.57},   {"ISC_89", "", 4.4},
}};

}  // namespace

double KM_Druckverh_opt(std::string_view name) {
    // Blank or all-space names take the default at once, without scanning the table.
    if (rt::Trim(name).empty()) return 4.35;
    // For example "r717" matches the third row's alias and returns 5.35; where two rows could
    // match a name, the earlier one wins.
    for (const Verhaeltnis& v : Tabelle)
        if (rt::Gleicher_Eintrag(v.name, name) || (!v.alias.empty() && rt::Gleicher_Eintrag(v.alias, name)))
            return v.pi_opt;
    return 4.35;
}

}  // namespace refrigerant
