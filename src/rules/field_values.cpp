#include "field_values.h"

#include "refrigerant/name_range.h"
#include "refrigerant/refrigerant_name.h"
#include "shell/language_texts.h"

namespace rules {

bool IsCO2(const plant::Anlage& a) { return refrigerant::KM_ist_CO2(a.KaelteM_Name); }

plant::Wahl Choice(plant::Wahl plant::Anlage::*feld, const std::string& text) {
    return plant::Wahl_des_Textes(*plant::Feld_von(feld).liste, text, shell::texte);
}

void RefrigerantRange(plant::Anlage& a) {
    a.KaelteM_Name = refrigerant::KM_Bereich(a.KaelteM_Name).Name;
}

}  // namespace rules
