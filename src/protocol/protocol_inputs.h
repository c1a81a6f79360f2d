#pragma once
// What the protocol reads of the plant input form and of the last calculation: the record the input form
// fills and hands to the protocol's opening routine (Erg_start): the plant as the form shows it, whose fields the
// protocol prints as their texts in the user's language, and the results record of the calculation, whose figures
// it prints and whose verdict it states as the calculation formed them.
#include <cstdint>
#include <optional>
#include <string>

#include "plant/plant_record.h"
#include "plant/plant_results.h"
#include "shell/print_services.h"

namespace protocol {

struct ProtokollEingaben {
    std::string Caption;  // the input form's caption: the title of the protocol window and of the printout

    plant::Anlage Anlage;  // the plant: project and site, design data, evaporator, condenser, compressor, pumps
    shell::Seitenkopf Kopf;  // what the page heads name: the plant's project and site with the form's captions

    // The results of the last calculation: the method, the annual figures, the annual CO2, the result grid and the
    // verdict with its minimum; the annual energy is the plant's kWstunden.
    plant::PlantResults Ergebnis;
    // The defrost the plant's options choose: 0 electric, 1 hot gas, 2 cold gas, 3 circulating air, 4 brine, 5 none.
    std::int16_t Abtau_Art = 0;
    // The plant has a brine circuit, whose pumps the calculation counts.
    bool Sole_Pumpen = false;
    // The winter control holds the plant's condensing temperature in winter; a water-cooled condenser or a cascade
    // stage condenses at the temperature of its cooling water or upper stage, whatever the winter control says.
    bool Winterregelung = true;

    // Pressures in bar absolute: p0 and pc of the design point at the evaporating and condensing temperature the
    // form shows (pc of transcritical CO2 is its gas-cooler pressure), and pc_min, the lowest condensing pressure
    // of the last calculation.
    double p0 = 0, pc = 0, pc_min = 0;
    // The condensing temperature of pc_min, °C, where the year found it another than the winter control's.
    std::optional<double> tc_min;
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
