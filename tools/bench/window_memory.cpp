// Resident memory while the launcher opens and closes its windows again and again: each
// cycle opens a window through the launcher's own button handler (modal, launcher hidden),
// lets it paint a few times, closes it and lets the deferred deletes run.
// Usage: bench_window_memory [--cycles N] [--trace K] [--idle S] [--trim] [--no-teardown]
//                            [window...]
//   windows: blocks slider puppy rescue points24 about (default: all, one after another)
//   --trace K  also prints the figures every K cycles
//   --trim     gives free heap back to the system (malloc_trim) before each reading
//   --idle S   then lets the program stand idle for S seconds and reads once more, to see
//              whether what stayed is freed later (caches trimmed on a timer)
//   --no-teardown  ends at once after the last reading, so that a heap profiler lists
//              everything still held as not freed
#include "launcher/LauncherWindow.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct WindowEntry {
    const char* name;
    void (LauncherWindow::*open)();
};

const WindowEntry Windows[] = {
    {"blocks", &LauncherWindow::OpenBlocks},     {"slider", &LauncherWindow::OpenSlider},
    {"puppy", &LauncherWindow::OpenPuppy},       {"rescue", &LauncherWindow::OpenRescue},
    {"points24", &LauncherWindow::OpenPoints24}, {"about", &LauncherWindow::ShowAbout},
};

struct Reading {
    long rssKb = 0;
    long heapKb = 0; // handed out by malloc (mapped blocks included) and not given back
};

long VmRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

bool trim = false;

Reading Read() {
    if (trim)
        malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    return {VmRssKb(), static_cast<long>((heap.uordblks + heap.hblkhd) / 1024)};
}

// Counts the repaints of one window; asks for another after each.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int Paints() const { return paints_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // One count per repaint of the window, however many of its controls it paints.
        if (event->type() == QEvent::Paint && !repaintAsked_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            ++paints_;
            repaintAsked_ = true;
            QTimer::singleShot(0, this, [this] {
                repaintAsked_ = false;
                window_->update();
            });
        }
        return false;
    }

  private:
    QWidget* window_;
    int paints_ = 0;
    bool repaintAsked_ = false;
};

constexpr int PaintsPerCycle = 3;
constexpr int PaintTimeoutMs = 2000;
int cyclesWithoutPaint = 0;

// Waits for the modal window, lets it paint, then closes it as its close box would.
void CloseWhenPainted() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible()) {
        QTimer::singleShot(1, CloseWhenPainted);
        return;
    }
    auto* counter = new PaintCounter(window);
    auto* clock = new QElapsedTimer;
    clock->start();
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, counter, clock, window] {
        const bool timedOut = clock->elapsed() > PaintTimeoutMs;
        if (counter->Paints() < PaintsPerCycle && !timedOut)
            return;
        if (timedOut)
            ++cyclesWithoutPaint;
        poll->stop();
        poll->deleteLater();
        delete counter;
        delete clock;
        window->close();
    });
    poll->start(1);
}

void Cycle(LauncherWindow& launcher, const WindowEntry& entry) {
    QTimer::singleShot(0, CloseWhenPainted);
    (launcher.*entry.open)();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void Print(const char* name, int cycle, const Reading& r) {
    std::printf("%-9s cycle %5d  VmRSS %8.1f MiB  heap in use %8.1f MiB\n", name, cycle,
                r.rssKb / 1024.0, r.heapKb / 1024.0);
    std::fflush(stdout);
}

void Run(LauncherWindow& launcher, const WindowEntry& entry, int cycles, int trace,
         int idleSeconds) {
    const Reading start = Read();
    Print(entry.name, 0, start);
    Reading at100{}, atEnd{};
    QElapsedTimer clock;
    clock.start();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        Cycle(launcher, entry);
        const bool checkpoint = cycle == 10 || cycle == 100 || cycle == 1000 || cycle == cycles;
        if (checkpoint || (trace > 0 && cycle % trace == 0)) {
            const Reading r = Read();
            Print(entry.name, cycle, r);
            if (cycle == 100)
                at100 = r;
            atEnd = r;
        }
    }
    if (cycles > 100) {
        const double growth = (atEnd.rssKb - at100.rssKb) / 1024.0;
        std::printf("%-9s growth 100->%d: VmRSS %+.2f MiB (%+.2f kB/cycle), heap in use %+.2f "
                    "MiB; %.1f ms/cycle%s\n",
                    entry.name, cycles, growth, (atEnd.rssKb - at100.rssKb) / double(cycles - 100),
                    (atEnd.heapKb - at100.heapKb) / 1024.0, clock.elapsed() / double(cycles),
                    cyclesWithoutPaint ? "; some cycles closed without painting" : "");
    }
    if (idleSeconds > 0) {
        QEventLoop idle;
        QTimer::singleShot(idleSeconds * 1000, &idle, &QEventLoop::quit);
        idle.exec();
        const Reading r = Read();
        std::printf("%-9s after %d s idle: VmRSS %8.1f MiB  heap in use %8.1f MiB (%+.2f MiB "
                    "since cycle %d)\n",
                    entry.name, idleSeconds, r.rssKb / 1024.0, r.heapKb / 1024.0,
                    (r.heapKb - atEnd.heapKb) / 1024.0, cycles);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    platform::Application::PreferX11();
    platform::Application app(argc, argv);
    int cycles = 1000;
    int trace = 0;
    bool teardown = true;
    int idleSeconds = 0;
    std::vector<const WindowEntry*> chosen;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--cycles") && i + 1 < argc) {
            cycles = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--trace") && i + 1 < argc) {
            trace = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--idle") && i + 1 < argc) {
            idleSeconds = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--trim")) {
            trim = true;
        } else if (!std::strcmp(argv[i], "--no-teardown")) {
            teardown = false;
        } else {
            const WindowEntry* found = nullptr;
            for (const WindowEntry& entry : Windows)
                found = std::strcmp(entry.name, argv[i]) ? found : &entry;
            if (!found) {
                std::fprintf(stderr, "unknown window %s\n", argv[i]);
                return 2;
            }
            chosen.push_back(found);
        }
    }
    if (chosen.empty()) {
        for (const WindowEntry& entry : Windows)
            chosen.push_back(&entry);
    }

    // Every box is answered at once: the story box, and Cancel to a Retry/Cancel question.
    platform::SetMessageBoxResponder([](const platform::MessageBoxRecord& box) {
        return box.buttons.testFlag(QMessageBox::Retry) ? QMessageBox::Cancel : QMessageBox::Ok;
    });
    // As the program starts its launcher.
    app.SetToolStyle(true);
    app.SetTitle(QStringLiteral("Melvo游戏集v1.21"));
    LauncherWindow launcher;
    launcher.show();
    QCoreApplication::processEvents();

    for (const WindowEntry* entry : chosen)
        Run(launcher, *entry, cycles, trace, idleSeconds);
    const int status = cyclesWithoutPaint ? 1 : 0;
    if (!teardown)
        std::_Exit(status);
    return status;
}
