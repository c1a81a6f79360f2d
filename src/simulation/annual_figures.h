#pragma once
// The annual figures of a year simulation: the electric energy per consumer, the water and the recovered heat,
// the efficiency range of the hours and the seasonal ratio. A run without hours has none (all 0).

namespace simulation {

struct Jahreswerte {
    double kWh_Verd = 0;   // compressors, kWh/a
    double kWh_Abtau = 0;  // defrosting
    double kWh_Verfl = 0;  // condenser fans
    double kWh_VerDa = 0;  // evaporator fans
    double kWh_Pumpe = 0;  // pumps

    double kWh_FreeC = 0;        // electric energy saved by free cooling, kWh/a
    double Wasser_kg = 0;        // water of a wetted condenser, kg/a
    double WRG_WW_kWh = 0;       // heat recovered for hot water, kWh/a
    double WRG_WW_Anteil = 0;    // share of the hot-water demand it covers, %, one decimal
    double WRG_Heiz_kWh = 0;     // heat recovered for heating, kWh/a
    double WRG_Heiz_Anteil = 0;  // share of the heating demand it covers, %, one decimal

    double COP_min = 0;  // lowest and highest hourly efficiency, 0.01
    double COP_max = 0;
    double Saison_Wert = 0;  // the seasonal ratio

    // The hours with load whose efficiency the method's factors rate at or above the ideal (Carnot) efficiency of
    // their temperatures, and their share of the year's cold, %, one decimal. Their figures are the method's.
    int Stunden_ueber_Carnot = 0;
    double Kaelte_ueber_Carnot = 0;
};

// The electric energy of all consumers, kWh/a, the compressors' taken times the factor on their power.
inline double Jahresenergie(const Jahreswerte& j, double Verd_Faktor) {
    return Verd_Faktor * j.kWh_Verd + j.kWh_Abtau + j.kWh_Verfl + j.kWh_VerDa + j.kWh_Pumpe;
}

}  // namespace simulation
