/*
 * The fixture resets program state first, then starts the shell, then reads the settings.
 */
#include "chart_test_folder.h"

#include "platform/runtime/state_reset.h"
#include "shell/settings.h"
#include "shell/startup.h"

namespace diagram {

using shell::Programm_Start;
using shell::kparam_lesen;

DiagrammTest::DiagrammTest() {
    rt::ResetProgramState();
    Programm_Start();
    kparam_lesen();
}

}  // namespace diagram
