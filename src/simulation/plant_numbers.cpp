#include "plant_numbers.h"

#include <string>

#include "platform/runtime/text_functions.h"
#include "refrigerant/fluid.h"
#include "shell/language_texts.h"

namespace simulation {

namespace {

double Kaeltemittel_Faktor(const std::string& name) {
    return refrigerant::Fluid_von(name)->Fakten.Verdichter_Faktor;
}

}  // namespace

Anlagenzahlen Zahlen_der_Anlage(const CheckedPlant& a) {
    const shell::Caption_Texte& t = shell::texte;
    Anlagenzahlen z;
    z.Kaeltemittel_Faktor = Kaeltemittel_Faktor(a.KaelteM);
    if (!a.RGart.Ist_Eintrag()) {
        z.Dauerbetrieb = a.RGart.text == t.RGart1_Txt;
        z.Dauerbetrieb_eingerueckt = rt::LTrim(a.RGart.text) == t.RGart1_Txt;
    }
    return z;
}

}  // namespace simulation
