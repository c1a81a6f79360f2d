#pragma once
// The compressor block: the control type a plant above 5 kW with one or two compressors must have, the
// compressor type code, the economiser switch and the design-point check after a new expansion valve.
#include "plant/plant_record.h"
#include "rule_host.h"

namespace rules {

// The compressor type code (VerdTyp_Nr) from the text of verdichter_typ.
void Verd_Typ_Anpass(plant::Anlage& a);

// The handlers.
void Leitungsdimension_Change(plant::Anlage& a);  // also its Click
void RGart_Change(plant::Anlage& a);
void RGart_Click(plant::Anlage& a, RuleHost& host);
void verdichter_typ_Click(plant::Anlage& a);
void ECO_OPT_Click(plant::Anlage& a, RuleHost& host);
void ECO_OPT_l_Click(plant::Anlage& a, RuleHost& host);
void Combo1_Click(plant::Anlage& a, RuleHost& host);

}  // namespace rules
