// The smallest Qt window of the strip's size, to compare start-up figures against.
#include "platform/StartupTrace.h"

#include <QApplication>
#include <QWidget>

namespace {

class Window : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override { platform::ReportFirstPaintOnce(); }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.resize(115, 419);
    window.show();
    return app.exec();
}
