#pragma once
// What the heat-recovery and design-defaults windows use of the plant input form: its mouse pointer and the
// two heat-recovery fields that the heat-recovery window copies in and out. The input form sets these when
// it loads and clears them when it unloads; while one is unset the windows read an empty text from it and
// leave it alone.
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"

namespace dialogs {

struct Projektdaten_Anbindung {
    ui::Form* Projektdaten = nullptr;  // the input form itself
    ui::TextBox* Q_heat = nullptr;     // heating load of the heat recovery, kW
    ui::TextBox* T_heat = nullptr;     // its flow temperature, °C
};

extern Projektdaten_Anbindung projektdaten;

}  // namespace dialogs
