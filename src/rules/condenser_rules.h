#pragma once
// The condenser block: condenser type, size class, temperature difference dtVerfl, ambient temperature,
// cooling-water or upper-stage temperature, condensing temperature Tc and winter control, rewritten when the
// user picks a type or a size or confirms a value with Enter.
#include <cstdint>
#include <optional>
#include <string>

#include "plant/field_table.h"
#include "plant/plant_record.h"
#include "rule_host.h"

namespace rules {

// The cooling-water list and the two cascade types (which make the plant the booster/cascade type, with its
// funding operating point), else the defaults of the type and the CO2 state.
void Verfl_Anpass(plant::Anlage& a, RuleHost& host);
// Modus 0: the defaults of the condenser type and size class. Modus 1: Tc again from the ambient or the
// cooling water after an Enter. Both end with the winter clamp.
void Verfl_Default(plant::Anlage& a, std::int16_t modus, RuleHost& host);

// What the condenser's rules changed in the plant `a` besides the condensing temperature they derive, from `vorher`, in
// the form's words, one line a box: the ambient temperature the condenser's rule takes, and a winter control lowered to
// the condensing temperature (or to the temperature `getippt` typed into Tc); nothing when they changed neither.
std::optional<std::string> OtherBoxesChanged(const plant::Anlage& vorher, const plant::Anlage& a,
                                             const std::string& getippt = "");

// What a pick that sets the condenser's presets again besides its own purpose (the compressor control `gewaehlt`)
// changed in the condenser's boxes, from `vorher`, in the form's words: the pick, then one line a box (the cooling
// water, the difference, the condensing temperature and where it comes from, the ambient temperature, the winter
// control); nothing when it changed none.
std::optional<std::string> CondenserPresetsChanged(const plant::Anlage& vorher, const plant::Anlage& a,
                                                   plant::Ort gewaehlt);

// What the pick of the plant's condenser type sets: its defaults and the condensing temperature they give.
void CondenserPresets(plant::Anlage& a, RuleHost& host);
// A cascade's or booster's condensing temperature as its upper stage gives it, where a project keeps another: the
// upper stage's box read as the form reads a value typed there, with the condenser difference of a cascade; nothing
// changes for any other condenser, or where those boxes hold no number.
void CondensingOfUpperStage(plant::Anlage& a);

// The handlers; the KeyPress handlers act on Enter (13).
void Vfl_typ_Click(plant::Anlage& a, RuleHost& host);
void VFlsize_Click(plant::Anlage& a, RuleHost& host);
void dtVerfl_Click(plant::Anlage& a, RuleHost& host);
void dtVerfl_KeyPress(plant::Anlage& a, int KeyAscii, RuleHost& host);
void t_K_wasser_Click(plant::Anlage& a, RuleHost& host);
void t_K_wasser_KeyPress(plant::Anlage& a, int KeyAscii, RuleHost& host);
void tambient_Click(plant::Anlage& a);
void tambient_KeyUp(plant::Anlage& a);
void tambient_KeyPress(plant::Anlage& a, int KeyAscii, RuleHost& host);
void Tc_KeyPress(plant::Anlage& a, int KeyAscii, RuleHost& host);
void AmbientT_Click(plant::Anlage& a, RuleHost& host);
void VERFL_Eff_combo_Click(plant::Anlage& a, RuleHost& host);

}  // namespace rules
