/*
 * Defines the hook that shows the input form, registered for reset to its default.
 */
#include "input_form_opening.h"

#include "platform/runtime/state_reset.h"

namespace shell {

std::function<void()> Projektdaten_zeigen;
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(Projektdaten_zeigen);

}  // namespace shell
