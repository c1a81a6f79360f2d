#pragma once
// The condenser block: condenser type, size class, temperature difference dtVerfl, ambient temperature,
// cooling-water or upper-stage temperature, condensing temperature Tc and winter control, rewritten when the
// user picks a type or a size or confirms a value with Enter.
#include <cstdint>

#include "plantform/projektdaten.h"

namespace rules {

// The cooling-water list and the two cascade types (which make the plant the booster/cascade type), else the
// defaults of the type and the CO2 state.
void Verfl_Anpass(plantform::Projektdaten& f);
// Modus 0: the defaults of the condenser type and size class. Modus 1: Tc again from the ambient or the
// cooling water after an Enter. Both end with the winter clamp.
void Verfl_Default(plantform::Projektdaten& f, std::int16_t modus);

// The handlers; the KeyPress handlers act on Enter (13) and pass every key on unchanged.
void Vfl_typ_Click(plantform::Projektdaten& f);
void VFlsize_Click(plantform::Projektdaten& f);
void dtVerfl_Click(plantform::Projektdaten& f);
void dtVerfl_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void t_K_wasser_Click(plantform::Projektdaten& f);
void t_K_wasser_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void tambient_Click(plantform::Projektdaten& f);
void tambient_KeyUp(plantform::Projektdaten& f);
void tambient_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void Tc_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void AmbientT_Click(plantform::Projektdaten& f);
void VERFL_Eff_combo_Click(plantform::Projektdaten& f);

}  // namespace rules
