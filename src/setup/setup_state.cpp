#include "setup_state.h"

namespace setup {

Setup_Zustand setupZustand;

}  // namespace setup
