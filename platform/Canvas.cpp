#include "platform/Canvas.h"

#include "platform/Picture.h"
#include "platform/Text.h"

#include <QFontMetrics>
#include <QPainter>

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// Pixels of a bitmap as large as a screen, in the system's huge pages where it offers
// them: touched for the first time, such a bitmap then costs a few page faults rather than
// thousands, which on some machines take longer than drawing the whole picture.
QImage NewRgbImage(QSize size) {
#ifdef MADV_HUGEPAGE
    constexpr std::size_t HugePage = std::size_t{2} << 20;
    const std::size_t stride = static_cast<std::size_t>(size.width()) * 4;
    const std::size_t bytes = stride * static_cast<std::size_t>(size.height());
    if (bytes >= HugePage && size.width() < (1 << 20) && size.height() < (1 << 20)) {
        // Mapped a huge page larger, so that the pixels can start on a huge-page boundary.
        const std::size_t length = (bytes + HugePage - 1) / HugePage * HugePage + HugePage;
        void* mapped =
            mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) {
            struct Mapping {
                void* start;
                std::size_t length;
            };
            auto* mapping = new Mapping{mapped, length};
            const auto at = reinterpret_cast<std::uintptr_t>(mapped);
            auto* pixels = reinterpret_cast<uchar*>((at + HugePage - 1) / HugePage * HugePage);
            madvise(pixels, bytes, MADV_HUGEPAGE);
            return QImage(
                pixels, size.width(), size.height(), static_cast<qsizetype>(stride),
                QImage::Format_RGB32,
                [](void* info) {
                    auto* unmapped = static_cast<Mapping*>(info);
                    munmap(unmapped->start, unmapped->length);
                    delete unmapped;
                },
                mapping);
        }
    }
#endif
    return QImage(size, QImage::Format_RGB32);
}

// Whether the painter's device has more than one pixel per unit: a cosmetic pen there is
// thinner than a unit, so thin lines are filled as unit squares instead.
bool Dense(const QPainter& painter) {
    return painter.device() && painter.device()->devicePixelRatio() != 1.0;
}

} // namespace

template <class PaintFunction> void Canvas::Paint(const QRect& bounds, PaintFunction&& paint) {
    if (painter_) {
        painter_->save();
        paint(*painter_);
        painter_->restore();
        return;
    }
    Fill(bounds, paint);
}

template <class PaintFunction> void Canvas::Fill(const QRect& bounds, PaintFunction&& paint) {
    if (painter_) {
        paint(*painter_);
        return;
    }
    QImage* image = target_ ? target_() : nullptr;
    if (!image || image->isNull())
        return;
    QPainter painter(image);
    paint(painter);
    painter.end();
    if (OnDrawn)
        OnDrawn(bounds);
}

