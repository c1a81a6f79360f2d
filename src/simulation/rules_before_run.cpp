#include "rules_before_run.h"

#include "platform/files/file_io.h"
#include "refrigerant/fluid.h"

namespace simulation {

plant::Temperaturbereich Tempbereich_find(const plant::Anlage& a) {
    using enum plant::Temperaturbereich;
    const double s = a.t0.Zahl() + a.DT_v_combo.Zahl() + (a.Indir_opt ? 6 : 0);
    if (s >= 15) return Tempb_p10;
    if (s >= 7) return Tempb_p4;
    if (s >= -16) return Tempb_m6;
    if (s >= -28) return Tempb_m28;
    return Tempb_m40;
}

double Verdampfer_Faktor(const std::string& KaelteM) {
    return refrigerant::Fluid_von(KaelteM)->Fakten.Verdampfer_Faktor;
}

void energk_schreib(const plant::Anlage& a, Energiedaten& energie) {
    energie.Betr_Std = 0;
    energie.Energie_Faktor = 0;
    energie.Strompreis = a.EnergKost.Zahl();
    energie.Betr_Tage = 0;
    energie.CO2_Faktor = a.Spezco2emission.Zahl();
    energk_Datei_schreiben(energie.Strompreis, energie.CO2_Faktor);
}

void energk_Datei_schreiben(double Strompreis, double CO2_Faktor) {
    const int nr = files::FreeFile();
    files::Open_Output("energk.dat", nr);
    files::Write(nr, {0, 0, Strompreis, 0, CO2_Faktor});
    files::Close(nr);
}

}  // namespace simulation
