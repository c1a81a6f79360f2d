#include "refrigerant_state.h"

#include "platform/runtime/state_reset.h"

namespace refrigerant {

Kaeltemittel_Zustand KM;
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(KM);

}  // namespace refrigerant
