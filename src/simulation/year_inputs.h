#pragma once
// The working values of one year simulation, read once from the plant before its first hour.
#include <cstdint>
#include <optional>
#include <string>

#include "checked_plant.h"
#include "plant/plant_record.h"

namespace simulation {

// A value the plant does not have (its box is not read for it) is none.
struct YearInputs {
    double tc_Winter = 0;       // winter condensing temperature, °C (0 without winter control)
    double Q0_Sim = 0;          // refrigerating capacity, kW
    double P_VflLuefter = 0;    // condenser fans at full load, kW
    bool VflLuefter_geregelt = true;
    std::optional<double> P_Pumpe;  // secondary pumps of a brine plant at full load, kW
    bool Pumpe_geregelt = true;
    double P_VerdaLuefter = 0;  // evaporator fans, kW
    double tWasser = 0;         // cold water, °C
    double dt_WTenth = 0;       // temperature difference of the hot-water heat recovery, K
    double DT_verfl = 0;        // temperature difference of the heating heat recovery, K
    std::optional<double> Q_WW_Tag;      // hot-water heat per day, kWh
    std::optional<double> Q_WW_h;        // the same per hour, kW
    std::optional<double> T_heat;        // heating flow temperature, °C
    std::optional<double> Q_heat;        // heating load, kW
    std::optional<double> dt_FreeC;      // temperature difference of the free-cooling heat exchanger, K
    std::optional<double> Pel_freeCool;  // free-cooling fans, kW
    double t_nutz = 0;          // use temperature, °C
    double DT_v = 0;            // evaporator temperature difference, K
    std::optional<double> tambient;    // room of an indoor condenser, °C
    std::optional<double> t_K_wasser;  // cooling water or upper stage, °C
    std::int16_t Abtau_Art = 0;
    double Abtau_Dauer = 0;     // defrost minutes per day
};

// The defrost kind of the selected option: 4 warm brine, 2 cold gas, 1 hot gas, 3 circulating air, 5 none,
// 0 electric when none is selected.
std::int16_t Abtau_Art_der_Optionen(plant::Abtauung option);

// Defrost minutes per day at the use temperature and evaporator difference, with the evaporator difference of
// the run dtV_K and that of the control type d_E: (a / 8) · 30 · d_E / 8, a = |t_nutz - DT_v| but at most
// dtV_K, shortened step by step the warmer the evaporator; none above +4 °C.
double Abtau_Dauer_pro_Tag(double t_nutz, double DT_v, double dtV_K, double d_E);

// The working values of the plant, with the three items of "SPEZBK.DAT" and the run's evaporator difference
// (already scaled by the refrigerant's factor).
YearInputs Laufwerte_lesen(const CheckedPlant& a, double dtV_K);

}  // namespace simulation
