#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QMouseEvent;

namespace platform {

enum class Bevel { None, Lowered, Raised };

// A flat panel with an optional single-line border, an outer and an inner bevel, and a
// centred caption. It reports presses and releases of any button; it holds the mouse from
// press to release, so the release comes to it even outside its bounds.
class Panel : public QWidget {
    Q_OBJECT
  public:
    explicit Panel(QWidget* parent = nullptr);

    void SetColor(const QColor& color);
    void SetCaption(const QString& caption);
    void SetFontColor(const QColor& color);
    void SetBevelOuter(Bevel bevel);
    void SetBevelInner(Bevel bevel);
    void SetBorderWidth(int width);
    void SetSingleBorder(bool on);
    Bevel BevelOuter() const { return outer_; }
    Bevel BevelInner() const { return inner_; }
    QString Caption() const { return caption_; }

    std::function<void(QMouseEvent* event)> OnMouseDown;
    std::function<void(QMouseEvent* event)> OnMouseUp;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QColor color_ = Qt::lightGray;
    QColor fontColor_ = Qt::black;
    QString caption_;
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    int borderWidth_ = 0;
    bool singleBorder_ = false;
};

} // namespace platform
