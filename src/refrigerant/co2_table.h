#pragma once
// Single-phase CO2 states above the critical point, from the table "CO2_sh01.dat".
#include "cycle_state.h"

namespace refrigerant {

// The table's file, opened by bare name in the data folder.
inline constexpr const char* CO2_Tabellendatei = "CO2_sh01.dat";

// Into the cycle k:
// Mode 1, the gas-cooler outlet at T (K) and p (bar): hFl_tc, hDa_tc, rhoDa_tc, pc and cpFl.
// Mode 2, the discharge gas at T and p: h_t2.
// Mode 3, the pressure-slope ratio at the gas cooler: Satt_tc.dpdT_Verh (reads hFl_tc and dpdT_t0).
// Modes 1 and 2 take the first line at or above both T and p, without interpolation. When the file
// is missing or no table of six numbers a line (an item that is not a number, a count that is not a
// multiple of six), or no line fits, nothing is written.
void CO2_Tabelle(Kreislauf& k, double T, double p, int mode);

// The lowest and the highest pressure (bar) of the table; false when the file is missing or holds no line.
bool CO2_Tabelle_Druckbereich(double& p_min, double& p_max);
// The lowest and the highest temperature (°C) and pressure (bar) of the table; false as above.
bool CO2_Tabelle_Bereich(double& t_min, double& t_max, double& p_min, double& p_max);

}  // namespace refrigerant
