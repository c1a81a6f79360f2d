#pragma once
// The plant as the cycle calculation reads it: the texts, choices and flags of the input form's controls and the
// values the configuration rules keep on the form, taken from the form when a calculation starts. Field names are
// the names of the controls and form variables they come from. Texts are kept exactly as the controls hold them;
// the calculation trims where it compares trimmed.
#include <cstdint>
#include <string>

namespace simulation {

// The plant's settings that the configuration rules keep beside the fields. A calculation starts from them and
// works on its own copy: a design point, an hour or a run gives back how it left them.
struct Anlageneinstellungen {
    std::string KaelteM_Name;        // the refrigerant the plant is keyed on, in its registry spelling
    std::int16_t CO2_Transkrit = 0;  // 1 while the CO2 plant runs transcritical
    std::int16_t ParaL_flag = 0;     // parallel compression of the transcritical CO2 cycle
    double pGasK_bar = 0;            // gas-cooler pressure of the cycle, bar
    std::int16_t VerdTyp_Nr = 0;     // compressor type code 1 to 3
    std::int16_t VerdBauart_Nr = 0;  // compressor construction code (0: the calculation takes 2)
    double dtV_K = 0;                // evaporator temperature difference of the cycle, K

    bool operator==(const Anlageneinstellungen&) const = default;
};

struct PlantInputs {
    // Text boxes, read as numbers ("," or "." as decimal separator, a blank text counts as 0).
    std::string Q0;      // refrigerating capacity, kW
    std::string t0;      // evaporating temperature, °C
    std::string Tc;      // condensing temperature, for transcritical CO2 the gas-cooler outlet temperature, °C
    std::string P_gasK;  // gas-cooler pressure, bar (transcritical CO2 only)

    // Combo boxes, compared as texts with the language captions that fill them.
    std::string KaelteM;           // refrigerant as the list shows it (its factor in the energy summary)
    std::string Combo1;            // expansion kind
    std::string Anlagenart_Combo;  // plant kind: compact or multi-compressor, single- or two-stage
    std::string Verdichterbauart;  // compressor construction
    std::string verdichter_typ;    // compressor type
    std::string Rechart_combo;     // plant type
    std::string RGart;             // compressor control type
    std::string WinterRGart;       // winter condensing temperature ("20 °C") or the "no winter control" item
    std::string AnwendBereich;     // application range

    // Check boxes (value 0 unchecked, 1 checked, 2 grey) and option buttons (selected or not).
    std::int16_t Check3D1 = 0;  // suction-line/liquid-line heat exchanger
    std::int16_t ECO_OPT = 0;   // economiser
    bool Gleitopt = false;      // floating evaporating temperature

    // Form variables that the configuration rules keep.
    double dtVerfl_Wert = 0;           // condenser temperature difference, K (number of the dtVerfl text)
    std::int16_t Indirekt_Anlage = 0;  // 1 for the indirect plant types

    // What the year simulation, the MEPS test and the back-calculation read besides.
    // Text boxes, read as numbers.
    std::string t_nutz;           // use temperature, °C
    std::string Lueftcap;         // condenser fan power, kW
    std::string LueftcapVerDa;    // evaporator fan power, kW
    std::string PumpCap;          // secondary pumps at full load, kW
    std::string T_enth, M_enth;   // hot water of the heat recovery: temperature °C, litres per day
    std::string T_heat, Q_heat;   // heating of the heat recovery: flow temperature °C, heating load kW
    std::string dt_freeC;         // temperature difference of the free-cooling heat exchanger, K
    std::string Pel_freeCool;     // fan power of free cooling, kW
    std::string EnergKost;        // price of electricity per kWh
    std::string Spezco2emission;  // kg CO2 per kWh of electricity
    std::string kWstunden;        // annual electric energy, kWh/a (the back-calculation's target)
    // Combo boxes.
    std::string Tempbereich;  // temperature range
    std::string DT_v_combo;   // evaporator temperature difference, K
    std::string RGartL;       // condenser fan control
    std::string RGartP;       // pump control
    std::string Vfl_typ;      // condenser type
    std::string tambient;     // temperature of the room that houses an indoor condenser, °C
    std::string t_K_wasser;   // cooling-water temperature, °C
    // Check boxes (on at value 1) and option buttons.
    std::int16_t WaterCheck = 0;   // heat recovery for hot water
    std::int16_t HeizCheck = 0;    // heat recovery for heating
    std::int16_t FreeC_Check = 0;  // free cooling
    bool Indir_opt = false;        // indirect system
    // Defrost kind; with none selected the defrost is electric.
    bool WSoleAbt = false;    // warm brine
    bool KaltGAbt = false;    // cold gas
    bool HeissGAbt = false;   // hot gas (the option HeißGAbt)
    bool Umluft_Abt = false;  // circulating air
    bool ohneAbt = false;     // none

    Anlageneinstellungen Einstellungen;

    bool operator==(const PlantInputs&) const = default;
};

}  // namespace simulation
