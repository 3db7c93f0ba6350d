#pragma once

// Over Qt: the colours of the classic one-pixel 3-D edge.

#include <QColor>
#include <QPainter>
#include <QRect>

namespace platform {

// The two colours of the classic one-pixel 3-D edge: white top and left with grey bottom and
// right when raised, the other way round when sunken.
struct EdgeColors {
    QColor topLeft;
    QColor bottomRight;
};
EdgeColors EdgeColorsOf(bool raised);

// Draws the edge on the outermost pixels of the area (its right and bottom included).
void DrawEdge(QPainter& painter, const QRect& area, bool raised);

} // namespace platform