void Canvas::FillRect(const QRect& rect) {
    if (Brush.Style == BrushStyle::Clear || rect.isEmpty())
        return;
    Fill(rect, [&](QPainter& painter) { painter.fillRect(rect, Brush.Color); });
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    const QRect area(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (area.isEmpty())
        return;
    Paint(area, [&](QPainter& painter) {
        if (Brush.Style == BrushStyle::Solid)
            painter.fillRect(area, Brush.Color);
        if (Pen.Style == PenStyle::Clear || Pen.Width <= 0)
            return;
        const bool dense = Dense(painter);
        if (Pen.Width == 1 && (Pen.Color.alpha() == 255 || dense) && area.width() > 1 &&
            area.height() > 1) {
            // The same pixels as the thin outline below, as four rectangles one pixel thick
            // that do not overlap, instead of a stroke along every pixel.
            const QRect sides = area.adjusted(0, 1, 0, -1);
            painter.fillRect(QRect(area.topLeft(), area.topRight()), Pen.Color);
            painter.fillRect(QRect(area.bottomLeft(), area.bottomRight()), Pen.Color);
            if (!sides.isEmpty()) {
                painter.fillRect(QRect(sides.topLeft(), sides.bottomLeft()), Pen.Color);
                painter.fillRect(QRect(sides.topRight(), sides.bottomRight()), Pen.Color);
            }
            return;
        }
        if (Pen.Width == 1 && dense) {
            painter.fillRect(area, Pen.Color); // one row or column: the outline is all of it
            return;
        }
        if (Pen.Width == 1) {
            painter.setPen(QPen(Pen.Color, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(area.adjusted(0, 0, -1, -1));
            return;
        }
        // A wide pen lies inside the rectangle.
        const int w = std::min({Pen.Width, area.width(), area.height()});
        painter.fillRect(QRect(area.left(), area.top(), area.width(), w), Pen.Color);
        painter.fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), Pen.Color);
        painter.fillRect(QRect(area.left(), area.top(), w, area.height()), Pen.Color);
        painter.fillRect(QRect(area.right() - w + 1, area.top(), w, area.height()), Pen.Color);
    });
}

void Canvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void Canvas::LineTo(int x, int y) {
    const QPoint from = penPos_;
    const QPoint to(x, y);
    penPos_ = to;
    if (from == to || Pen.Style == PenStyle::Clear || Pen.Width <= 0)
        return;
    // A thin opaque line along a row or a column: the same pixels as below, as one
    // rectangle one pixel thick instead of a point per pixel.
    if (Pen.Width == 1 && Pen.Color.alpha() == 255 && (from.x() == x || from.y() == y)) {
        const int sx = x > from.x() ? 1 : x < from.x() ? -1 : 0;
        const int sy = y > from.y() ? 1 : y < from.y() ? -1 : 0;
        const QPoint last(x - sx, y - sy);
        const QRect line(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                         QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y())));
        Fill(line, [&](QPainter& painter) { painter.fillRect(line, Pen.Color); });
        return;
    }
    // Bresenham's line, without its end point.
    std::vector<QPoint> points;
    int cx = from.x(), cy = from.y();
    const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    int error = dx + dy;
    while (cx != x || cy != y) {
        points.emplace_back(cx, cy);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cx += sx;
        }
        if (twice <= dx) {
            error += dx;
            cy += sy;
        }
    }
    const int half = Pen.Width / 2;
    const QRect bounds =
        QRect(from, to).normalized().adjusted(-half, -half, Pen.Width - half, Pen.Width - half);
    Paint(bounds, [&](QPainter& painter) {
        if (Pen.Width == 1 && !Dense(painter)) {
            painter.setPen(QPen(Pen.Color, 0));
            painter.drawPoints(points.data(), static_cast<int>(points.size()));
            return;
        }
        for (const QPoint& point : points)
            painter.fillRect(QRect(point.x() - half, point.y() - half, Pen.Width, Pen.Width),
                             Pen.Color);
    });
}

void Canvas::TextOut(int x, int y, const QString& text) {
    const QString shown = DisplayText(text);
    const QFontMetrics metrics(Font);
    const QRect box(x, y, metrics.horizontalAdvance(shown), metrics.height());
    Paint(box, [&](QPainter& painter) {
        if (Brush.Style == BrushStyle::Solid)
            painter.fillRect(box, Brush.Color);
        painter.setFont(Font);
        painter.setPen(FontColor);
        painter.drawText(QPoint(x, y + metrics.ascent()), shown);
    });
    penPos_ = QPoint(x + box.width(), y);
}

void Canvas::Draw(int x, int y, const QPixmap& picture) {
    const QRect bounds(QPoint(x, y), PictureSize(picture));
    const auto draw = [&](QPainter& painter) {
        SmoothForRatio(painter, picture.devicePixelRatio());
        painter.drawPixmap(x, y, picture);
    };
    // A picture of one pixel per unit leaves the painter's state as it was.
    if (picture.devicePixelRatio() == 1.0)
        Fill(bounds, draw);
    else
        Paint(bounds, draw);
}

void Canvas::Draw(int x, int y, const QImage& picture) {
    const QRect bounds(QPoint(x, y), PictureSize(picture));
    const auto draw = [&](QPainter& painter) {
        SmoothForRatio(painter, picture.devicePixelRatio());
        painter.drawImage(x, y, picture);
    };
    if (picture.devicePixelRatio() == 1.0)
        Fill(bounds, draw);
    else
        Paint(bounds, draw);
}

void Canvas::StretchDraw(const QRect& rect, const QImage& picture) {
    Paint(rect, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect, picture);
    });
}

void Canvas::CopyRect(const QRect& dest, const Canvas& source, const QRect& sourceRect) {
    const QImage* from = source.Image();
    if (!from || dest.isEmpty())
        return;
    Paint(dest, [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        DrawImageRect(painter, dest, *from, sourceRect);
    });
}

void Bitmap::SetSize(int width, int height) {
    size_ = QSize(std::max(width, 0), std::max(height, 0));
    const qreal ratio = DevicePixelRatio();
    image_ = QImage(SurfacePixels(size_, ratio), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::white);
}

void Bitmap::Resize(int width, int height) {
    const QSize size(std::max(width, 0), std::max(height, 0));
    const qreal ratio = DevicePixelRatio();
    if (size_ == size && image_.devicePixelRatio() == ratio && !image_.isNull())
        return;
    size_ = size;
    image_ = QImage(); // the old pixels go before the new ones come
    image_ = NewRgbImage(SurfacePixels(size, ratio));
    image_.setDevicePixelRatio(ratio);
}

} // namespace platform
