#include "diagram_state.h"


namespace diagram {

Diagramm_Zustand dia;
logpH_Variablen logpH_Var;

}  // namespace diagram
