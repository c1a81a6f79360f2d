#pragma once
// The plant: every input of one plant as the input form shows it, the values the configuration rules keep beside
// the inputs, and the plant settings the calculation is keyed on. Each member carries the name of the field it is
// (the control it binds to, or the variable it stands for); field_table.h lists them with their item in the plant
// record file, their kind, their default, their control and the list they index.
//
// A number box keeps the text as typed: messages repeat it, the file keeps it, the form shows it; its number is
// read from that text when a calculation starts. A list whose texts depend on the language holds the place of
// its entry, which is the same in every language (plant_lists.h); the texts appear only where the plant meets a
// person or a file. The member initialisers are the values of a plant before anything is read into it.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace plant {

// A number box: the text as it stands, and the number it holds (a blank text reads as 0).
struct Zahlfeld {
    std::string text;

    // The number, with "," or "." as the decimal separator; reading stops where the number ends.
    double Zahl() const;
    bool operator==(const Zahlfeld&) const = default;
};

// A choice in a list: the place of its entry in the field's list, or, for a text that is no entry (any text may
// be typed into a list box), that text. An entry shown with blanks around its text keeps the text as shown.
struct Wahl {
    static constexpr int kKein_Eintrag = -1;
    int eintrag = kKein_Eintrag;
    std::string text;  // the text shown, when it is no entry or not exactly the entry's text

    static Wahl Eintrag(int nr) { return {nr, ""}; }
    template <class E>
        requires std::is_enum_v<E>
    static Wahl Eintrag(E e) {
        return {static_cast<int>(e), ""};
    }
    static Wahl Getippt(std::string text) { return {kKein_Eintrag, std::move(text)}; }

    bool Ist_Eintrag() const { return eintrag != kKein_Eintrag; }
    template <class E>
        requires std::is_enum_v<E>
    bool operator==(E e) const {
        return eintrag == static_cast<int>(e);
    }
    bool operator==(const Wahl&) const = default;
};

// The brine temperature difference of an indirect system, K: its use temperature lies that far above its
// evaporating temperature plus the evaporator difference.
inline constexpr double kSole_K = 6;

// The values of a check box.
inline constexpr std::int16_t kAus = 0, kAn = 1, kGrau = 2;

// The defrost options in the order of their codes (the record's items 29 and 60).
enum class Abtauung : std::int16_t {
    ELABTau = 0, HeissGAbt = 1, KaltGAbt = 2, Umluft_Abt = 3, WSoleAbt = 4, ohneAbt = 5,
};

struct Anlage {
    // Project identity.
    std::string ProjektNam, ProBeschr, Str_Hnr, PLZ_ort;

    // Refrigerant, capacity, plant type, ranges and energy price.
    std::string KaelteM_Name;  // the refrigerant the plant is keyed on (item 1), in its registry spelling
    std::string KaelteM;       // the refrigerant as the list shows it
    Zahlfeld Q0;               // refrigerating capacity, kW
    Wahl Rechart_combo;        // plant type
    Wahl Tempbereich;          // temperature range
    Wahl AnwendBereich;        // application range (load profile)
    std::string Zus_Bez;       // additional designation
    Zahlfeld EnergKost;        // electricity price per kWh
    Zahlfeld Spezco2emission;  // kg CO2 per kWh of electricity
    Zahlfeld kWstunden;        // annual electric energy, kWh/a: a result, and the back-calculation's target

    // Funding-programme data.
    Zahlfeld WartungI;          // refrigerating capacity at the programme's design conditions, kW
    std::string Fullzustand;    // the funding operating point as text
    Zahlfeld Leitungsdimension;  // number of compressors
    std::string WaermeD;        // kept for the record only

    // Compressor.
    Wahl Anlagenart_Combo;            // plant kind
    Wahl Verdichterbauart;            // compressor construction
    Wahl verdichter_typ;              // compressor type
    Wahl RGart;                       // compressor capacity control
    std::int16_t ECO_OPT = kAus;      // economiser check box
    std::int16_t Check3D1 = kAus;     // suction-line/liquid-line heat exchanger (hidden, never ticked)

    // Condenser.
    Wahl VFlsize;                      // condenser size class
    Zahlfeld dtVerfl;                  // condenser temperature difference, K
    Wahl WinterRGart;                  // winter control: a temperature with "°C", or the entry for none
    Zahlfeld Tc;                       // condensing temperature (transcritical CO2: gas-cooler outlet), °C
    Zahlfeld P_gasK;                   // gas-cooler pressure, bar
    Zahlfeld Lueftcap;                 // condenser fans, kW
    std::string VERFL_Eff_combo = "A";  // efficiency class of the condenser fans
    std::int16_t ParaL_Check = kAus;   // the parallel-compression check box as it shows
    Zahlfeld tambient;                 // ambient temperature of the condenser, °C
    Wahl RGartL;                       // control of the condenser fans
    Wahl Vfl_typ;                      // condenser type
    Zahlfeld t_K_wasser;               // cooling-water or upper-stage temperature, °C
    Wahl AmbientT;                     // ambient level

