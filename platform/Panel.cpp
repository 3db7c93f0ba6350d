/*
 * Paints the panel from the outside in and tracks whether its focus came from the keyboard. Each
 * setter stores its value and schedules a repaint. paintEvent shrinks one rectangle through the
 * black line, the outer bevel, the border width and the inner bevel, and event() keeps the flag
 * that ShowsFocusRing joins with hasFocus.
 */
#include "platform/Panel.h"

#include "platform/Edge.h"
#include "platform/Text.h"

#include <QFocusEvent>
#include <QPainter>

#include <utility>

namespace platform {

namespace {

// A one-pixel bevel: light top-left and dark bottom-right when raised, the other way round
// when lowered.
void DrawBevel(QPainter& painter, QRect& area, BevelStyle bevel) {
    if (bevel == BevelStyle::None)
        return;
    DrawEdge(painter, area, bevel == BevelStyle::Raised);
    // Each bevel takes one pixel per side, so the next layer starts inside it.
    area.adjust(1, 1, -1, -1);
}

} // namespace

Panel::Panel(QWidget* parent) : Control<QWidget>(parent) {}

void Panel::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void Panel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::SetFontColor(const QColor& color) {
    fontColor_ = color;
    update();
}

void Panel::SetBevelOuter(BevelStyle bevel) {
    outer_ = bevel;
    update();
}

void Panel::SetBevelInner(BevelStyle bevel) {
    inner_ = bevel;
    update();
}

void Panel::SetBorderWidth(int width) {
    borderWidth_ = width;
    update();
}

void Panel::SetSingleBorder(bool on) {
    singleBorder_ = on;
    update();
}

bool Panel::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // Repaints only on the key that first sets the flag.
        if (!std::exchange(keyboardFocus_, true))
            update();
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A mouse click gives focus without setting the flag, but a flag set earlier is kept.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            keyboardFocus_ = true;
        update();
        break;
    }
    case QEvent::FocusOut:
        // Switching to another window keeps the flag, so the ring comes back with the window.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            keyboardFocus_ = false;
        update();
        break;
    default:
        break;
    }
    return Control<QWidget>::event(event);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    QRect area = rect();
    if (singleBorder_) {
        painter.setPen(Qt::black);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    DrawBevel(painter, area, outer_);
    area.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    DrawBevel(painter, area, inner_);
    if (!caption_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(fontColor_);
        painter.drawText(rect(), Qt::AlignCenter, DisplayText(caption_));
    }
    if (ShowsFocusRing()) {
        painter.setPen(QPen(fontColor_, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // For a 100×40 panel with only the raised outer bevel, area is (1,1) 98×38 and the ring
        // rectangle (3,3) 93×33.
        painter.drawRect(area.adjusted(2, 2, -3, -3));
    }
}

} // namespace platform
