#include "chart_scale.h"

#include <cmath>

#include "refrigerant/guarded_math.h"

namespace diagram {

using refrigerant::Setze;
using refrigerant::Teile;

bool Dia_Skala::X(double h, double& x) const {
    double anteil = 0;
    if (!Teile(h - hDia_min, hDia_Spanne, anteil)) return false;
    x = 41 + 484 * anteil;
    return true;
}

bool Dia_Skala::Y(double p, double& y) const {
    if (p <= 0 || pDia_max <= 0) return false;
    double anteil = 0;
    if (!Teile(std::log10(pDia_max) - std::log10(p), pDia_Dekaden, anteil)) return false;
    y = 24 + 432 * anteil;
    return true;
}

bool Dia_Skala::P(double y, double& p) const {
    if (pDia_max <= 0) return false;
    const float r = static_cast<float>((y - 24) / 432);  // single precision, as the read-out reckons it
    return Setze(std::exp(std::log(pDia_max) - std::log(10.0) * pDia_Dekaden * r), p);
}

Dia_Skala Dia_Skala_finden(const std::vector<Dia_Zeile>& zeilen, const refrigerant::Diagrammform& k) {
    Dia_Skala s;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].h1 < s.hDia_min) s.hDia_min = std::floor(zeilen[i].h1);
        if (zeilen[i].h2 > s.hDia_max) s.hDia_max = zeilen[i].h2;
        if (i == 0) s.pDia_min = zeilen[i].p2;
    }
    if (!zeilen.empty()) s.pDia_max = k.p_Faktor * zeilen.back().p3;
    if (s.pDia_max > 0 && s.pDia_min > 0) s.pDia_Dekaden = std::log10(s.pDia_max) - std::log10(s.pDia_min);
    s.hDia_Spanne = std::fabs(s.hDia_max - s.hDia_min);
    s.hDia_Schritt = k.h_Schritt;
    s.h_Start = k.h_Erster_aus_min ? s.hDia_min - std::fmod(s.hDia_min, 100) : k.h_Erster;
    s.letzte_Isobare = k.letzte_Isobare;
    return s;
}

}  // namespace diagram
