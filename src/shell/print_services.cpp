/*
 * The shared print hooks, registered for reset to their default state.
 */
#include "shell/print_services.h"

#include "platform/runtime/state_reset.h"

namespace shell {

Druckdienste druckDienste;
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(druckDienste);

}  // namespace shell
