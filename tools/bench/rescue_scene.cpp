// How long "救神族" takes from the story box's Return to its scene fully drawn on the screen,
// and the resident memory while it plays. Each run opens the window as the launcher does
// (modal), answers the story box as soon as it is up (once the work the game does while the
// player reads is done, as a reader's Return comes later), and watches the window's paints:
// the scene counts as drawn when a paint of the whole screen-sized client area from a built
// scene has reached the X server. Runs until nothing repaints the whole window for a while, so that
// a second activation which draws the scene again is counted in. Usage (from the program folder, on
// xcb under a window manager): bench_rescue_scene [--runs N]
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "rescue/RescueWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr qint64 QuietMs = 700;    // no whole-window paint for this long: the scene is final
constexpr qint64 PlayingMs = 1500; // resident memory is read this long after the story box
constexpr qint64 GiveUpMs = 10000;

long VmRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Waits until the X server has handled every request sent so far, the drawn picture included.
void SyncWithServer() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

QElapsedTimer since; // the program's clock
qint64 storyAnsweredMs = -1;
double storyAnsweredCpuMs = 0;

// The processor time of the whole program, its threads together: unlike the wall clock it
// leaves out waiting for the X server and for other programs on a busy machine.
double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Run {
    qint64 drawnMs = -1;   // from the story box's Return to the last whole scene on the server
    double drawnCpuMs = 0; // the processor time the program spent in between
    int wholePaints = 0;
    double rssMiB = 0;
};

// Notes each paint of the whole window from a built scene of the screen's size.
class SceneWatch : public QObject {
  public:
    SceneWatch(RescueWindow* form, Run& run) : form_(form), run_(run) {
        form->installEventFilter(this);
    }
    qint64 LastWholeMs() const { return lastWholeMs_; }
    double LastWholeCpuMs() const { return lastWholeCpuMs_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != form_ || event->type() != QEvent::Paint)
            return false;
        // Judged by what this paint shows: by the time the queued call runs, a scene may have
        // been built that the paint did not show.
        const QRegion region = static_cast<QPaintEvent*>(event)->region();
        const QSize screen = form_->screen()->geometry().size();
        const bool whole = (QRegion(QRect(QPoint(0, 0), screen)) - region).isEmpty() &&
                           form_->Game().Activated() && form_->backSurface &&
                           form_->backSurface->Image().size() == screen;
        if (!whole)
            return false;
        // Seen after the paint and the flush to the server that follow it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                SyncWithServer();
                lastWholeMs_ = since.elapsed();
                lastWholeCpuMs_ = CpuMs();
                ++run_.wholePaints;
            },
            Qt::QueuedConnection);
        return false;
    }

  private:
    RescueWindow* form_;
    Run& run_;
    qint64 lastWholeMs_ = -1;
    double lastWholeCpuMs_ = 0;
};

Run OneRun() {
    Run run;
    storyAnsweredMs = -1;
    auto form = std::make_unique<RescueWindow>(nullptr);
    SceneWatch watch(form.get(), run);
    auto* poll = new QTimer(form.get());
    QObject::connect(poll, &QTimer::timeout, [&] {
        const qint64 now = since.elapsed();
        const qint64 sinceStory = now - storyAnsweredMs;
        if (run.rssMiB == 0 && sinceStory >= PlayingMs)
            run.rssMiB = VmRssKb() / 1024.0;
        const bool settled = watch.LastWholeMs() >= 0 && now - watch.LastWholeMs() >= QuietMs;
        if ((settled && run.rssMiB > 0) || sinceStory > GiveUpMs) {
            poll->stop();
            form->close(); // as the window manager's close command
        }
    });
    poll->start(10);
    form->ShowModal();
    if (watch.LastWholeMs() >= 0) {
        run.drawnMs = watch.LastWholeMs() - storyAnsweredMs;
        run.drawnCpuMs = watch.LastWholeCpuMs() - storyAnsweredCpuMs;
    }
    form.reset();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // The window manager settles before the next run.
    QEventLoop pause;
    QTimer::singleShot(300, &pause, &QEventLoop::quit);
    pause.exec();
    return run;
}

template <class T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    platform::Application::PreferX11();
    platform::Application app(argc, argv);
    int runs = 7;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--runs N]\n", argv[0]);
            return 2;
        }
    }
    // The story box is answered as soon as it is up; a fall is retried, so the game plays on until
    // the run closes the window.
    platform::SetMessageBoxResponder([](const platform::MessageBoxRecord& box) {
        if (box.buttons.testFlag(QMessageBox::Retry))
            return QMessageBox::Retry;
        if (storyAnsweredMs < 0) {
            storyAnsweredMs = since.elapsed();
            storyAnsweredCpuMs = CpuMs();
        }
        return QMessageBox::Ok;
    });
    since.start();

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    std::vector<qint64> drawn;
    std::vector<double> drawnCpu;
    std::vector<double> rss;
    bool failed = false;
    for (int i = 1; i <= runs; ++i) {
        const Run run = OneRun();
        std::printf("%dx%d run %d: scene drawn %5lld ms after the story box (processor %5.1f "
                    "ms, %d whole paints), VmRSS playing %6.1f MiB\n",
                    screen.width(), screen.height(), i, static_cast<long long>(run.drawnMs),
                    run.drawnCpuMs, run.wholePaints, run.rssMiB);
        std::fflush(stdout);
        failed |= run.drawnMs < 0;
        drawn.push_back(run.drawnMs);
        drawnCpu.push_back(run.drawnCpuMs);
        rss.push_back(run.rssMiB);
    }
    std::printf("%dx%d median of %d: scene drawn %lld ms (processor %.1f ms), VmRSS playing "
                "%.1f MiB\n",
                screen.width(), screen.height(), runs, static_cast<long long>(Median(drawn)),
                Median(drawnCpu), Median(rss));
    return failed ? 1 : 0;
}
