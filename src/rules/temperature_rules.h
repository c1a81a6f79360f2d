#pragma once
// The evaporator block: temperature range, application range, use temperature t_nutz, evaporating temperature
// t0, evaporator temperature difference DT_v_combo, direct or indirect system, size class and the defrost
// options, kept to t0 = t_nutz - dt (- the brine difference dT_Sole for an indirect system).
#include <cstdint>

#include "plant/plant_record.h"
#include "rule_host.h"

namespace rules {

// t_nutz, t0 and DT_v_combo take the defaults of the range in Tempbereich (CO2: t0 2 K higher, dt 2 K lower).
void Tempbereich_Anpass(plant::Anlage& a, RuleHost& host);
// Tempbereich shows the range of the use temperature t0 + DT_v_combo (+ 6 K for an indirect system).
void Tempbereich_find(plant::Anlage& a);
// Tempbereich offers the ranges of the application range in AnwendBereich; with art 2 a range that was shown
// stays where the application range allows it; then the range's defaults.
void Anwend_Anpass(plant::Anlage& a, std::int16_t art, RuleHost& host);
// The evaporator size class in vdsize sets dt, scaled by the refrigerant's factor, into DT_v_combo, and t0 with it.
void Verda_Anpass(plant::Anlage& a, RuleHost& host);

// Air (off-cycle) defrost is offered only for a warm evaporator: from a use temperature tn of 4 °C and an
// evaporating temperature tn - d of -2 °C on. Only what is offered changes.
void DefrostOptions(plant::Anlage& a, double tn, double d);

// The use temperature from the evaporating temperature and the difference (plus the brine difference of an indirect
// system), in the form the caller writes, with the defrost options it allows.
void UseFromEvaporating(plant::Anlage& a, std::string (*text)(double));

// A new evaporator temperature difference: when the text changes, its own rule follows (DT_v_combo_Change).
void SetEvaporatorDifference(plant::Anlage& a, const std::string& dt, RuleHost& host);
// The system switched: the option that comes on runs its rule (Dir_Indir_opt_Click).
void SetSystem(plant::Anlage& a, bool indirekt);

// The handlers.
void Dir_Indir_opt_Click(plant::Anlage& a);  // the Click of Dir_opt and of Indir_opt
void DT_v_combo_Click(plant::Anlage& a);
void DT_v_combo_Change(plant::Anlage& a, RuleHost& host);
void t_nutz_KeyPress(plant::Anlage& a, int KeyAscii);
void t0_KeyPress(plant::Anlage& a, int KeyAscii);
void Tempbereich_Click(plant::Anlage& a, RuleHost& host);
void AnwendBereich_Click(plant::Anlage& a, RuleHost& host);
void vdsize_Click(plant::Anlage& a, RuleHost& host);

}  // namespace rules
