#pragma once
// Program-wide state of the pressure-enthalpy diagram, and the variables of the diagram window that
// outlive the window's controls (they keep their values for the whole run).
#include <cstdint>
#include <string>

#include "plant/plant_record.h"

namespace diagram {

struct Diagramm_Zustand {
    std::int16_t LogPh_Modus = 0;  // 2 draw on the window, 5 on the printer (1, 3, 4, 6 known, never set)
    plant::Wahl Verd_Typ;          // evaporation type of the plant
    std::string Dia_Stufentext;    // "Komp" or "2stage": the plant's stage text for the chart
    std::int16_t Stufen_Anz = 0;   // compression stages of the two-stage plant kinds (1 or 2)
    double pMD_Dia = 0;            // intermediate pressure of the chart, bar a
    double tMD_Dia = 0;            // its saturation temperature, °C
};

extern Diagramm_Zustand dia;

// Variables of the diagram window.
struct logpH_Variablen {
    double pDia_max = 0;      // top pressure of the last drawing, bar a
    double pDia_Dekaden = 0;  // decades of the last drawing
    double tcK_Start = 0;     // condensing temperature of the design pass, K
    std::int16_t Druck_aktiv = 0;  // 1 while the print button's handler runs
};

extern logpH_Variablen logpH_Var;

}  // namespace diagram
