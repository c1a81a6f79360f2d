// The transcritical CO2 grid "CO2_sh01.dat" in its three modes, and the entropy formed from it: a compression's least
// enthalpy at a gas-cooler pressure is a finite number or none.
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstdint>

#include "fuzz_folder.h"
#include "platform/runtime/state_reset.h"
#include "refrigerant/co2_isentropes.h"
#include "refrigerant/co2_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    rt::ResetProgramState();
    fuzz::Write_file("CO2_sh01.dat", data, size);
    refrigerant::Kreislauf k;
    k.Satt_tc.hFl_tc = 300;
    k.Satt_tc.dpdT_t0 = 0.8;
    for (const int mode : {1, 2, 3})
        for (const double T : {250.0, 308.15, 400.0})
            for (const double p : {0.0, 95.0, 1e300}) refrigerant::CO2_Tabelle(k, T, p, mode);
    refrigerant::CO2_Tabelle_Bezugspunkt();
    for (const double s : {-1e300, -0.5, 0.0, 0.3, 1e300})
        for (const double p : {0.0, 30.0, 95.0, 1e300})
            if (const auto h = refrigerant::CO2_Enthalpie_bei_Entropie(s, p, 31); h && !std::isfinite(*h)) std::abort();
    return 0;
}
