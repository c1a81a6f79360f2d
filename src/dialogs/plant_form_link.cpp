#include "plant_form_link.h"

namespace dialogs {

Projektdaten_Anbindung projektdaten;

}  // namespace dialogs
