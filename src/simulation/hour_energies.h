#pragma once
// What one simulated hour draws and recovers, once the cycle calculation has given its efficiency: the electric
// power and energy of the compressors (or the free-cooling fans), condenser fans, evaporator fans, defrosting and
// pumps, the water of a wetted condenser, and the heat that heat recovery gives to hot water and heating. Each
// hour stands for that hour on every day of its month, so its energies are its powers times the month's days.
#include <memory>
#include <optional>

#include "point_results.h"
#include "year_inputs.h"

namespace simulation {

// The conditions of the hour.
struct HourPoint {
    double L = 0;          // load, %
    double D = 0;          // days of the month
    double t_h = 0;        // outdoor temperature, °C
    double t = 0;          // air temperature at the condenser, °C
    double dtc = 0;        // condenser difference, K
    double tc = 0;         // condensing temperature, °C
    double wz = 0;         // water evaporated by a wetted condenser (positive) or none
    double f_ad = 0;       // water factor of a wetted condenser
    double EER = 0;        // efficiency of the hour's cycle
    double t2 = 0;         // discharge temperature, °C
    double Q_Enthitz = 0;  // heat of the discharge-gas superheat at full capacity, kW
    // The evaporating temperature of the hour's cycle (°C) and the ideal (Carnot) efficiency of that and of the
    // condensing temperature the hour line shows, 0 when they give no lift: the hours the method's factors rate at or
    // above it are counted and said.
    double t0 = 0;
    double EER_Carnot = 0;
    // The efficiency of the hour's own cycle, before the method's factors (capacity over the compressor's work), the
    // ideal efficiency of the temperatures that cycle ran at, and the work the compressor model's law gives it before
    // the isentropic floor, kW: an hour stands only with a cycle below its ideal one, a condensation above the
    // evaporation and positive work from the law. CO2 with floating evaporation far below its gas cooler runs its
    // cycle at a gas-cooler outlet shifted with the evaporation, away from the temperature of the line.
    double EER_Kreislauf = 0;
    double EER_Carnot_Kreislauf = 0;
    double P_Gesetz = 0;
    // The compressors' work before the method's factors and the isentropic work of their compressions, kW (none where
    // the tables cannot give it above 0); a transcritical CO2 hour stands only on its isentropic work.
    double P_Kreislauf = 0;
    std::optional<double> P_Isentrop{};
    // The main compressor's mass flow, kg/s, the refrigerating effect of each kilogram and what of it evaporates,
    // kJ/kg: an hour stands only where its refrigerant moves and takes heat from the evaporator by evaporating there
    // (what enters the expansion lies below the saturated vapour at the evaporating pressure).
    double m_KM = 0;
    double Kaelteeffekt = 0;
    double Verdampft = 0;
    bool transkritisch = false;
    double pGK = 0;  // the gas-cooler pressure of a transcritical hour, bar
    // The flash gas of a transcritical hour's intermediate pressure, kg/s (0 where none forms, and without): drawn by
    // the parallel compressor, or by the main compressor with the evaporator's flow.
    double m_Flashgas = 0;
    // The head-pressure control held the hour at the lowest condensing pressure the plant can run at: its air or
    // water gave no hour that could stand (tc is then the held temperature; a transcritical hour's pGK the raised
    // gas-cooler pressure).
    bool gehalten = false;
    // Its own cycle, where it did not stand as its air or water gave it: why, with the figures that say so.
    std::shared_ptr<const Eigener_Kreislauf> Vor_dem_Halten{};
};

// Whether the method's factors rate an hour with load at or above the ideal (Carnot) efficiency of its
// temperatures. Its figure stands; the year counts and says it.
inline bool Ueber_Carnot(const HourPoint& p) { return p.L > 0 && p.EER_Carnot > 0 && p.EER >= p.EER_Carnot; }

// The hour's values as the hourly result file shows them.
struct HourValues {
    double P_V = 0;   // compressors, or the free-cooling fans in a free-cooling hour, kW
    double P_F = 0;   // condenser fans, kW
    double P_E = 0;   // evaporator fans, kW
    double P_A = 0;   // defrosting before the factor of the defrost kind, kW
    double E_h = 0;   // electric energy of all consumers over the month's days, kWh
    double Heizbedarf = 0;  // heating demand of the heating heat recovery serves, kW; 0 without it
    double Q_Hr = 0;  // heat to the heating, kW
    double Q_WWr = 0; // heat to the hot water, kW
    double H = 0;     // share of the heating demand covered, 0 to 1
    double WW = 0;    // share of the hot-water demand covered, %, one decimal
    bool FC = false;  // free cooling carries the hour: its compressors are off and recover no heat
};

// One hour of a run, as the hourly result file writes it.
struct HourRow {
    HourPoint p;
    HourValues v;
};

// Sums over the hours of a run.
struct YearSums {
    double E_V = 0, E_A = 0, E_F = 0, E_E = 0, E_P = 0;  // compressors, defrosting, condenser and evaporator fans,
                                                         // pumps, kWh
    double Summe_Last = 0;        // load fraction times days, over the hours with load
    double Summe_EER = 0;         // efficiency times load fraction times days
    double Summe_Heizbedarf = 0;  // heating demand, kWh
    double WRG_WW_kWh = 0;        // heat to the hot water, kWh
    double WRG_Heiz_kWh = 0;      // heat to the heating, kWh
    double kWh_FreeC = 0;         // compressor energy saved by free cooling, kWh
    double Wasser_kg = 0;         // water of a wetted condenser, kg
    double COP_min = 38, COP_max = 0;  // lowest and highest efficiency of the hours with load, 0.01
    int Stunden_ueber_Carnot = 0;      // hours the method rates at or above the ideal cycle (Ueber_Carnot)
    double Last_ueber_Carnot = 0;      // their load fraction times days
    // Hours with load the head-pressure control held (HourPoint::gehalten): those that condense, with the highest
    // condensing temperature they were held at, °C; the transcritical ones, with the highest gas-cooler pressure, bar,
    // and outlet temperature, °C, they ran at.
    int Stunden_gehalten = 0;
    double tc_gehalten = 0;
    int Stunden_gehalten_Gaskuehler = 0;
    double pGK_gehalten = 0;
    double tGK_gehalten = 0;
};

// The plant's values of the run that the hours read; the hours change two of them: the water-cooled and cascade
// condensers have no condenser fans, and free cooling gives a plant without pumps pumps of 3 % of its capacity.
struct HourPlant {
    YearInputs w;
    bool WaterCheck = false, HeizCheck = false, FreeC_Check = false;
    bool Indirekt_Anlage = false;
};

// Steps of one hour with a computed cycle; adds the hour to the sums and leaves its values for the file.
void Stunde_rechnen(const HourPoint& p, HourPlant& anlage, HourValues& v, YearSums& summen);

// The heat (kJ/kg) the water of a wetted condenser takes as it evaporates, by the formula of the water
// consumption: at the air temperature t plus the free-cooling difference dt_FreeC, whether free cooling is on or
// not. No water can be calculated where it is not above 0.
double Verdunstungswaerme(double t, double dt_FreeC);

// The defrost kind's factor on the defrost energy: electric 1, hot and cold gas 0.075, circulating air 0.12,
// warm brine 0.1, none 0.
double Abtau_Faktor(std::int16_t Abtau_Art);

}  // namespace simulation
