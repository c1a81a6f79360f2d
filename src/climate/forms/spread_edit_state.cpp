#include "climate/forms/spread_edit_state.h"

namespace climate {

SpreadEdit_Zustand_T SpreadEdit_Zustand;

}  // namespace climate
