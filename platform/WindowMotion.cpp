#include "platform/WindowMotion.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Follows the mouse by hand where the window manager cannot move windows (or there is
// none); removes itself when the button is released.
class ManualDrag : public QObject {
  public:
    ManualDrag(QWidget* window, QWidget* control, QPointF pressGlobal)
        : QObject(control), window_(window), grabOffset_(pressGlobal - window->pos()) {
        control->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            window_->move((move->globalPosition() - grabOffset_).toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease)
            deleteLater();
        return false;
    }

  private:
    QWidget* window_;
    QPointF grabOffset_;
};

bool SystemMoveWorks() {
    // Under XWayland the request can be accepted and then do nothing.
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The top part of a snapshot, drawn at the bottom of the shrinking window.
class SlideSnapshot : public QWidget {
  public:
    SlideSnapshot(const QPixmap& picture, Qt::WindowFlags flags)
        : QWidget(nullptr, flags), picture_(picture) {
        setAttribute(Qt::WA_TranslucentBackground, false);
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

  private:
    QPixmap picture_;
};

} // namespace

void DragWindow(QWidget* window, QWidget* grabbedControl, const QMouseEvent* press) {
    if (SystemMoveWorks() && window->windowHandle() && window->windowHandle()->startSystemMove())
        return;
    new ManualDrag(window, grabbedControl, press->globalPosition());
}

void SlideHideDownward(QWidget* window, int milliseconds) {
    if (!window->isVisible() || milliseconds <= 0) {
        window->hide();
        return;
    }
    const QRect start = window->frameGeometry();
    SlideSnapshot slide(window->grab(), Qt::Tool | Qt::FramelessWindowHint |
                                            Qt::WindowStaysOnTopHint |
                                            Qt::WindowDoesNotAcceptFocus);
    slide.setGeometry(start);
    slide.show();
    window->hide();
    QElapsedTimer clock;
    clock.start();
    for (qint64 elapsed = 0; elapsed < milliseconds; elapsed = clock.elapsed()) {
        const int offset = static_cast<int>(start.height() * elapsed / milliseconds);
        slide.setGeometry(start.x(), start.y() + offset, start.width(),
                          std::max(1, start.height() - offset));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(10);
    }
    slide.hide();
}

} // namespace platform