    // Evaporator.
    Wahl vdsize;                        // evaporator size class
    Zahlfeld LueftcapVerDa;             // evaporator fans, kW
    std::string VERDA_Eff_combo = "B";  // efficiency class of the evaporator fans
    Zahlfeld Lamm_AB_combo{"7"};        // fin spacing, mm
    Zahlfeld t_nutz;                    // use temperature, °C
    Zahlfeld DT_v_combo;                // evaporator temperature difference, K
    bool Indir_opt = false;             // an indirect system (Indir_opt on), else direct (Dir_opt on)
    Zahlfeld t0;                        // evaporating temperature, °C
    bool Gleitopt = false;              // floating evaporating temperature (Gleitopt on), else constant (ConstOpt)
    Abtauung Abtauoption = Abtauung::ELABTau;  // the defrost option that is on
    Wahl Combo1;                        // expansion-valve design and operation

    // The second page: pumps, free cooling and heat recovery.
    Zahlfeld PumpCap;                  // secondary pumps at full load, kW
    Wahl RGartP;                       // control of the secondary pumps
    std::int16_t FreeC_Check = kAus;   // free cooling
    Zahlfeld dt_freeC;                 // temperature difference of the free-cooling heat exchanger, K
    Zahlfeld Pel_freeCool;             // free-cooling fans, kW
    std::int16_t WaterCheck = kAus;    // heat recovery for hot water
    Zahlfeld T_enth, M_enth;           // hot water: temperature °C, litres per day
    std::int16_t HeizCheck = kAus;     // heat recovery for heating
    Zahlfeld T_heat, Q_heat;           // heating: flow temperature °C, heating load kW

    // The reference location of the annual course.
    std::string Country_Name, City_Name;

    // What the last calculation left with the plant: whether an hourly year was simulated, and its defrost code.
    std::int16_t JahresSim_OK = 0;
    std::int16_t Abtau_Art = 0;

    // Kept by the configuration rules.
    std::int16_t Indirekt_Anlage = 0;  // 1 for the plant types with a brine circuit
    double dT_Sole = 0;                // brine temperature difference of an indirect system, K

    // The plant settings the calculation is keyed on.
    std::int16_t CO2_Transkrit = 0;  // 1 while the CO2 plant runs transcritical
    std::int16_t ParaL_flag = 0;     // parallel compression of the transcritical CO2 cycle
    double pGasK_bar = 0;            // gas-cooler pressure of the cycle, bar
    std::int16_t VerdTyp_Nr = 0;     // compressor type code 1 to 3
    std::int16_t VerdBauart_Nr = 0;  // compressor construction code (0: the calculation takes 2)
    std::int16_t ECO_flag = 0;       // economiser of the cycle

    // What the input form shows beside the values, as the rules leave it: the lists they build, the fields they
    // show or hide, offer or lock, and the captions they choose.
    std::vector<int> Tempbereich_Liste;       // the temperature ranges offered (places of their list)
    bool Vfl_typ_Gaskuehler = false;          // the condenser types offered begin with the gas-cooler word
    bool t_K_wasser_Kaskade = false;          // the upper-stage temperatures of a cascade offered, not cooling water
    bool t_K_wasser_sichtbar = true;          // the cooling-water field with its caption and unit
    bool t_K_wasser_Verfluessigung = false;   // a water-cooled condenser's caption names the condensing temperature
                                              // (a cascade's and a booster's always do), not the flow
    bool tambient_frei = true;                // the ambient temperature may be typed
    bool Umluft_Abt_frei = true;              // off-cycle air defrost offered
    bool ELABTau_frei = true;                 // electric defrost offered
    int Betriebspunkte_von = Wahl::kKein_Eintrag;  // the plant type named over the funding operating point

    // The condenser is the one the cascade type's pick chose by the refrigerant (the booster for CO2, water-cooled
    // otherwise), not one the user picked: it follows the refrigerant.
    bool Verfluessiger_vom_Kaskadentyp = false;
    // What the CO2 preset of plant type 3 (partly flooded evaporation at a floating evaporating temperature)
    // replaced: given back when the preset no longer applies and the fields still hold it.
    struct Vor_der_CO2_Vorgabe {
        Wahl Combo1;
        bool Gleitopt = false;
        bool operator==(const Vor_der_CO2_Vorgabe&) const = default;
    };
    std::optional<Vor_der_CO2_Vorgabe> vor_CO2_Vorgabe;

    bool operator==(const Anlage&) const = default;
};

}  // namespace plant
