/*
 * Reads a number box's number from its text.
 */
#include "plant_record.h"

#include "platform/runtime/number_text.h"

namespace plant {

double Zahlfeld::Zahl() const { return rt::NumberOf(text); }

}  // namespace plant
