#pragma once

// Over Qt: the classic rounded rectangle, its corner a quarter of the shorter side.

#include "platform/Input.h"

#include <QBrush>
#include <QPen>
#include <QWidget>

namespace platform {

// A painted rounded rectangle (corner ellipse a quarter of the shorter side).
class Shape : public Control<QWidget> {
  public:
    explicit Shape(QWidget* parent = nullptr);

    void SetPen(const QPen& pen);
    void SetBrush(const QBrush& brush);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPen pen_{Qt::black, 1};
    QBrush brush_{Qt::white};
};

} // namespace platform
