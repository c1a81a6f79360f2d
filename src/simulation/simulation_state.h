#pragma once
// Program-wide values of the plant calculation that outlive one calculation: the energy data the configuration
// rules keep, the values of the last operating point that other windows and the year simulation read, and the
// annual energies the year simulation leaves for the annual summary. One instance, `sim`; tests reset it.
#include <cstdint>
#include <string>

namespace simulation {

struct Simulations_Zustand {
    // Energy data, the five items of "energk.dat" in file order; the rules' energy-file reader and writer set them.
    double Betr_Std = 0;        // operating hours per day
    double Energie_Faktor = 0;  // energy factor; the calculation multiplies it by Verd_Faktor and stores it back
    double Strompreis = 0;      // price of electricity per kWh
    double Betr_Tage = 0;       // operating days per year
    double CO2_Faktor = 0;      // kg CO2 per kWh of electricity

    double Verd_Faktor = 0;  // factor on the compressor power; 0 until the first call in mode 0, 3 or 5 sets it to 1

    // Values of the last operating point.
    double dtc_Winter = 0;    // winter lowering of the condensing temperature, K
    double tcWinter_min = 0;  // lowest winter condensing temperature, °C
    double EER_Punkt = 0;     // efficiency of the point (refrigerating capacity / compressor power)
    double EER_Std = 0;       // the same after the refrigerant factor, in the point modes
    double EER_Carnot = 0;    // the ideal efficiency of the point's temperatures; 0 when they give no lift
    double tEnd_Verd = 0;     // compressor discharge temperature, °C
    double tc_Auslegung = 0;  // design condensing temperature, °C (number of the Tc text)
    double pGK_Wert = 0;      // gas-cooler pressure of a transcritical CO2 plant, bar (number of the P_gasK text)
    double Betr_Kosten = 0;   // annual operating cost
    double pc_min = 0;        // lowest condensing pressure of the last calculation that found it, bar: of the
                              // design point's winter control, or over the hours of a year
    std::int16_t Rech_done = 0;  // 1 once a cycle calculation has run

    // Annual electric energies of the last year simulation, kWh/a.
    double kWh_Verd = 0;   // compressors
    double kWh_Abtau = 0;  // defrosting
    double kWh_Verfl = 0;  // condenser fans
    double kWh_VerDa = 0;  // evaporator fans
    double kWh_Pumpe = 0;  // pumps

    // The other annual figures of the last year simulation.
    double kWh_FreeC = 0;        // electric energy saved by free cooling, kWh/a
    double Wasser_kg = 0;        // water of a wetted condenser, kg/a
    double WRG_WW_kWh = 0;       // heat recovered for hot water, kWh/a
    double WRG_WW_Anteil = 0;    // share of the hot-water demand it covers, %, one decimal
    double WRG_Heiz_kWh = 0;     // heat recovered for heating, kWh/a
    double WRG_Heiz_Anteil = 0;  // share of the heating demand it covers, %, one decimal
    double Saison_Wert = 0;      // the seasonal ratio

    // The efficiency results handed to the protocol and the results viewer.
    double COP_min = 0;        // lowest and highest hourly efficiency, 0.01
    double COP_max = 0;
    double MEPS_Wert = 0;      // the required minimum efficiency, 0.01
    double Eff_Wert = 0;       // the achieved seasonal ratio the MEPS test compared
    std::string Eff_Kennzahl;  // "SEPR", "SEER" or "ESEER"
    std::int16_t JahresSim_OK = 0;  // 1 when the method uses the hourly simulation, 0 for "ESEER"
    std::int16_t Abtau_Art = 0;  // defrost: 0 electric, 1 hot gas, 2 cold gas, 3 circulating air, 4 brine, 5 none
};

extern Simulations_Zustand sim;

}  // namespace simulation
