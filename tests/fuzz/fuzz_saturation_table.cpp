// The saturation tables: the input as the table of a refrigerant of each kind of file (plain, volumes and a
// sign fix, degrees Celsius), looked up by temperature and by both pressures.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_folder.h"
#include "platform/runtime/state_reset.h"
#include "refrigerant/fluid.h"
#include "refrigerant/saturation_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    rt::ResetProgramState();
    for (const auto& [name, datei] : {std::pair{"R22", "R22.DAT"}, {"R717", "AMMONIAK.DAT"}, {"R123", "R123.DAT"}}) {
        fuzz::Write_file(datei, data, size);
        const auto fluid = refrigerant::Fluid_von(name);
        for (const int mode : {0, 1, 2})
            for (const double x : {-1e300, 0.0, 1.5, 250.0, 300.0, 1e300}) refrigerant::KM_Tabelle(*fluid, x, mode);
    }
    return 0;
}
