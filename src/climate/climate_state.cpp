#include "climate/climate_state.h"

namespace climate {

KlimaZustand klima;
KlimaTexte klimaTexte;

}  // namespace climate
