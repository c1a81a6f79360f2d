#include "refrigerant_state.h"

namespace refrigerant {

Kaeltemittel_Zustand KM;

}  // namespace refrigerant
