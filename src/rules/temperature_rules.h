#pragma once
// The evaporator block: temperature range, application range, use temperature t_nutz, evaporating temperature
// t0, evaporator temperature difference DT_v_combo, direct or indirect system, size class and the defrost
// options, kept to t0 = t_nutz - dt (- the brine difference dT_Sole for an indirect system).
#include <cstdint>

#include "plantform/projektdaten.h"

namespace rules {

// t_nutz, t0 and DT_v_combo take the defaults of the range in Tempbereich (CO2: t0 2 K higher, dt 2 K lower).
void Tempbereich_Anpass(plantform::Projektdaten& f);
// Tempbereich shows the range of the use temperature t0 + DT_v_combo (+ 6 K for an indirect system).
void Tempbereich_find(plantform::Projektdaten& f);
// Tempbereich offers the ranges of the application range in AnwendBereich; with art 2 a range that was shown
// stays where the application range allows it; then the range's defaults.
void Anwend_Anpass(plantform::Projektdaten& f, std::int16_t art);
// The evaporator size class in vdsize sets dt (scaled by the refrigerant's factor, as dtV_K is); with nur 0 it
// also writes t0 and DT_v_combo, with any other value only dtV_K.
void Verda_Anpass(plantform::Projektdaten& f, std::int16_t nur);

// Air (off-cycle) defrost is offered only for a warm evaporator: from a use temperature tn of 4 °C and an
// evaporating temperature tn - d of -2 °C on. Only the enabled states change.
void DefrostOptions(plantform::Projektdaten& f, double tn, double d);

// The handlers.
void Dir_Indir_opt_Click(plantform::Projektdaten& f);  // the Click of Dir_opt and of Indir_opt
void DT_v_combo_Click(plantform::Projektdaten& f);
void DT_v_combo_Change(plantform::Projektdaten& f);
void t_nutz_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void t0_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void Tempbereich_Click(plantform::Projektdaten& f);
void AnwendBereich_Click(plantform::Projektdaten& f);
void vdsize_Click(plantform::Projektdaten& f);

}  // namespace rules
