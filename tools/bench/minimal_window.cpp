// The smallest Qt window of the strip's size, to compare figures against: its start-up, and
// with --repaint-seconds N, what repainting a 30 x 30 square of it every 100 ms costs, as a
// game's step would (printed as % of a core over N seconds after a 2 s warm-up).
#include "CpuTime.h"
#include "platform/StartupTrace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class Window : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        platform::ReportFirstPaintOnce();
        QPainter painter(this);
        painter.fillRect(rect(), (++paints_ % 2) ? Qt::darkBlue : Qt::darkGreen);
    }

  private:
    int paints_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.resize(115, 419);
    window.show();
    if (argc == 3 && !std::strcmp(argv[1], "--repaint-seconds")) {
        const int seconds = std::atoi(argv[2]);
        auto* step = new QTimer(&app);
        QObject::connect(step, &QTimer::timeout, [&] { window.update(40, 100, 30, 30); });
        step->start(100);
        CpuTime before;
        QElapsedTimer clock;
        QTimer::singleShot(2000, [&] {
            before = CpuTime::Now();
            clock.start();
        });
        QTimer::singleShot(2000 + seconds * 1000, [&] {
            const double wall = clock.elapsed() / 1000.0;
            const CpuTime after = CpuTime::Now();
            const double cpu = after.user + after.system - before.user - before.system;
            std::printf("seconds %.1f cpu %.2f %% of a core\n", wall, 100.0 * cpu / wall);
            app.quit();
        });
    }
    return app.exec();
}
