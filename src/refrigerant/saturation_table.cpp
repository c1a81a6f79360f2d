#include "saturation_table.h"

#include "number_file.h"
#include "refrigerant_name.h"
#include "refrigerant_state.h"
#include "registry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace refrigerant {

namespace {

using Zeile = std::array<double, 7>;  // the seven columns in file order

constexpr std::size_t kSpalten = 7;

// Rows up to the end of the file or the end row (first and third number 0), with the unit fixes
// of the files that do not hold K and kg/m3, and the densities cut to 0.01. None, so that the file
// counts as no table, when a value is not finite after the fixes (a volume of 1E-310) or the
// temperatures do not increase from row to row (a row of six numbers shifts every row after it).
std::vector<Zeile> Zeilen(const std::vector<double>& zahlen, const std::string& datei) {
    const bool volumen = datei == "R11.DAT" || datei == "R12.DAT" || datei == "R23.DAT" || datei == "AMMONIAK.DAT";
    std::vector<Zeile> zeilen;
    for (std::size_t i = 0; i + kSpalten <= zahlen.size(); i += kSpalten) {
        Zeile c;
        std::copy_n(zahlen.begin() + static_cast<std::ptrdiff_t>(i), 7, c.begin());
        if (c[0] == 0 && c[2] == 0) break;
        if (datei == "AMMONIAK.DAT" && zeilen.size() < 8) c[3] = -c[3];  // rows 1 to 8 hold h' with the wrong sign
        if (volumen) {                                                  // specific volumes in l/kg
            if (c[5] != 0) c[5] = 1000 / c[5];
            if (c[6] != 0) c[6] = 1000 / c[6];
        }
        if (datei == "R123.DAT") c[0] += 273.15;  // temperatures in °C
        c[5] = std::floor(c[5] * 100) / 100;
        c[6] = std::floor(c[6] * 100) / 100;
        const bool endlich = std::all_of(c.begin(), c.end(), [](double v) { return std::isfinite(v); });
        if (!endlich || (!zeilen.empty() && c[0] <= zeilen.back()[0])) return {};
        zeilen.push_back(c);
    }
    return zeilen;
}

Satt_Zeile Satz(Zeile c, int mode) {
    if (mode == 1) std::swap(c[0], c[1]);
    if (mode == 2) std::swap(c[0], c[2]);
    return Satt_Zeile{c[0], c[1], c[2], c[4], c[3], c[5], c[6]};
}

int Schluessel_Spalte(int mode) { return mode == 1 ? 1 : mode == 2 ? 2 : 0; }

// The rows of the selected refrigerant's table; none, with the table's file name left in KM.Fehlende_Tabelle,
// when the refrigerant is not registered or its file is missing or holds no row.
// The rows are converted once for each reading of the file.
const std::vector<Zeile>& Tabellen_Zeilen(int16_t rows) {
    struct Umgerechnet {
        std::shared_ptr<const std::vector<double>> zahlen;
        std::vector<Zeile> zeilen;
    };
    static std::map<std::string, Umgerechnet> umgerechnet;
    static const std::vector<Zeile> keine;
    const std::string datei = rows > 0 ? KM.Tabellen_Datei : KM_Schluessel(KM.KaelteM_Name) + ".DAT";
    const std::vector<Zeile>* zeilen = &keine;
    if (rows > 0) {
        if (const auto zahlen = Zahlen_der_Datei(datei, kSpalten)) {
            Umgerechnet& u = umgerechnet[datei];
            if (u.zahlen != zahlen) u = {zahlen, Zeilen(*zahlen, datei)};
            zeilen = &u.zeilen;
        }
    }
    if (zeilen->empty()) KM.Fehlende_Tabelle = datei;
    return *zeilen;
}

}  // namespace

bool KM_Tabelle(double x, int16_t& rows, int mode) {
    rows = KM_Register();
    if (mode == 33) return rows > 0;
    const std::vector<Zeile>& zeilen = Tabellen_Zeilen(rows);
    if (zeilen.empty()) return false;
    const int spalte = Schluessel_Spalte(mode);
    std::size_t oben = 0;
    while (oben < zeilen.size() && zeilen[oben][spalte] < x) ++oben;
    // Outside the table (and at its first key) the nearest two rows bracket x.
    if (oben == 0) oben = 1;
    if (oben >= zeilen.size()) oben = zeilen.size() - 1;
    const std::size_t unten = oben > 0 ? oben - 1 : 0;
    KM.Satt_unten = Satz(zeilen[unten], mode);
    KM.Satt_oben = Satz(zeilen[oben], mode);
    return true;
}

bool KM_Tabelle_Bereich(double& T_erste_K, double& T_letzte_K) {
    const std::vector<Zeile>& zeilen = Tabellen_Zeilen(KM_Register());
    if (zeilen.empty()) return false;
    T_erste_K = zeilen.front()[0];
    T_letzte_K = zeilen.back()[0];
    return true;
}

std::optional<Tabellenbereich> KM_Tabellenbereich(const std::string& name) {
    const Kaeltemittel_Zustand vorher = KM;
    KM.KaelteM_Name = name;
    Tabellenbereich b;
    const bool da = KM_Tabelle_Bereich(b.T_erste_K, b.T_letzte_K) && KM_Tabelle_Druckbereich(b.p_min, b.p_max);
    b.datei = KM.Tabellen_Datei;
    KM = vorher;
    if (!da) return std::nullopt;
    return b;
}

bool KM_Tabelle_Druckbereich(double& p_min, double& p_max) {
    const std::vector<Zeile>& zeilen = Tabellen_Zeilen(KM_Register());
    if (zeilen.empty()) return false;
    p_min = std::min(zeilen.front()[1], zeilen.front()[2]);
    p_max = std::max(zeilen.back()[1], zeilen.back()[2]);
    return true;
}

}  // namespace refrigerant
