/*
 * The program-wide shell state, registered for reset to its default values.
 */
#include "program_state.h"

#include "platform/runtime/state_reset.h"

namespace shell {

Programm_Zustand prog;
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(prog);

}  // namespace shell
