#include "rules_before_run.h"

#include "platform/files/file_io.h"
#include "platform/runtime/text_functions.h"
#include "shell/language_texts.h"

namespace simulation {

using rt::Trim;
using shell::texte;

plant::Temperaturbereich Tempbereich_find(double t0, double DT_v, bool indirekt) {
    using enum plant::Temperaturbereich;
    const double s = t0 + DT_v + (indirekt ? 6 : 0);
    if (s >= 15) return Tempb_p10;
    if (s >= 7) return Tempb_p4;
    if (s >= -16) return Tempb_m6;
    if (s >= -28) return Tempb_m28;
    return Tempb_m40;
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

void energk_schreib(double Strompreis, double CO2_Faktor, Energiedaten& energie) {
    energie.Betr_Std = 0;
    energie.Energie_Faktor = 0;
    energie.Strompreis = Strompreis;
    energie.Betr_Tage = 0;
    energie.CO2_Faktor = CO2_Faktor;
    energk_Datei_schreiben(energie.Strompreis, energie.CO2_Faktor);
}

void energk_Datei_schreiben(double Strompreis, double CO2_Faktor) {
    const int nr = files::FreeFile();
    files::Open_Output("energk.dat", nr);
    files::Write(nr, {0, 0, Strompreis, 0, CO2_Faktor});
    files::Close(nr);
}

}  // namespace simulation
