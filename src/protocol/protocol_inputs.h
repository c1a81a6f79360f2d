#pragma once
// What the protocol reads of the plant input form and of the last calculation: the record the input form
// fills and hands to the protocol's opening routine (Erg_start): the plant as the form shows it, whose fields the
// protocol prints as their texts in the user's language, and the form's captions and results, each field named
// for the control or variable it stands for and holding its text as shown (a label its caption).
#include <array>
#include <cstdint>
#include <string>

#include "plant/plant_record.h"
#include "shell/print_services.h"

namespace protocol {

// The efficiency results of the calculation, as the protocol and the results viewer read them.
struct Sim_Kennwerte {
    double COP_min = 0;  // lowest and highest hourly COP of the year simulation, rounded to two decimals
    double COP_max = 0;
    double MEPS_Wert = 0;  // the required minimum efficiency, rounded to two decimals
    double Eff_Wert = 0;   // the achieved seasonal value; the protocol window refreshes it from LeistZ
    std::string Eff_Kennzahl;  // "SEPR", "SEER" or "ESEER"
    std::int16_t Abtau_Art = 0;  // defrost: 0 electric, 1 hot gas, 2 cold gas, 3 circulating air, 4 brine, 5 none
    // The hours the method's factors rate at or above the ideal (Carnot) cycle of their temperatures, and their
    // share of the year's cold, %.
    int Stunden_ueber_Carnot = 0;
    double Kaelte_ueber_Carnot = 0;
};

struct ProtokollEingaben {
    std::string Caption;  // the input form's caption: the title of the protocol window and of the printout

    plant::Anlage Anlage;  // the plant: project and site, design data, evaporator, condenser, compressor, pumps
    shell::Seitenkopf Kopf;  // what the page heads name: the plant's project and site with the form's captions

    // Results of the calculation: the labels LeistZ and co2consum and the energy grid ERG_Spread, rows 1 to 13
    // and columns 1 to 3 (part, kWh/a, percentage; index 0 unused); the annual energy is the plant's kWstunden.
    std::string LeistZ, co2consum;
    std::array<std::array<std::string, 4>, 14> ERG_Spread;

    // Pressures in bar absolute: p0 and pc of the design point at the evaporating and condensing temperature the
    // form shows (pc of transcritical CO2 is its gas-cooler pressure), and pc_min, the lowest condensing pressure
    // of the last calculation.
    double p0 = 0, pc = 0, pc_min = 0;

    Sim_Kennwerte Kennwerte;
};

// The protocol's program-wide values.
struct Protokoll_Zustand {
    // The project and site lines of the protocol's page heads, refreshed from the input form each time a protocol
    // is prepared.
    shell::Seitenkopf Kopf;
};

extern Protokoll_Zustand protokoll;

// The protocol text file in the current folder.
inline constexpr const char* Protokoll_Datei = "ergEN1.DAT";

}  // namespace protocol
