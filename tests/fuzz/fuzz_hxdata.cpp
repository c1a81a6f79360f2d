// The coefficient file of humid air, "hxdata.dat", and the states computed with what it holds. A state that
// is computed is finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_folder.h"
#include "platform/runtime/state_reset.h"
#include "simulation/humid_air.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    rt::ResetProgramState();
    simulation::modulHX() = simulation::ModulHX{};
    fuzz::Write_file(simulation::HX_Datei, data, size);
    for (const double p : {1.013, 0.0})
        for (const double t : {-20.0, 15.0, 35.0})
            for (const double phi : {0.0, 0.5, 1.0}) {
                if (simulation::HX_Zustand(phi, t, p) != simulation::HxErgebnis::Ok) continue;
                if (!std::isfinite(simulation::modulHX().HX_x) || !std::isfinite(simulation::modulHX().HX_h))
                    std::abort();
            }
    return 0;
}
