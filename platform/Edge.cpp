/*
 * Maps raised or sunken to the palette's white and grey. It then draws the edge as four lines: top
 * and left in the first colour, then bottom and right in the second.
 */
#include "platform/Edge.h"

#include "platform/Palette.h"

namespace platform {

EdgeColors EdgeColorsOf(bool raised) {
    if (raised)
        return {palette::White, palette::Gray};
    return {palette::Gray, palette::White};
}

void DrawEdge(QPainter& painter, const QRect& area, bool raised) {
    const EdgeColors colors = EdgeColorsOf(raised);
    painter.setPen(colors.topLeft);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(colors.bottomRight);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
}

} // namespace platform
