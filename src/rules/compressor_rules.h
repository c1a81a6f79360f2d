#pragma once
// The compressor block: the control type a plant above 5 kW with one or two compressors must have, the
// compressor type code and picture, the economiser switch and the design-point check after a new expansion
// valve.
#include "plantform/projektdaten.h"

namespace rules {

// The compressor type code (KM.VerdTyp_Nr) and the picture Pn43 from the text of verdichter_typ.
void Verd_Typ_Anpass(plantform::Projektdaten& f);

// The handlers.
void Leitungsdimension_Change(plantform::Projektdaten& f);  // also its Click
void RGart_Change(plantform::Projektdaten& f);
void RGart_Click(plantform::Projektdaten& f);
void verdichter_typ_Click(plantform::Projektdaten& f);
void ECO_OPT_l_Click(plantform::Projektdaten& f);
void Combo1_Click(plantform::Projektdaten& f);

}  // namespace rules
