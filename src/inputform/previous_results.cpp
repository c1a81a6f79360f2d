// Taking the previous run's results off the form, once they belong to no inputs shown: a project was opened, or a
// calculation stopped before its results.
#include "projektdaten.h"
#include "simulation/result_grid.h"

namespace inputform {

void Projektdaten::ClearPreviousResults() {
    for (ui::Label* feld : {&LeistZ, &Kaelte_P, &BetrKo, &co2consum, &WRGspar, &WRgCO2, &tSLeit})
        feld->SetCaption("");
    Anlage.kWstunden.text = "";
    Ergebnis_ueberschrieben();
    Rechnung.Meps = {};
    Rechnung.RechPN2_sichtbar = false;
    simulation::Leeres_Raster(Rechnung);
    Rechnung.Eingabe_geaendert = 1;
    Rechnung_zeigen();
}

}  // namespace inputform
