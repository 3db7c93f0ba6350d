#include "platform/WindowMotion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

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

// The part of a window's picture still in the window's place while it slides away. It
// moves on its own timer and deletes itself when the picture has gone.
class SlideSnapshot : public QWidget {
  public:
    SlideSnapshot(const QPixmap& picture, const QRect& start, QPoint direction, int milliseconds,
                  std::function<void()> done)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus),
          picture_(picture), start_(start), direction_(direction), milliseconds_(milliseconds),
          done_(std::move(done)) {
        setObjectName(QStringLiteral("WindowSlide"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setGeometry(start_);
        // A program that ends meanwhile takes the slide with it, finished.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { Finish(); });
        QObject::connect(&frames_, &QTimer::timeout, this, [this] { Step(); });
        frames_.start(10);
        clock_.start();
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(origin_, picture_); }

  private:
    void Step() {
        const qint64 elapsed = clock_.elapsed();
        // The picture moves on; what has left the window's place is no longer seen.
        const QPoint offset(
            static_cast<int>(direction_.x() * start_.width() * elapsed / milliseconds_),
            static_cast<int>(direction_.y() * start_.height() * elapsed / milliseconds_));
        const QRect seen = start_ & start_.translated(offset);
        if (elapsed >= milliseconds_ || seen.isEmpty()) {
            Finish();
            return;
        }
        origin_ = start_.topLeft() + offset - seen.topLeft();
        setGeometry(seen);
        update();
    }

    void Finish() {
        if (finished_)
            return;
        finished_ = true;
        frames_.stop();
        hide();
        deleteLater();
        if (done_)
            done_();
    }

    QPixmap picture_;
    QRect start_;
    QPoint direction_;
    int milliseconds_;
    std::function<void()> done_;
    QPoint origin_;
    QTimer frames_;
    QElapsedTimer clock_;
    bool finished_ = false;
};

// The window as it stands on the screen, frame included where the X server can show it;
// otherwise its own drawing of the client area.
std::pair<QPixmap, QRect> PictureOf(QWidget* window) {
    const QRect frame = window->frameGeometry();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && frame != window->geometry()) {
        if (QScreen* screen = window->screen()) {
            const QRect onScreen = frame.translated(-screen->geometry().topLeft());
            QPixmap shown = screen->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(),
                                               onScreen.height());
            if (shown.size() == frame.size())
                return {shown, frame};
        }
    }
    return {window->grab(), window->geometry()};
}

} // namespace

void DragWindow(QWidget* window, QWidget* grabbedControl, QPoint press) {
    if (SystemMoveWorks() && window->windowHandle() && window->windowHandle()->startSystemMove())
        return;
    new ManualDrag(window, grabbedControl, grabbedControl->mapToGlobal(QPointF(press)));
}

void SlideAway(QWidget* window, int milliseconds, Qt::Edges towards, std::function<void()> done) {
    if (!window->isVisible() || milliseconds <= 0) {
        window->hide();
    } else {
        const int dx = towards.testFlag(Qt::RightEdge)  ? 1
                       : towards.testFlag(Qt::LeftEdge) ? -1
                                                        : 0;
        const int dy = towards.testFlag(Qt::BottomEdge) ? 1
                       : towards.testFlag(Qt::TopEdge)  ? -1
                                                        : 0;
        const auto [picture, start] = PictureOf(window);
        auto* slide =
            new SlideSnapshot(picture, start, QPoint(dx, dy), milliseconds, std::move(done));
        slide->show();
        window->hide();
        return;
    }
    if (done)
        done();
}

void SlideAwayAndWait(QWidget* window, int milliseconds, Qt::Edges towards) {
    QEventLoop wait;
    bool ended = false;
    SlideAway(window, milliseconds, towards, [&] {
        ended = true;
        wait.quit();
    });
    if (!ended)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace platform
