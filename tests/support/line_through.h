#pragma once
// Whether a drawn line runs through a rectangle: the measure of a text that a line strikes through.
#include <QLineF>
#include <QRectF>

namespace testing_draw {

// True when the line from a to b touches the rectangle r (an end inside it, or a crossing of one of its edges).
inline bool LineThrough(QPointF a, QPointF b, const QRectF& r) {
    if (r.contains(a) || r.contains(b)) return true;
    const QLineF strecke(a, b);
    const QLineF kanten[] = {{r.topLeft(), r.topRight()},
                             {r.topRight(), r.bottomRight()},
                             {r.bottomRight(), r.bottomLeft()},
                             {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& k : kanten)
        if (strecke.intersects(k, nullptr) == QLineF::BoundedIntersection) return true;
    return false;
}

}  // namespace testing_draw
