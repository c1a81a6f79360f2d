#pragma once
// Opening the diagram from the plant input form (LogPh_zeig): the cycle settings of the form's fields go into
// the refrigerant state and the diagram's variables, the refrigerant is checked, the form computes the design
// point and the diagram window is shown modally.
//
// Refrigerant state (refrigerant::KM). The caller leaves the plant's refrigerant and cycle kind there:
// KaelteM_Name, CO2_Transkrit, ParaL_flag, VerdTyp_Nr, VerdBauart_Nr. The opening sets WT_SLFL_flag, ECO_flag,
// Kreis_Zustand.t0_K and tc_K, dp_SL_mbar and dp_DL_mbar (0), and for transcritical CO2 pGasK_bar and
// Satt_t0.pc; KM_Bereich settles the name and its range, and the form's Kreis_Rech leaves the design point
// (Satt_t0, Satt_tc, Stoffwerte, Kreis_Zustand, Kreis_Vorgabe, Mitteldruck, Q0_kW, p_MD, t_MD). Every drawing
// of the window starts from that design point and puts it back, so the caller finds the design point there
// afterwards, not the chart's last pass.
#include <string>

#include "shell/input_form.h"

namespace diagram {

// What the opening reads of the plant input form: each field carries the name of the control it stands for
// and holds its text as shown, or for a check box whether it is ticked.
struct DiagrammEingaben {
    std::string Combo1;            // evaporation type
    bool Check3D1 = false;         // suction-line/liquid-line heat exchanger
    std::string Anlagenart_Combo;  // plant kind
    std::string t0, Tc;            // evaporating and condensing temperature, °C
    bool ECO_OPT = false;          // economiser
    std::string WinterRGart;       // winter regulation: the lowest condensing temperature with "°C"
    std::string P_gasK;            // gas-cooler pressure, bar
};

// The input form's diagram button and menu. Sets Sub_Form_shown to 1 once the window has closed. A refrigerant
// whose table file for the chart is missing gets the refrigerant routines' message and no window.
void LogPh_zeig(const DiagrammEingaben& eingaben, shell::Eingabeform& form);

}  // namespace diagram
