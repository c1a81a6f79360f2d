#include "diagram_state.h"

#include "platform/runtime/state_reset.h"

namespace diagram {

Diagramm_Zustand dia;
logpH_Variablen logpH_Var;
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(dia) && rt::ResetsToDefault(logpH_Var);

}  // namespace diagram
