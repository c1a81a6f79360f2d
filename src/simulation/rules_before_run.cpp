/*
 * Finds the temperature range from the use temperature and fills the energy data. energk_schreib
 * first sets the record, then writes the file from the record's own price and CO2 factor.
 */
#include "rules_before_run.h"

#include "platform/files/file_io.h"

namespace simulation {

plant::Temperaturbereich Tempbereich_find(double t0, double DT_v, bool indirekt) {
    using enum plant::Temperaturbereich;
    // Example: t0 -10, DT_v 5, indirect: s = -10 + 5 + 6 = 1. That is below 7 but at least -16, so
    // the range is Tempb_m6.
    const double s = t0 + DT_v + (indirekt ? 6 : 0);
    if (s >= 15) return Tempb_p10;
    if (s >= 7) return Tempb_p4;
    if (s >= -16) return Tempb_m6;
    if (s >= -28) return Tempb_m28;
    return Tempb_m40;
}

void Energiedaten_setzen(double Strompreis, double CO2_Faktor, Energiedaten& energie) {
    energie.Betr_Std = 0;
    energie.Energie_Faktor = 0;
    energie.Strompreis = Strompreis;
    energie.Betr_Tage = 0;
    energie.CO2_Faktor = CO2_Faktor;
}

void energk_schreib(double Strompreis, double CO2_Faktor, Energiedaten& energie) {
    Energiedaten_setzen(Strompreis, CO2_Faktor, energie);
    energk_Datei_schreiben(energie.Strompreis, energie.CO2_Faktor);
}

void energk_Datei_schreiben(std::optional<double> Strompreis, std::optional<double> CO2_Faktor) {
    const auto item = [](std::optional<double> wert) { return wert ? files::WriteItem(*wert) : files::WriteItem(""); };
    const int nr = files::FreeFile();
    files::Open_Output("energk.dat", nr);
    files::Write(nr, {0, 0, item(Strompreis), 0, item(CO2_Faktor)});
    files::Close(nr);
}

}  // namespace simulation
