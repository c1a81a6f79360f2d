#include "box_names.h"

#include "condenser_kind.h"
#include "plant/plant_lists.h"
#include "shell/fixed_texts.h"

namespace simulation {

using plant::Anlage;
using shell::Deutsch_oder_Englisch;

std::optional<std::string> Box_Beschriftung(const Anlage& a, plant::Ort box, bool gaskuehler) {
    if (box == plant::Ort{&Anlage::tambient})
        return Deutsch_oder_Englisch("Umgebungstemperatur", "ambient temperature");
    // An upper stage is shown under the condensing temperature's caption: a cascade's or booster's, and the
    // water-cooled condenser the cascade plant type picks.
    if (box == plant::Ort{&Anlage::t_K_wasser}) {
        using enum Verfluessigerart;
        const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
        const bool obere_Stufe = art == KB || art == KI || a.Rechart_combo == plant::Anlagentyp::Rechart6;
        return obere_Stufe ? Deutsch_oder_Englisch("Temperatur Verflüssigung", "condensation temperature")
                           : Deutsch_oder_Englisch("Temperatur Vorlauf", "flow temperature");
    }
    if (box == plant::Ort{&Anlage::dtVerfl})
        return gaskuehler
                   ? Deutsch_oder_Englisch("Temperaturdifferenz Gaskühler", "gas cooler temperature difference")
                   : Deutsch_oder_Englisch("Temperaturdifferenz Verflüssiger", "condenser temperature difference");
    if (box == plant::Ort{&Anlage::WinterRGart})
        return Deutsch_oder_Englisch("Temperatur Verflüssigung Winterregelung",
                                     "winter control of the condensation temperature");
    return std::nullopt;
}

}  // namespace simulation
