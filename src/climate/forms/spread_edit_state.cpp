#include "climate/forms/spread_edit_state.h"

#include "platform/runtime/state_reset.h"

namespace climate {

SpreadEdit_Zustand_T SpreadEdit_Zustand;
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(SpreadEdit_Zustand);

}  // namespace climate
