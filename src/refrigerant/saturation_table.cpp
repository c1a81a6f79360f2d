#include "saturation_table.h"

#include "number_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace refrigerant {

namespace {

constexpr std::size_t kSpalten = 7;

// Rows up to the end of the file or the end row (first and third number 0), with the unit fixes
// of a file written in the form `form`, and the densities cut to 0.01. None, so that the file
// counts as no table, when a value is not finite after the fixes (a volume of 1E-310) or the
// temperatures do not increase from row to row (a row of six numbers shifts every row after it).
std::vector<Tabellenzeile> Zeilen(const std::vector<double>& zahlen, const Tabellenform& form) {
    std::vector<Tabellenzeile> zeilen;
    for (std::size_t i = 0; i + kSpalten <= zahlen.size(); i += kSpalten) {
        Tabellenzeile c;
        std::copy_n(zahlen.begin() + static_cast<std::ptrdiff_t>(i), 7, c.begin());
        if (c[0] == 0 && c[2] == 0) break;
        if (static_cast<int>(zeilen.size()) < form.h_Fluessig_umgekehrt) c[3] = -c[3];
        if (form.Volumen_l_kg) {
            if (c[5] != 0) c[5] = 1000 / c[5];
            if (c[6] != 0) c[6] = 1000 / c[6];
        }
        if (form.Grad_Celsius) c[0] += 273.15;
        c[5] = std::floor(c[5] * 100) / 100;
        c[6] = std::floor(c[6] * 100) / 100;
        const bool endlich = std::all_of(c.begin(), c.end(), [](double v) { return std::isfinite(v); });
        if (!endlich || (!zeilen.empty() && c[0] <= zeilen.back()[0])) return {};
        zeilen.push_back(c);
    }
    return zeilen;
}

Satt_Zeile Satz(Tabellenzeile c, int mode) {
    if (mode == 1) std::swap(c[0], c[1]);
    if (mode == 2) std::swap(c[0], c[2]);
    return Satt_Zeile{c[0], c[1], c[2], c[4], c[3], c[5], c[6]};
}

int Schluessel_Spalte(int mode) { return mode == 1 ? 1 : mode == 2 ? 2 : 0; }

// Whether the keys of a column do not fall from row to row (the temperatures never do, the pressures of every shipped
// table neither), found once for each table read, since a year looks its tables up many times an hour: then the
// bracket is found by halving, at the row the search from the top finds.
bool Aufsteigend(const std::shared_ptr<const std::vector<Tabellenzeile>>& zeilen, int spalte) {
    static std::shared_ptr<const std::vector<Tabellenzeile>> gefunden_fuer;
    static std::array<bool, 3> aufsteigend{};
    if (gefunden_fuer != zeilen) {
        for (int k = 0; k < 3; ++k)
            aufsteigend[k] = std::is_sorted(zeilen->begin(), zeilen->end(),
                                            [k](const Tabellenzeile& a, const Tabellenzeile& b) { return a[k] < b[k]; });
        gefunden_fuer = zeilen;
    }
    return aufsteigend[spalte];
}

}  // namespace

std::shared_ptr<const std::vector<Tabellenzeile>> Satt_Tabelle_lesen(const std::string& datei,
                                                                     const Tabellenform& form) {
    // The rows are converted once for each reading of the file.
    struct Umgerechnet {
        std::shared_ptr<const std::vector<double>> zahlen;
        std::shared_ptr<const std::vector<Tabellenzeile>> zeilen;
    };
    static std::map<std::string, Umgerechnet> umgerechnet;
    static const auto keine = std::make_shared<const std::vector<Tabellenzeile>>();
    const auto zahlen = Zahlen_der_Datei(datei, kSpalten);
    if (!zahlen) return keine;
    Umgerechnet& u = umgerechnet[datei];
    if (u.zahlen != zahlen) {
        auto zeilen = Zeilen(*zahlen, form);
        u = {zahlen, zeilen.empty() ? keine : std::make_shared<const std::vector<Tabellenzeile>>(std::move(zeilen))};
    }
    return u.zeilen;
}

std::optional<Satt_Klammer> KM_Tabelle(const Fluid& fluid, double x, int mode) {
    const std::vector<Tabellenzeile>& zeilen = *fluid.Zeilen;
    if (zeilen.empty()) return std::nullopt;
    const int spalte = Schluessel_Spalte(mode);
    std::size_t oben = 0;
    if (Aufsteigend(fluid.Zeilen, spalte))
        oben = static_cast<std::size_t>(
            std::lower_bound(zeilen.begin(), zeilen.end(), x,
                             [spalte](const Tabellenzeile& z, double key) { return z[spalte] < key; }) -
            zeilen.begin());
    else
        while (oben < zeilen.size() && zeilen[oben][spalte] < x) ++oben;
    // Outside the table (and at its first key) the nearest two rows bracket x.
    if (oben == 0) oben = 1;
    if (oben >= zeilen.size()) oben = zeilen.size() - 1;
    const std::size_t unten = oben > 0 ? oben - 1 : 0;
    return Satt_Klammer{Satz(zeilen[unten], mode), Satz(zeilen[oben], mode)};
}

bool KM_Tabelle_Bereich(const Fluid& fluid, double& T_erste_K, double& T_letzte_K) {
    if (!fluid.hat_Tabelle()) return false;
    T_erste_K = fluid.Zeilen->front()[0];
    T_letzte_K = fluid.Zeilen->back()[0];
    return true;
}

bool KM_Tabelle_Druckbereich(const Fluid& fluid, double& p_min, double& p_max) {
    if (!fluid.hat_Tabelle()) return false;
    const std::vector<Tabellenzeile>& zeilen = *fluid.Zeilen;
    p_min = std::min(zeilen.front()[1], zeilen.front()[2]);
    p_max = std::max(zeilen.back()[1], zeilen.back()[2]);
    return true;
}

std::optional<Tabellenbereich> KM_Tabellenbereich(const std::string& name) {
    const auto fluid = Fluid_von(name);
    Tabellenbereich b;
    b.datei = fluid->Tabellen_Datei;
    if (!KM_Tabelle_Bereich(*fluid, b.T_erste_K, b.T_letzte_K) || !KM_Tabelle_Druckbereich(*fluid, b.p_min, b.p_max))
        return std::nullopt;
    return b;
}

}  // namespace refrigerant
