#pragma once

// Over Qt: drawings that stay until drawn over, with the classic device's edge, pen and text rules.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <functional>

class QPainter;
class QPaintDevice;

namespace platform {

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

struct Pen {
    QColor Color = Qt::black;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
};

struct Brush {
    QColor Color = Qt::white;
    BrushStyle Style = BrushStyle::Solid;
};

// A drawing surface with the classic device semantics: rectangles include their left and
// top edges and exclude their right and bottom ones, lines exclude their end point, text
// is drawn on an opaque background in the brush colour unless the brush is clear. Pen,
// brush, font and pen position stay between drawings, so a paint handler inherits what
// the previous one left. It draws on a bitmap at any time, or on a window while that window
// paints.
class Canvas {
  public:
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    platform::Pen Pen;
    platform::Brush Brush;
    QFont Font;
    QColor FontColor = Qt::black;

    void FillRect(const QRect& rect);
    // From (x1, y1) to (x2, y2), outlined with the pen and filled with the brush.
    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }
    void TextOut(int x, int y, const QString& text);
    void Draw(int x, int y, const QPixmap& picture);
    void Draw(int x, int y, const QImage& picture);
    void StretchDraw(const QRect& rect, const QImage& picture);
    // Copies the source rectangle of another canvas that holds a bitmap onto this one.
    void CopyRect(const QRect& dest, const Canvas& source, const QRect& sourceRect);

    // The bitmap the canvas draws on outside a paint, if any.
    const QImage* Image() const { return target_ ? target_() : nullptr; }

    // How the owner binds the canvas: to its bitmap, and to a painter for one paint.
    void BindImage(std::function<QImage*()> target) { target_ = std::move(target); }
    void BindPainter(QPainter* painter) { painter_ = painter; }
    // Called with each rectangle drawn outside a paint, so a window can show it.
    std::function<void(const QRect&)> OnDrawn;

  private:
    // Runs paint on the bound painter or on the bitmap. A paint that changes the painter's
    // state (pen, brush, font, hints) runs between a save and a restore of the bound painter.
    template <class Paint> void Paint(const QRect& bounds, Paint&& paint);
    // For a paint that leaves the bound painter's state as it found it: fills with explicit
    // colours, pictures drawn at their own size.
    template <class Paint> void Fill(const QRect& bounds, Paint&& paint);

    std::function<QImage*()> target_;
    QPainter* painter_ = nullptr;
    QPoint penPos_;
};

// An off-screen bitmap with a canvas. Its size is in the program's units; it holds as many
// pixels per unit as the screen has, so what is drawn on it shows sharp there.
class Bitmap {
  public:
    Bitmap() {
        Canvas.BindImage([this] { return &image_; });
    }
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Sizes the bitmap, filled white.
    void SetSize(int width, int height);
    // Sizes the bitmap leaving its pixels undefined, for an owner that draws over every one
    // before it reads any; the same size keeps the pixels it holds. A screen-sized bitmap
    // takes its memory from huge pages where the system offers them.
    void Resize(int width, int height);
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    const QImage& Image() const { return image_; }

    platform::Canvas Canvas;

  private:
    QImage image_;
    QSize size_;
};

} // namespace platform
