// The smallest Qt window of the strip's size, to compare figures against: its start-up, and
// with --repaint-seconds N, what repainting a 30 x 30 square of it every 100 ms costs, as a
// game's step would (printed as % of a core over N seconds after a 2 s warm-up). With
// --chinese-text it also writes the strip's three lower captions in the Ming face the strip's
// labels resolve to: the least any window showing Chinese text costs.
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
  public:
    bool chineseText = false;

  protected:
    void paintEvent(QPaintEvent*) override {
        platform::ReportFirstPaintOnce();
        QPainter painter(this);
        painter.fillRect(rect(), (++paints_ % 2) ? Qt::darkBlue : Qt::darkGreen);
        if (!chineseText)
            return;
        QFont song(QStringLiteral("AR PL UMing CN"));
        song.setPixelSize(12);
        painter.setFont(song);
        painter.setPen(Qt::green);
        int y = 280;
        for (const char* caption : {"说明", "关于", "退出"}) {
            painter.drawText(QPoint(42, y), QString::fromUtf8(caption));
            y += 49;
        }
    }

  private:
    int paints_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.chineseText = argc == 2 && !std::strcmp(argv[1], "--chinese-text");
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
