#include "climate/forms/window_handover.h"

namespace climate {

KlimaFensterWorte klimaFenster;

}  // namespace climate
