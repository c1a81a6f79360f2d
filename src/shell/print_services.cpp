#include "shell/print_services.h"

namespace shell {

Druckdienste druckDienste;

}  // namespace shell
