/*
 * Defines the program-wide climate state and registers it with rt::ResetsToDefault during static
 * initialization.
 */
#include "climate/climate_state.h"

#include "platform/runtime/state_reset.h"

namespace climate {

KlimaZustand klima;
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(klima);

}  // namespace climate
