#include "field_values.h"

#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/refrigerant_name.h"
#include "refrigerant/refrigerant_state.h"

namespace rules {

bool IsCO2() { return refrigerant::KM_ist_CO2(refrigerant::KM.KaelteM_Name); }

}  // namespace rules
