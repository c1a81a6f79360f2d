#pragma once
// A recorder whose pixels are the window's chart units shifted 75 to the right, with helpers to find
// what a drawing put where (positions in chart units).
#include <QColor>
#include <string>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/recording_surface.h"

namespace diagram {

struct Aufnahme {
    draw::RecordingSurface flaeche{825, 600, 96};
    draw::Canvas c{flaeche};
    Aufnahme() { c.Scale(-75, 0, 750, 600); }

    // Texts with their chart position.
    std::vector<std::pair<std::string, QPointF>> Texte() const;
    // Lines of a colour (and, when width > 0, of that pen width).
    std::vector<draw::DrawCall> Linien(QColor farbe, int width = 0) const;
    // True when a line of that colour joins the two chart points (in either direction).
    bool Linie(QColor farbe, double x1, double y1, double x2, double y2) const;
    // True when a text starting with `anfang` was drawn.
    bool Text_mit(const std::string& anfang) const;
};

}  // namespace diagram
