#pragma once
// Opening the diagram from the plant input form (LogPh_zeig): the cycle settings of the form's fields go into
// a cycle of the diagram's own and the diagram's variables, the refrigerant is checked, the form computes the
// design point into that cycle and the diagram window is shown modally on it.
//
// The record names the plant's refrigerant and its transcritical state; the opening writes no program state: the
// form's design point carries the plant's cycle settings (the gas-cooler pressure, the parallel compression the
// drawings follow, the compressor codes), and every drawing of the window starts from it.
#include <cstdint>
#include <optional>
#include <string>

#include "plant/plant_record.h"
#include "shell/input_form.h"
#include "shell/print_services.h"

namespace diagram {

// What the opening reads of the plant input form: each field carries the name of the control it stands for
// and holds its number as the input check took it, a list's choice as the plant holds it, or for a check box
// whether it is ticked.
struct DiagrammEingaben {
    plant::Wahl Combo1;            // evaporation type
    bool Check3D1 = false;         // suction-line/liquid-line heat exchanger
    plant::Wahl Anlagenart_Combo;  // plant kind
    double t0 = 0, Tc = 0;         // evaporating and condensing temperature, °C
    bool ECO_OPT = false;          // economiser
    std::optional<double> WinterRGart;  // the lowest condensing temperature of the winter control, °C; none without
    // The condensing temperature of the lowest condensing pressure of the year calculated for the inputs the form
    // shows, °C; none before such a year. The winter pass is drawn there, at the pressure the protocol prints.
    std::optional<double> Winter_des_Jahres;
    // The winter control holds the plant's condensing temperature: not for a water-cooled condenser or a cascade or
    // booster stage, which condense at their cooling water's or upper stage's temperature. Only then has the chart a
    // winter pass, as only then the protocol prints a winter-control line.
    bool Winterregelung = true;
    std::optional<double> P_gasK;       // gas-cooler pressure of a transcritical plant, bar (0: its box's default)
    std::string KaelteM_Name;      // the plant's refrigerant, as the plant is keyed on it
    std::int16_t CO2_Transkrit = 0;  // 1 while the CO2 plant runs transcritical
    shell::Seitenkopf Kopf;          // the plant's project and site, named in the printed page's head
};

// The input form's diagram button and menu. Sets Sub_Form_shown to 1 once the window has closed. A refrigerant
// whose table file for the chart is missing gets the refrigerant routines' message and no window.
void LogPh_zeig(const DiagrammEingaben& eingaben, shell::Eingabeform& form);

}  // namespace diagram
