/*
 * Defines the one shared set of print hooks; both stay empty until assigned.
 */
#include "results/forms/print_services.h"

namespace results {

Druck_Dienste druckDienste;

}  // namespace results
