#include "diagram_state.h"

#include "print_services.h"

namespace diagram {

Diagramm_Zustand dia;
logpH_Variablen logpH_Var;
Dia_Druckdienste diaDruck;

}  // namespace diagram
