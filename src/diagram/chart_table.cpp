#include "chart_table.h"

#include <array>
#include <string>

#include "platform/files/file_io.h"

namespace diagram {

namespace {

// Reads the next seven items into the row; false when not one of them could be read.
bool Zeile_lesen(int nr, std::array<double, 7>& c) {
    bool gelesen = false;
    for (double& v : c) gelesen = files::Input(nr, v) || gelesen;
    return gelesen;
}

}  // namespace

std::vector<Dia_Zeile> Dia_Zeilen_lesen(const refrigerant::Fluid& fluid) {
    std::vector<Dia_Zeile> zeilen;
    const std::string datei = fluid.Tabelle_gesucht();
    if (!files::SafeBareName(datei)) return zeilen;
    const bool alle = fluid.Fakten.Diagramm.alle_Zeilen;
    const refrigerant::Tabellenform& form = fluid.Fakten.Tabelle;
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
        if (zeile <= form.h_Fluessig_umgekehrt) z.h1 = -z.h1;
        if (form.Grad_Celsius) z.t_K += 273.15;
        zeilen.push_back(z);
    }
    files::Close(nr);
    return zeilen;
}

}  // namespace diagram
