/*
 * Answers the host's calls without a window: the proposed annual course is written for the host's
 * city, and typed text goes straight into the plant's field.
 */
#include "headless_host.h"

#include "annual_course_input.h"
#include "climate/annual_course.h"
#include "shell/language_texts.h"

namespace simulation {

Jahresgang_Antwort HeadlessHost::JahresGang_zeigen(std::int16_t, const Jahresgang_Wahl& vorschlag) {
    climate::JahresGangModell jahr = Jahresgang_Modell(vorschlag, ort_);
    const bool geschrieben = climate::JG_Temp_schreib(jahr);
    return {geschrieben, {vorschlag.Anwendung, ort_, jahr.Combo1}};
}

plant::Anlage HeadlessHost::Eingetippt(plant::Anlage a, plant::Ort box, const std::string& text) {
    plant::Text_setzen(a, plant::Feld_von(box), text, shell::texte);
    return a;
}

}  // namespace simulation
