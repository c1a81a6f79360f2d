/*
 * Queries over a recorder's draw calls that return positions in chart units by removing the
 * 75-pixel shift the canvas scale adds.
 */
#include "chart_recorder.h"

#include <cmath>

namespace diagram {

namespace {
// Both coordinates must lie within 0.6 after the shift, so pixel (175.4, 50) is near chart point
// (100, 50).
bool Nahe(QPointF a, double x, double y) { return std::abs(a.x() - 75 - x) < 0.6 && std::abs(a.y() - y) < 0.6; }
}  // namespace

std::vector<std::pair<std::string, QPointF>> Aufnahme::Texte() const {
    std::vector<std::pair<std::string, QPointF>> t;
    for (const auto& call : flaeche.Calls())
        if (call.kind == draw::DrawCall::Text) t.push_back({call.text, call.a - QPointF(75, 0)});
    return t;
}

std::vector<draw::DrawCall> Aufnahme::Linien(QColor farbe, int width) const {
    std::vector<draw::DrawCall> l;
    for (const auto& call : flaeche.Calls())
        if (call.kind == draw::DrawCall::Line && call.color == farbe && (width == 0 || call.width == width))
            l.push_back(call);
    return l;
}

bool Aufnahme::Linie(QColor farbe, double x1, double y1, double x2, double y2) const {
    // Either end order matches, so a line drawn backwards still counts.
    for (const auto& l : Linien(farbe))
        if ((Nahe(l.a, x1, y1) && Nahe(l.b, x2, y2)) || (Nahe(l.a, x2, y2) && Nahe(l.b, x1, y1))) return true;
    return false;
}

bool Aufnahme::Text_mit(const std::string& anfang) const {
    // Searching backwards from position 0 matches only a prefix.
    for (const auto& [t, at] : Texte())
        if (t.rfind(anfang, 0) == 0) return true;
    return false;
}

}  // namespace diagram
