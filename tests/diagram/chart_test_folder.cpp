#include "chart_test_folder.h"

#include "diagram/diagram_state.h"
#include "refrigerant/refrigerant_state.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "shell/startup.h"

namespace diagram {

using refrigerant::KM;
using shell::Programm_Start;
using shell::kparam;
using shell::kparam_lesen;
using shell::prog;
using shell::texte;

DiagrammTest::DiagrammTest() {
    kparam = {};
    texte = {};
    prog = {};
    KM = {};
    dia = {};
    logpH_Var = {};
    Programm_Start();
    kparam_lesen();
}

}  // namespace diagram
