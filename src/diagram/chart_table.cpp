#include "chart_table.h"

#include <array>
#include <map>

#include "platform/files/file_io.h"
#include "refrigerant/refrigerant_name.h"

namespace diagram {

using refrigerant::KM_Schluessel;
using refrigerant::KM_gross;
using refrigerant::KM_in_Liste;

std::string Dia_Tabelle(const std::string& KaelteM_Name) {
    static const std::map<std::string, std::string> alias = {
        {"ISC_49", "R413A.DAT"},     {"R403B", "ISC_69L.DAT"}, {"R417A", "ISC_59.DAT"}, {"R422A", "ISC_79.DAT"},
        {"R422D", "ISC_29.DAT"},     {"R290", "PROPAN.DAT"},   {"R1270", "PROPYLEN.DAT"}, {"R744", "CO2.DAT"},
        {"R717", "AMMONIAK.DAT"},    {"ETHYLEN", "R1150.DAT"}, {"ETHAN", "R170.DAT"},   {"METHAN", "R50.dat"}};
    if (const auto it = alias.find(KaelteM_Name); it != alias.end()) return it->second;
    return KM_gross(KaelteM_Name + ".DAT");
}

Dia_Tabellen_Konstanten Dia_Konstanten(const std::string& datei) {
    Dia_Tabellen_Konstanten k;
    if (datei == "R723.DAT") {
        k.hDia_Schritt = 200;
    } else if (datei == "AMMONIAK.DAT") {
        k.hDia_Schritt = 200;
        k.h_Erster = -400;
    } else if (datei == "R290_600.DAT" || datei == "PROPAN.DAT") {
        k.hDia_Schritt = 100;
    } else if (datei == "PROPYLEN.DAT") {
        k.hDia_Schritt = 100;
        k.h_Erster_aus_min = true;
    } else if (datei == "CO2.DAT") {
        k.hDia_Schritt = 100;
        k.letzte_Isobare = 11;
        k.p_Faktor = 1.5;
    }
    return k;
}

namespace {

bool alle_Zeilen(const std::string& name) {
    return KM_in_Liste("R744|CO2|R409A|R407A|R408A|R407C|ETHYLEN|R1150|ETHAN|R170|R50|METHAN", KM_Schluessel(name));
}

// Reads the next seven items into the row; false when not one of them could be read.
bool Zeile_lesen(int nr, std::array<double, 7>& c) {
    bool gelesen = false;
    for (double& v : c) gelesen = files::Input(nr, v) || gelesen;
    return gelesen;
}

}  // namespace

std::vector<Dia_Zeile> Dia_Zeilen_lesen(const std::string& KaelteM_Name) {
    std::vector<Dia_Zeile> zeilen;
    const std::string datei = Dia_Tabelle(KaelteM_Name);
    if (!files::SafeBareName(datei)) return zeilen;
    const bool alle = alle_Zeilen(KaelteM_Name);
    const int nr = files::FreeFile();
    files::Open_Input_Data(datei, nr);
    std::array<double, 7> c{};
    int zeile = 0;
    while (!files::Eof(nr)) {
        ++zeile;
        bool gelesen = Zeile_lesen(nr, c);
        while (!alle && zeile < 3) {  // the first two rows are read over
            ++zeile;
            gelesen = Zeile_lesen(nr, c) || gelesen;
        }
        if (!gelesen) break;
        Dia_Zeile z{c[0], c[1], c[2], c[3], c[4], c[5], c[6]};
        if (z.p3 == 0) z.p3 = z.p2;
        if (datei == "AMMONIAK.DAT" && zeile <= 8) z.h1 = -z.h1;
        if (datei == "R123.DAT") z.t_K += 273.15;
        zeilen.push_back(z);
    }
    files::Close(nr);
    return zeilen;
}

}  // namespace diagram
