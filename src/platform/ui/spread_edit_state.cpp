#include "platform/ui/spread_edit_state.h"

#include "platform/runtime/state_reset.h"

namespace ui {

SpreadEdit_Zustand_T SpreadEdit_Zustand;
[[maybe_unused]] const bool registered = rt::ResetsToDefault(SpreadEdit_Zustand);

}  // namespace ui
