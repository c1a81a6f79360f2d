#include "name_range.h"

#include "refrigerant_name.h"
#include "platform/runtime/text_functions.h"

#include <array>
#include <string_view>

namespace refrigerant {

namespace {

struct Bereich {
    std::string_view schreibweisen;  // accepted spellings, separated by '|'
    const char* neuer_Name;          // nullptr: the name stays as typed
    int16_t t_min;
    int16_t t_max;
};

constexpr std::array<Bereich, 58> Bereiche{{
    {"R11", nullptr, -30, 65},
    {"R12", nullptr, -60, 70},
    {"R13", nullptr, -90, 25},
    {"R13B1|R13b1", "R13B1", -60, 65},
    {"R50|METHAN", nullptr, -160, -95},
    {"R170|ETHAN", nullptr, -95, 25},
    {"R1150|ETHYLEN", nullptr, -110, 0},
    {"R14", nullptr, -140, -50},
    {"R22", nullptr, -60, 70},
    {"R23", nullptr, -115, 65},
    {"R508A|R508a", "R508A", -105, 65},
    {"R508B|R508b", "R508B", -105, 65},
    {"R32", nullptr, -50, 65},
    {"R502", nullptr, -60, 65},
    {"R290_600", nullptr, -20, 75},
    {"PROPAN|R290", nullptr, -70, 85},
    {"PROPYLEN|R1270", nullptr, -70, 85},
    {"R600A|R600a|R 600A|R 600a", "R600a", -40, 105},
    {"R152A|R152a", "R152a", -50, 70},
    {"HFO1234YF|HFO1234yf|HFO1234Yf|HFO1234yF", "HFO1234YF", -30, 80},
    {"HFO1234ZE|HFO1234ze|HFO1234Ze|HFO1234zE", "HFO1234ZE", -30, 75},
    {"R134A|R134a|R 134A|R 134a", "R134a", -60, 85},
    {"R471A|R471a|R 471A|R 471a", "R471A", -60, 85},
    {"R438A|R438a", "R438A", -60, 70},
    {"R437A|R437a", "R437A", -40, 80},
    {"R513A|R513a|R 513A|R 513a", "R513A", -60, 85},
    {"R515B|R515b|R 515B|R 515b", "R515B", -60, 75},
    {"R450A|R450a|R 450A|R 450a", "R450A", -60, 85},
    {"AMMONIAK|R717", nullptr, -80, 65},
    {"R507", nullptr, -90, 65},
    {"R123|R723", nullptr, -60, 65},
    {"R401A|R401a", "R401A", -60, 65},
    {"R401B|R401b", "R401B", -60, 65},
    {"R402A|R402a", "R402A", -60, 65},
    {"R402B|R402b", "R402B", -60, 65},
    {"R452A|R452a", "R452A", -60, 65},
    {"R404A|R404a", "R404A", -60, 65},
    {"R408A|R408a", "R408A", -50, 65},
    {"R409A|R409a|R 409A|R 409a", "R409A", -50, 65},
    {"R410A|R410a|R 410A|R 410a", "R410A", -50, 65},
    {"R413A|ISC_49|ISC_59|R417A|ISC_79|ISC_29|FX_90|RS45|R422A|R422D|R427A|R454C", nullptr, -40, 65},
    {"ISC_89", nullptr, -60, 65},
    {"ISC_69L|R403B|R403b", "R403B", -55, 65},
    {"R407C|R407c|R 407C|R 407c", "R407C", -50, 65},
    {"R407F|R407f|R 407F|R 407f", "R407F", -55, 65},
    {"R407H|R407h|R 407H|R 407h", "R407H", -50, 65},
    {"AC9000", nullptr, -50, 65},
    {"R407A|R407a|R 407A|R 407a", "R407A", -45, 65},
    {"R449A|R449a|R 449A|R 449a", "R449A", -55, 65},
    {"R448A|R448a|R 448A|R 448a", "R448A", -55, 65},
    {"R454A|R454a|R 454A|R 454a", "R454A", -55, 65},
    {"R454B|R454b|R 454B|R 454b", "R454B", -55, 65},
    {"HX4", nullptr, -50, 65},
    {"R455A|R455a|R 455A|R 455a", "R455A", -50, 65},
    {"R124", nullptr, -10, 95},
    {"R227", nullptr, -20, 95},
    {"Co2|co2|cO2", "CO2", -55, 55},
    {"CO2|R744", nullptr, -55, 55},
}};


}  // namespace

KM_Anwendungsbereich KM_Bereich(const std::string& name) {
    const std::string key = rt::Trim(name);
    for (const Bereich& b : Bereiche)
        if (KM_in_Liste(b.schreibweisen, key)) return {b.neuer_Name != nullptr ? b.neuer_Name : name, b.t_min, b.t_max};
    return {name, std::nullopt, 65};
}

}  // namespace refrigerant
