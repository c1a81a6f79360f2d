#pragma once
// The state of one refrigerant cycle calculation: what its caller sets for the cycle and every state point the
// refrigerant routines leave. A value: each caller (a design point, a year's run, the diagram, the protocol) owns
// its own and hands it to the routines, which read and write only the cycle they are given.
// Temperatures in K unless a name says otherwise, pressures in bar absolute, enthalpies in kJ/kg,
// densities in kg/m3, heat flows and powers in kW, mass flows in kg/s.
#include <cstdint>

namespace refrigerant {

// One row of a saturation table after reading. After a lookup by pressure the key pressure stands
// in t_K and the temperature in the field of that pressure (pFl for the dew point, pDa for the
// bubble point).
struct Satt_Zeile {
    double t_K = 0;    // saturation temperature (the search key)
    double pFl = 0;    // dew-point pressure
    double pDa = 0;    // bubble-point pressure
    double hDa = 0;    // vapour enthalpy h''
    double hFl = 0;    // liquid enthalpy h'
    double rhoFl = 0;  // liquid density, cut to 0.01
    double rhoDa = 0;  // vapour density, cut to 0.01
};

// Evaporator side of the cycle.
struct Satt_t0_Typ {
    double pDa_t0 = 0;      // bubble-point pressure at the evaporating temperature
    double p0 = 0;          // evaporating pressure (blends: raised towards the bubble point)
    // The dew-point temperature of the evaporating pressure, K: the evaporating temperature, for a blend, whose
    // evaporating pressure is raised towards the bubble point, above it. The vapour at the evaporator's outlet starts
    // there.
    double T_Tau = 0;
    double hFl_t0 = 0;
    double hDa_t0 = 0;
    double rhoDa_t0 = 0;
    double rhoSaug = 0;     // suction-gas density at the compressor inlet
    double rhoSaug_dp = 0;  // the same after the suction-line pressure drop (set by the plant calculation)
    double pc = 0;          // condensing pressure (transcritical CO2: gas-cooler pressure)
};

// Condenser side of the cycle.
struct Satt_tc_Typ {
    double hFl_tc = 0;
    double hDa_tc = 0;
    double rhoDa_tc = 0;
    double dpdT_t0 = 0;    // rise of the dew-point pressure over 1 K above the evaporating state, bar/K
    double dpdT_Verh = 0;  // the same over 1 K above the condensing temperature, divided by dpdT_t0
};

// Results of the property correlations.
struct Stoffwerte_Typ {
    double kappa_eff = 0;    // effective compression exponent
    double cpDa_t2 = 0;      // vapour heat capacity at the discharge state, kJ/(kg K)
    double cpDa_Ueberh = 0;  // ... at the evaporator outlet
    double cpDa_Saug = 0;    // ... at the compressor inlet
    double M_Mol = 0;        // molar mass, g/mol
    double cpFl = 0;         // liquid heat capacity, kJ/(kg K)
};

// Cycle results of one operating point.
struct Kreis_Zustand_Typ {
    double t0_K = 0;
    double tc_K = 0;          // condensing (transcritical CO2: gas-cooler outlet) temperature
    double P_Verd_kW = 0;     // compressor power
    double Q_Enthitz_kW = 0;  // heat of the discharge-gas superheat
    double m_KM = 0;          // refrigerant mass flow through the main compressor
};

// What the callers set before the state points are computed.
struct Kreis_Vorgabe_Typ {
    double Ueberh_K = 0;  // superheat at the evaporator outlet, K
    double tSaugEnd = 0;  // suction-gas temperature at the compressor inlet, °C
    double Unterk_K = 0;  // liquid subcooling, K
};

// Values at the intermediate pressure (economiser, transcritical CO2).
struct Mitteldruck_Typ {
    double m_MD = 0;
    double m_ND = 0;
    double rhoDa_MD = 0;
    double rhoSaug_MD = 0;
    double Q_ECO_kW = 0;
    double Unterk_ECO_K = 0;
    double ECO_Verh = 0;
};

struct Kreislauf {
    // The kind of cycle and its compressor, as the caller sets them.
    std::int16_t CO2_Transkrit = 0;  // 1 while a CO2 plant runs above the critical point; any value but 0 takes
                                     // the transcritical pressure law of the compressor model
    std::int16_t ParaL_flag = 0;     // 1: a parallel compressor of the transcritical cycle
    std::int16_t ECO_flag = 0;       // 1..9: economiser in the cycle
    std::int16_t WT_SLFL_flag = 0;   // suction-line/liquid-line heat exchanger
    std::int16_t VerdTyp_Nr = 0;     // compressor type code
    std::int16_t VerdBauart_Nr = 0;  // compressor construction code
    double pGasK_bar = 0;            // gas-cooler pressure of transcritical CO2, bar, which the caller sets
    double Bauart_Faktor = 0;        // construction factor the plant calculation takes from Bauart_Faktor_find

    Kreis_Vorgabe_Typ Kreis_Vorgabe;
    double Q0_kW = 0;       // refrigerating capacity of the operating point
    double dp_SL_mbar = 0;  // pressure drops of suction and discharge line
    double dp_DL_mbar = 0;

    // The state points of the cycle.
    Satt_t0_Typ Satt_t0;
    Satt_tc_Typ Satt_tc;
    Stoffwerte_Typ Stoffwerte;
    Kreis_Zustand_Typ Kreis_Zustand;
    Mitteldruck_Typ Mitteldruck;
    double h_t2 = 0;  // discharge-gas enthalpy of transcritical CO2
    double p_MD = 0;  // intermediate pressure of transcritical CO2 and its saturation temperature, °C
    double t_MD = 0;

    bool Tabelle_gemeldet = false;  // the calculation has said why it stopped (a missing table, a point beyond the
                                    // tables or the compressor model): it says it once
};

}  // namespace refrigerant
