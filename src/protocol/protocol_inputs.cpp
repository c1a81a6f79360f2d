/*
 * Defines the program-wide protocol state and registers it to reset to its defaults.
 */
#include "protocol_inputs.h"

#include "platform/runtime/state_reset.h"

namespace protocol {

Protokoll_Zustand protokoll;
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(protokoll);

}  // namespace protocol
