#pragma once

#include <QBrush>
#include <QPen>
#include <QWidget>

#include <functional>

namespace platform {

// A painted rounded rectangle (corner ellipse a quarter of the shorter side) that reports
// mouse releases of any button.
class Shape : public QWidget {
    Q_OBJECT
  public:
    explicit Shape(QWidget* parent = nullptr);

    void SetPen(const QPen& pen);
    void SetBrush(const QBrush& brush);

    std::function<void(Qt::MouseButton button, QPoint position)> OnMouseUp;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPen pen_{Qt::black, 1};
    QBrush brush_{Qt::white};
};

} // namespace platform
