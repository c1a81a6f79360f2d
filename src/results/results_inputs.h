#pragma once
// What the results viewer shows of the plant input form in the heading of its charts: the record the input
// form fills and hands to the viewer's opening routine (SUN_zeigen): the plant's refrigerant, fields that carry the
// name of the control they stand for and hold that control's text as shown, and the savings of the calculation.
#include <string>
#include <vector>

#include "shell/print_services.h"

namespace results {

struct ErgebnisEingaben {
    std::string KaelteM_Name;  // the refrigerant the plant is keyed on, in its registry spelling
    std::string Combo1;     // the evaporation type (expansion valve design and operation)
    std::string RGart;      // the compressor's capacity control
    std::string WRGEinsp0;  // the caption of the heat-recovery savings
    double WRG_Ersparnis = 0;  // the money the heat recovery saves a year; not shown when it is not above 0
    std::string Label_t3;   // its unit: the currency per year
    double WRG_CO2 = 0;     // the CO2 the heat recovery saves a year, t
    // The factor the defrost kind of the run that wrote the hourly file puts on its defrost power: 1 electric,
    // 0 without defrosting.
    double Abtau_Faktor = 1;
    shell::Seitenkopf Kopf{};  // the plant's project and site, named in the printed page's head
    // The hours of the file, month by month, whose efficiency the method's factors rate at or above the ideal
    // (Carnot) cycle of their temperatures: the table marks them.
    std::vector<bool> Ueber_Carnot{};
};

}  // namespace results
