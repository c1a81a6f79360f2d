#include "rules_before_run.h"

#include "platform/files/file_io.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"
#include "shell/language_texts.h"

namespace simulation {

using shell::Caption_Texte;
using rt::Trim;
using shell::texte;

std::string Tempbereich_find(const PlantInputs& form) {
    const Caption_Texte& t = texte;
    const double s = rt::NumberOf(form.t0) + rt::NumberOf(form.DT_v_combo) + (form.Indir_opt ? 6 : 0);
    if (s >= 15) return t.Tempb_p10_Txt;
    if (s >= 7) return t.Tempb_p4_Txt;
    if (s >= -16) return t.Tempb_m6_Txt;
    if (s >= -28) return t.Tempb_m28_Txt;
    return t.Tempb_m40_Txt;
}

double Verdampfer_Faktor(const std::string& KaelteM) {
    const std::string name = rt::Upper(Trim(KaelteM));
    for (const char* r : {"R12", "R11", "R409A", "R401A", "R401B", "ISC_49", "R413A", "R134A"})
        if (name == r) return 1;
    if (name == rt::Upper(Trim(texte.TalvCap_35))) return 1;
    for (const char* r : {"AMMONIAK", "R717", "R723", "CO2", "R744"})
        if (name == r) return 0.88;
    for (const char* r : {"R290", "PROPAN", "R600A", "R290_600", "ETHAN", "ETHYLEN", "METHAN", "R50", "R170", "R1150",
                          "R1270", "PROPYLEN"})
        if (name == r) return 0.92;
    return 1;
}

void energk_schreib(const PlantInputs& form, Energiedaten& energie) {
    energie.Betr_Std = 0;
    energie.Energie_Faktor = 0;
    energie.Strompreis = rt::NumberOf(form.EnergKost);
    energie.Betr_Tage = 0;
    energie.CO2_Faktor = rt::NumberOf(form.Spezco2emission);
    energk_Datei_schreiben(energie.Strompreis, energie.CO2_Faktor);
}

void energk_Datei_schreiben(double Strompreis, double CO2_Faktor) {
    const int nr = files::FreeFile();
    files::Open_Output("energk.dat", nr);
    files::Write(nr, {0, 0, Strompreis, 0, CO2_Faktor});
    files::Close(nr);
}

}  // namespace simulation
