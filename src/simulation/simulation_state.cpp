/*
 * Defines the shared state `sim` and registers it with rt::ResetsToDefault.
 */
#include "simulation_state.h"

#include "platform/runtime/state_reset.h"

namespace simulation {

Simulations_Zustand sim;
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(sim);

}  // namespace simulation
