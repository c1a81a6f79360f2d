#include "dialogs_state.h"

namespace dialogs {

Dialoge_Zustand dialoge;

}  // namespace dialogs
