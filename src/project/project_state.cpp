/*
 * Defines the single project state and registers it for resetting to defaults.
 */
#include "project_state.h"

#include "platform/runtime/state_reset.h"

namespace project {

Projekt_Zustand projekt;
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(projekt);

}  // namespace project
