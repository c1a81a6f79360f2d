#include "program_state.h"

namespace shell {

Programm_Zustand prog;

}  // namespace shell
