/*
 * Names a box for messages. The plant-aware overload gives another caption to a few boxes: the gas
 * cooler's outlet temperature and difference, an upper stage's condensing temperature, and an
 * indirect system's brine cooler difference. Any other box falls through to the plant-independent
 * overload, which looks up the field and takes its German or English name.
 */
#include "box_names.h"

#include "condenser_kind.h"
#include "input_check.h"
#include "shell/fixed_texts.h"

namespace simulation {

using plant::Anlage;
using shell::Deutsch_oder_Englisch;

std::string Boxname(const Anlage& a, plant::Ort box, bool gaskuehler) {
    if (gaskuehler && box == plant::Ort{&Anlage::Tc})
        return plant::Gaskuehler_Austritt_Name();
    if (gaskuehler && box == plant::Ort{&Anlage::dtVerfl})
        return Deutsch_oder_Englisch("Temperaturdifferenz Gaskühler", "Temperature difference Gas cooler");
    if (box == plant::Ort{&Anlage::t_K_wasser} && Obere_Stufe(a))
        return Deutsch_oder_Englisch("Temperatur Verflüssigung (obere Stufe)",
                                     "Temperature Condensation (upper stage)");
    if (box == plant::Ort{&Anlage::DT_v_combo} && a.Indir_opt)
        return Deutsch_oder_Englisch("Temperaturdifferenz Solekühler", "Temperature difference Brine cooler");
    // Any other box, or one of those four on a plant where its condition fails, takes its field's
    // caption.
    return Boxname(box);
}

std::string Boxname(const Anlage& a, plant::Ort box) {
    return Boxname(a, box, Gilt_fuer(a, plant::Gilt::Transkritisch));
}

std::string Boxname(const Anlage& a, const plant::Feld& f) { return Boxname(a, f.ort); }

std::string Boxname(plant::Ort box) {
    const plant::Feld& f = plant::Feld_von(box);
    return Deutsch_oder_Englisch(f.deutsch, f.englisch);
}

}  // namespace simulation
