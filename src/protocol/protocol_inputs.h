#pragma once
// What the protocol reads of the plant input form and of the last calculation: the record the input form
// fills and hands to the protocol's opening routine (Erg_start). Each field carries the name of the control or
// variable it stands for and holds that control's text as shown (a list its shown item, a label its caption).
#include <array>
#include <cstdint>
#include <string>

namespace protocol {

// The efficiency results of the calculation, as the protocol and the results viewer read them.
struct Sim_Kennwerte {
    double COP_min = 0;  // lowest and highest hourly COP of the year simulation, rounded to two decimals
    double COP_max = 0;
    double MEPS_Wert = 0;  // the required minimum efficiency, rounded to two decimals
    double Eff_Wert = 0;   // the achieved seasonal value; the protocol window refreshes it from LeistZ
    std::string Eff_Kennzahl;  // "SEPR", "SEER" or "ESEER"
    std::int16_t Abtau_Art = 0;  // defrost: 0 electric, 1 hot gas, 2 cold gas, 3 circulating air, 4 brine, 5 none
};

struct ProtokollEingaben {
    std::string Caption;  // the input form's caption: the title of the protocol window and of the printout

    // Project and site.
    std::string ProjektNam, ProBeschr, Str_Hnr, PLZ_ort;
    std::array<std::string, 12> WRGEinsp;  // label captions; 9 street, 10 postcode and town, 11 site heading

    // Plant and design data.
    std::string Rechart_combo, AnwendBereich, Q0, KaelteM, Tempbereich, AmbientT, tambient, WartungI, Fullzustand,
        Zus_Bez;
    // Evaporator.
    std::string VERDA_Eff_combo, t0, vdsize, DT_v_combo, t_nutz, Lamm_AB_combo, LueftcapVerDa, Combo1;
    bool Dir_opt = false;  // direct system
    // Condenser.
    std::string Vfl_typ, VERFL_Eff_combo, Tc, VFlsize, dtVerfl, Lueftcap, RGartL;
    // Compressor and pumps.
    std::string verdichter_typ, Verdichterbauart, Leitungsdimension, RGart, WinterRGart, PumpCap, RGartP;
    std::string Spezco2emission;

    // Results of the calculation: the labels LeistZ and co2consum, the field kWstunden and the energy grid
    // ERG_Spread, rows 1 to 13 and columns 1 to 3 (part, kWh/a, percentage; index 0 unused).
    std::string LeistZ, kWstunden, co2consum;
    std::array<std::array<std::string, 4>, 14> ERG_Spread;

    // Pressures in bar absolute: p0 and pc of the design point at the evaporating and condensing temperature the
    // form shows (pc of transcritical CO2 is its gas-cooler pressure), and pc_min, the lowest condensing pressure
    // of the last calculation.
    double p0 = 0, pc = 0, pc_min = 0;

    Sim_Kennwerte Kennwerte;
};

// The protocol's program-wide values.
struct Protokoll_Zustand {
    // Project name and description, refreshed from the input form each time a protocol is prepared.
    std::string Proj_Name, Proj_Beschr;
    // The head lines of the page heads: label and value joined by the two-column marker.
    std::string Prot_Strasse, Prot_Ort, Prot_Standort;
    // The line under "Umsetzung :" at the end of the protocol.
    std::string Hersteller_Txt = "Wendrasol - Effizienznachweis für Kälte- und Klimaanlagen";
};

extern Protokoll_Zustand protokoll;

// The protocol text file in the current folder.
inline constexpr const char* Protokoll_Datei = "ergEN1.DAT";

}  // namespace protocol
