#pragma once
// The plant's refrigerant cycle at one operating point: the one entrance to the cycle for the calculation start,
// the year simulation, the input form's buttons, the fan-power rule and the pressure-enthalpy diagram.
//
// Modes:
//   0  design point with the winter lowering, then the lowest condensing pressure and the lowest winter
//      condensing temperature (pc_min, sim.tcWinter_min); no result field is written
//   1  design point at the t0 text (dtV_K becomes 0 and stays 0); asks whether to compute the winter condensing
//      temperature: Yes as mode 0 and the winter box text, No the power and the result fields
//   2  as mode 1 answered Yes, without asking
//   3  one hour of the year simulation: part load `last` (%) at the hour's condensing temperature
//   5  after the year simulation's last hour: the annual summary from sim.kWh_*, also when the design point
//      cannot be computed
//   6  the diagram's cycle: state points and power, only the refrigerant factor of the summary
//   7  the fan-power rule's design point: power and result fields without the refrigerant factor
// In every mode but 0 the point evaporates at the t0 text + dtV_K, less in mode 3 the evaporator's temperature
// difference at the hour's load.
//
// Reads from the plant's refrigerant settings (refrigerant::KM), where the configuration rules and the year
// simulation leave the plant's refrigerant and cycle kind: KaelteM_Name, CO2_Transkrit, ParaL_flag, pGasK_bar
// (0 asks for 95 bar), dtV_K, VerdTyp_Nr, VerdBauart_Nr. Writes there the name the registry gives the refrigerant,
// VerdBauart_Nr (0 becomes 2), in mode 1 dtV_K := 0, and in the year simulation's modes 3 and 5 CO2_Transkrit of a
// CO2 plant: 1 when the point's condensing temperature lies above 30 °C, else 0.
// Computes into the caller's cycle `kreis` the state points of the operating point (Satt_t0, Satt_tc, Stoffwerte,
// Kreis_Vorgabe, Kreis_Zustand with m_KM and P_Verd_kW, Mitteldruck, p_MD and t_MD for transcritical CO2), except
// that t0_K ends as the t0 text + 273.15, with the cycle's settings from the plant: WT_SLFL_flag and ECO_flag from
// their boxes, the compressor codes, the transcritical state, the gas-cooler pressure and Bauart_Faktor. Reads and
// writes the program-wide values of `sim`, and sim.pc_min in the modes that find the lowest condensing pressure.
//
// The design defaults "SubAct.dat" (rebuilt first when missing or empty) and the pressure settings "TalvOpt.dat"
// are read at every call.
#include <cstdint>
#include <optional>

#include "calculation_host.h"
#include "refrigerant/cycle_state.h"
#include "plant_inputs.h"
#include "point_results.h"

namespace simulation {

// x is the load fraction of the point (0..1) for the line pressure drops; every caller but the hourly one passes 1.
// last is the load of the point in % and counts in mode 3 only. Tc_Stunde, when given, takes the place of the
// number of the Tc text: the year simulation passes the hour's condensing temperature (°C) that way.
//
// Returns false when the calculation stopped with a message: the refrigerant has no saturation table, the
// evaporating or condensing temperature or the gas-cooler pressure lies outside the refrigerant's tables, or the
// compressor model gives a negative power for the point.
// Each calculation says why it stopped once; the year simulation's hours (modes 3 and 5) belong to the run that
// started them, whose cycle holds what was said, so a year says it once.
bool Kreis_Rech(std::int16_t modus, double x, double last, const PlantInputs& form, refrigerant::Kreislauf& kreis,
                PointResults& ergebnis, CalculationHost& host, std::optional<double> Tc_Stunde = std::nullopt);

}  // namespace simulation
