#include "plant_numbers.h"

#include <string>

#include "platform/runtime/text_functions.h"
#include "refrigerant/refrigerant_name.h"
#include "shell/language_texts.h"

namespace simulation {

namespace {

double Kaeltemittel_Faktor(const std::string& name) {
    using refrigerant::KM_in_Liste;
    const std::string key = refrigerant::KM_Schluessel(name);
    if (KM_in_Liste("AMMONIAK|R717|R723", key)) return 0.89;
    if (KM_in_Liste("R290|PROPAN|R600A|R290_600|ETHAN|ETHYLEN|METHAN|R50|R170|R1150", key)) return 0.9;
    return 1;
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
