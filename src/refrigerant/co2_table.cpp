#include "co2_table.h"

#include "guarded_math.h"
#include "number_file.h"

namespace refrigerant {

namespace {

constexpr std::size_t kSpalten = 6;

// What the lookups need to know of the table beyond its numbers, worked out once for each reading of the file:
// the lines before the end line, whether they rise in temperature, and their pressure range.
struct Tabellenbild {
    std::shared_ptr<const std::vector<double>> zahlen;
    std::size_t zeilen = 0;
    bool aufsteigend = true;
    double p_min = 0, p_max = 0;
    double t_min = 0, t_max = 0;
};

const Tabellenbild& Bild(const std::shared_ptr<const std::vector<double>>& zahlen) {
    static Tabellenbild bild;
    if (bild.zahlen == zahlen) return bild;
    bild = {zahlen};
    const std::vector<double>& z = *zahlen;
    for (std::size_t i = 0; i + kSpalten <= z.size(); i += kSpalten) {
        const double t = z[i], p = z[i + 1], h = z[i + 2];
        if (t == 0 || p == 0 || h == 0) break;  // end line
        if (bild.zeilen > 0 && t < z[i - kSpalten]) bild.aufsteigend = false;
        if (bild.zeilen == 0 || p < bild.p_min) bild.p_min = p;
        if (bild.zeilen == 0 || p > bild.p_max) bild.p_max = p;
        if (bild.zeilen == 0 || t < bild.t_min) bild.t_min = t;
        if (bild.zeilen == 0 || t > bild.t_max) bild.t_max = t;
        ++bild.zeilen;
    }
    return bild;
}

// The offset of the first line at or above the temperature t (°C); the table's lines rise in temperature, so
// every line before it is one the lookups pass over. 0 for a table whose lines do not rise.
std::size_t Erste_Zeile_ab(const Tabellenbild& bild, double t) {
    if (!bild.aufsteigend) return 0;
    const std::vector<double>& z = *bild.zahlen;
    std::size_t unten = 0, oben = bild.zeilen;
    while (unten < oben) {
        const std::size_t mitte = (unten + oben) / 2;
        if (z[mitte * kSpalten] < t)
            unten = mitte + 1;
        else
            oben = mitte;
    }
    return unten * kSpalten;
}

}  // namespace

void CO2_Tabelle(Kreislauf& k, double T, double p, int mode) {
    const auto zahlen = Zahlen_der_Datei(CO2_Tabellendatei, kSpalten);
    if (!zahlen) return;
    const double t_C = T - 273.15;
    double h_vorher = 0;
    // Mode 3 looks from 1 K below; the search starts a little further down, the loop keeps its own test.
    const std::size_t erste = Erste_Zeile_ab(Bild(zahlen), mode == 3 ? t_C - 2 : t_C);
    for (std::size_t i = erste; i + kSpalten <= zahlen->size(); i += kSpalten) {
        const double t = (*zahlen)[i], p_zeile = (*zahlen)[i + 1], h = (*zahlen)[i + 2];
        const double v = (*zahlen)[i + 3], cp = (*zahlen)[i + 4];
        if (t == 0 || p_zeile == 0 || h == 0) return;  // end line
        if (mode == 1 || mode == 2) {
            if (p_zeile < p || t < t_C) continue;
            if (mode == 2) {
                k.h_t2 = h;
                return;
            }
            Teile(1, v, k.Satt_tc.rhoDa_tc);
            k.Satt_tc.hFl_tc = h;
            k.Satt_tc.hDa_tc = h;
            k.Satt_t0.pc = p;
            k.Stoffwerte.cpFl = cp;
            return;
        }
        if (mode != 3 || t + 1 < t_C) continue;
        const double hFl_tc = k.Satt_tc.hFl_tc;
        if (h <= hFl_tc) {
            double anteil = 0;
            if (!Teile(hFl_tc - h, h_vorher - h, anteil)) {
                k.Satt_tc.dpdT_Verh = 0;  // two lines of the same enthalpy
                return;
            }
            Teile(1 + anteil, k.Satt_tc.dpdT_t0, k.Satt_tc.dpdT_Verh);
            return;
        }
        h_vorher = h;
    }
}

bool CO2_Tabelle_Druckbereich(double& p_min, double& p_max) {
    double t_min = 0, t_max = 0;
    return CO2_Tabelle_Bereich(t_min, t_max, p_min, p_max);
}

bool CO2_Tabelle_Bereich(double& t_min, double& t_max, double& p_min, double& p_max) {
    const auto zahlen = Zahlen_der_Datei(CO2_Tabellendatei, kSpalten);
    if (!zahlen) return false;
    const Tabellenbild& bild = Bild(zahlen);
    if (bild.zeilen == 0) return false;
    t_min = bild.t_min;
    t_max = bild.t_max;
    p_min = bild.p_min;
    p_max = bild.p_max;
    return true;
}

}  // namespace refrigerant
