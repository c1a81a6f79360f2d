#pragma once
// The plant's refrigerant cycle at one operating point: the one entrance to the cycle for the calculation start,
// the year simulation, the input form's buttons, the fan-power rule and the pressure-enthalpy diagram.
//
// Modes:
//   0  design point with the winter lowering, then the lowest condensing pressure and the lowest winter
//      condensing temperature (pc_min, tcWinter_min); no result field is written
//   1  design point at the t0 box, whatever dtV_K the caller gives; with the answer Winter (the caller has asked
//      whether to compute the winter condensing temperature, Winterfrage) as mode 0 and the winter box text,
//      without it the power and the result fields
//   2  as mode 1 answered Yes, at the t0 box + dtV_K
//   3  one hour of the year simulation: part load `last` (%) at the hour's condensing temperature
//   5  after the year simulation's last hour: the annual summary from the year's energy, also when the design
//      point cannot be computed
//   6  the diagram's cycle: state points and power, only the refrigerant factor of the summary
//   7  the fan-power rule's design point: power and result fields without the refrigerant factor
// In every mode but 0 the point evaporates at the t0 box + the dtV_K of the Punktvorgabe, less in mode 3 the
// evaporator's temperature difference at the hour's load. Only the year simulation gives a dtV_K, its own for its
// hours and its summary: every other caller's point evaporates at the t0 box, whatever was calculated before.
//
// Takes the plant as the input check admitted it (checked_plant.h): its numbers, lists, boxes and fluid; and the
// run it belongs to (run_record.h): its application range and its settings (the cycle kind the configuration rules
// and the year simulation keep): CO2_Transkrit, ParaL_flag, pGasK_bar (0 asks for the default of the gas-cooler
// pressure's box), VerdTyp_Nr, VerdBauart_Nr. A caller without a run of its own calculates on the plant's own
// (Lauf_der_Anlage). Gives the settings back in ergebnis.Einstellungen as the call leaves them: KaelteM_Name the
// name the registry gives the plant's fluid, VerdBauart_Nr (0 becomes 2), and in the year simulation's modes 3 and 5
// CO2_Transkrit of a CO2 plant: 1 when the point's condensing temperature lies above 1 K below the critical one,
// else 0. The caller keeps them for its next calculation.
// Computes into the caller's cycle `kreis` the state points of the operating point (Satt_t0, Satt_tc, Stoffwerte,
// Kreis_Vorgabe, Kreis_Zustand with m_KM and P_Verd_kW, Mitteldruck, p_MD and t_MD for transcritical CO2), except
// that t0_K ends as the t0 box + 273.15, with the cycle's settings from the plant: WT_SLFL_flag and ECO_flag from
// their boxes, the compressor codes, the transcritical state, the parallel compression, the gas-cooler pressure and
// Bauart_Faktor. Reads the
// caller's energy data and changes them as energy_data.h says; leaves the point's figures and field texts in
// `ergebnis`, whose figures the call cannot form keep what the caller put there.
//
// The design defaults "SubAct.dat" (rebuilt first when missing or empty) and the pressure settings "TalvOpt.dat"
// are read at the call, or passed by a caller that reads them once for many points.
#include <cstdint>
#include <optional>
#include <string>

#include "annual_figures.h"
#include "calculation_host.h"
#include "energy_data.h"
#include "checked_plant.h"
#include "plant_numbers.h"
#include "point_results.h"
#include "refrigerant/cycle_state.h"
#include "run_record.h"
#include "shell/design_defaults.h"

namespace simulation {

// What the caller fixes of the operating point besides the plant.
struct Punktvorgabe {
    double x = 1;       // load fraction of the point (0..1), for the line pressure drops; the hours' only
    double last = 100;  // load of the point, %; counts in mode 3 only
    std::optional<double> Tc_Stunde;  // the hour's condensing temperature (°C) in place of the number of the Tc box
    bool Winter = false;  // mode 1: the user asked for the winter condensing temperature
    // The evaporator temperature difference of the year run the point belongs to (K); the suction-line superheat
    // scales with it, and keeps its design default unscaled at 0.
    double dtV_K = 0;
    std::optional<Jahreswerte> Jahr;  // mode 5: the annual figures of the year, whose energy the summary takes
};

// The question of mode 1, which the caller asks before the calculation: its text, and its title with the name
// the refrigerant's registry gives the plant's refrigerant.
struct Winterfrage {
    static std::string Text();
    static std::string Titel(const std::string& KaelteM_Name);
};

// Returns false when the calculation stopped with a message: the refrigerant has no saturation table, the
// evaporating or condensing temperature or the gas-cooler pressure lies outside the refrigerant's tables, or the
// compressor model gives the point no positive work. An hour of the year (mode 3) is judged before it counts: its
// condensation above its evaporation, positive work from the compressor model's law, an efficiency above 0 as shown,
// its cycle's own efficiency below the ideal (Carnot) one of its temperatures. One that does not stand so is held
// at the lowest condensing pressure the plant can run at (or, transcritical, at a higher gas-cooler pressure) and
// judged again; where it still does not stand, false, and ergebnis.Werte.Mangel says why.
// Each calculation says why it stopped once; the year simulation's hours (modes 3 and 5) belong to the run that
// started them, whose cycle holds what was said, so a year says it once.
// What the calculation derives from the plant is derived at the call, and the design defaults are read from their
// files; a caller that calculates one plant at many points (the hours of a year) does both once and passes them.
bool Kreis_Rech(std::int16_t modus, const Punktvorgabe& vorgabe, const CheckedPlant& a, Energiedaten& energie,
                refrigerant::Kreislauf& kreis, Punktergebnis& ergebnis, CalculationHost& host);
bool Kreis_Rech(std::int16_t modus, const Punktvorgabe& vorgabe, const CheckedPlant& a, const RunRecord& lauf,
                Energiedaten& energie, refrigerant::Kreislauf& kreis, Punktergebnis& ergebnis, CalculationHost& host);
bool Kreis_Rech(std::int16_t modus, const Punktvorgabe& vorgabe, const CheckedPlant& a, const RunRecord& lauf,
                const Anlagenzahlen& z, const shell::Auslegungsvorgaben& vorgaben, Energiedaten& energie,
                refrigerant::Kreislauf& kreis, Punktergebnis& ergebnis, CalculationHost& host);

}  // namespace simulation
