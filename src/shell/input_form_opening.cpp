#include "input_form_opening.h"

namespace shell {

std::function<void()> Projektdaten_zeigen;

}  // namespace shell
