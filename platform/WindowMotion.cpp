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

// The part of a window's picture still in the window's place while it slides away.
class SlideSnapshot : public QWidget {
  public:
    SlideSnapshot(const QPixmap& picture, Qt::WindowFlags flags)
        : QWidget(nullptr, flags), picture_(picture) {}

    void SetOrigin(QPoint origin) {
        origin_ = origin;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(origin_, picture_); }

  private:
    QPixmap picture_;
    QPoint origin_;
};

} // namespace

void DragWindow(QWidget* window, QWidget* grabbedControl, QPoint press) {
    if (SystemMoveWorks() && window->windowHandle() && window->windowHandle()->startSystemMove())
        return;
    new ManualDrag(window, grabbedControl, grabbedControl->mapToGlobal(QPointF(press)));
}

void AnimateWindow(QWidget* window, int milliseconds, unsigned flags) {
    if (!(flags & AW_HIDE)) {
        window->show();
        return;
    }
    if (!window->isVisible() || milliseconds <= 0) {
        window->hide();
        return;
    }
    const int dx = (flags & AW_HOR_POSITIVE) ? 1 : (flags & AW_HOR_NEGATIVE) ? -1 : 0;
    const int dy = (flags & AW_VER_POSITIVE) ? 1 : (flags & AW_VER_NEGATIVE) ? -1 : 0;
    const QRect start = window->frameGeometry();
    const QPixmap picture = window->grab();
    SlideSnapshot slide(picture, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                     Qt::WindowDoesNotAcceptFocus);
    slide.setGeometry(start);
    slide.show();
    window->hide();
    QElapsedTimer clock;
    clock.start();
    for (qint64 elapsed = 0; elapsed < milliseconds; elapsed = clock.elapsed()) {
        // The picture moves on; what has left the window's place is no longer seen.
        const QPoint offset(static_cast<int>(dx * start.width() * elapsed / milliseconds),
                            static_cast<int>(dy * start.height() * elapsed / milliseconds));
        const QRect seen = start & start.translated(offset);
        if (seen.isEmpty())
            break;
        slide.SetOrigin(start.topLeft() + offset - seen.topLeft());
        slide.setGeometry(seen);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(10);
    }
    slide.hide();
}

} // namespace platform
