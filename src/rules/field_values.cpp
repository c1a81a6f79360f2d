/*
 * Small lookups the rules share, read from the refrigerant registry or the plant's field table; a
 * refrigerant counts as CO2 exactly when its facts carry gas-cooler data.
 */
#include "field_values.h"

#include "refrigerant/name_range.h"
#include "refrigerant/fluid.h"
#include "shell/language_texts.h"

namespace rules {

bool IsCO2(const plant::Anlage& a) { return Gaskuehler(a).has_value(); }

std::optional<refrigerant::Gaskuehlung> Gaskuehler(const plant::Anlage& a) {
    return refrigerant::Fluid_von(a.KaelteM_Name)->Fakten.Gaskuehler;
}

plant::Wahl Choice(plant::Wahl plant::Anlage::*feld, const std::string& text) {
    return plant::Wahl_des_Textes(*plant::Feld_von(feld).liste, text, shell::texte);
}

void RefrigerantRange(plant::Anlage& a) {
    a.KaelteM_Name = refrigerant::KM_Bereich(a.KaelteM_Name).Name;
}

}  // namespace rules
