#include "headless_host.h"

#include "climate/annual_course.h"
#include "climate/climate_file_name.h"
#include "climate/climate_texts.h"
#include "climate/load_profiles.h"
#include "shell/language_texts.h"

namespace simulation {

using climate::JG_Temp_rech;
using climate::JG_Temp_schreib;
using climate::JahresGangModell;
using climate::Klima_Dateiname;
using climate::Profil_laden;

Jahresgang_Antwort HeadlessHost::JahresGang_zeigen(std::int16_t, const Jahresgang_Wahl& vorschlag) {
    // The country as the dialog's city list pads it.
    std::string land = vorschlag.Land;
    Klima_Dateiname(land);
    if (land.find_first_not_of(' ') == std::string::npos) land = "GERMANY_";
    JahresGangModell jahr;
    jahr.Combo1 = land;
    jahr.OrteListe = ort_;
    jahr.AnwendBereich = vorschlag.Anwendung;
    const climate::KlimaTexte texte = climate::Klimatexte();
    for (int m = 1; m <= 12; ++m) jahr.Spread1.SetTextMatrix(m, 1, texte.Monatsnamen[m - 1]);
    JG_Temp_rech(jahr, land);
    Profil_laden(jahr);
    const bool geschrieben = JG_Temp_schreib(jahr);
    return {geschrieben, {vorschlag.Anwendung, ort_, land}};
}

plant::Anlage HeadlessHost::Eingetippt(plant::Anlage a, plant::Ort box, const std::string& text) {
    plant::Text_setzen(a, plant::Feld_von(box), text, shell::texte);
    return a;
}

}  // namespace simulation
