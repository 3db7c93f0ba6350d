#include "platform/Screen.h"

#include "platform/Form.h"
#include "platform/Handler.h"
#include "platform/Picture.h"
#include "platform/X11Window.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace platform::Screen {

namespace {

struct CursorState {
    std::map<QString, QCursor> named;
    QString applicationCursor; // empty: each window's own
    int displayCount = 0;
    bool overriding = false;
};

CursorState& State() {
    static CursorState state;
    return state;
}

QCursor CursorNamed(const QString& name) {
    const auto found = State().named.find(name);
    return found != State().named.end() ? found->second : QCursor(Qt::ArrowCursor);
}

// One override of Qt's stack stands for both the application cursor and a hidden pointer.
void ApplyOverride() {
    CursorState& state = State();
    if (!qGuiApp)
        return;
    const bool hidden = state.displayCount < 0;
    const bool wanted = hidden || !state.applicationCursor.isEmpty();
    if (!wanted) {
        if (state.overriding)
            QGuiApplication::restoreOverrideCursor();
        state.overriding = false;
        return;
    }
    const QCursor cursor = hidden ? QCursor(Qt::BlankCursor) : CursorNamed(state.applicationCursor);
    if (state.overriding) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        state.overriding = true;
    }
}

std::uint16_t Word(const QByteArray& bytes, int at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// A cursor picture shows at its own size in the program's units: on a scaled screen its
// pixels, hot spot included, are multiplied by the screen's ratio. A picture of
// `pictureRatio` pixels per unit (a double) is scaled by what the screen needs beyond that.
QCursor ScaledCursor(const QImage& image, QPoint hotSpot, qreal ratio, int pictureRatio) {
    if (ratio == pictureRatio)
        return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
    const qreal factor = ratio / pictureRatio;
    // Whole enlargements of single pixels keep the picture's hard edges; others are smoothed.
    const bool whole = pictureRatio == 1 && factor == std::floor(factor);
    QImage scaled = image.scaled(qRound(image.width() * factor), qRound(image.height() * factor),
                                 Qt::IgnoreAspectRatio,
                                 whole ? Qt::FastTransformation : Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    // The X server takes the hot spot in the picture's pixels.
    return QCursor(QPixmap::fromImage(scaled), qRound(hotSpot.x() * factor),
                   qRound(hotSpot.y() * factor));
}

struct CursorPicture {
    QImage image;
    QPoint hotSpot;
};

// A cursor file's picture and hot spot; a null picture when it cannot be read.
CursorPicture ReadCursorFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // Header: reserved, type (2 for a cursor), count; the first entry holds the hot spot
    // where an icon keeps planes and bit count.
    if (bytes.size() < 22 || Word(bytes, 2) != 2 || Word(bytes, 4) < 1)
        return {};
    const QPoint hotSpot(Word(bytes, 10), Word(bytes, 12));
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        // Read as an icon, whose entry fields are a hint only.
        bytes[2] = 1;
        bytes[10] = 1;
        bytes[11] = 0;
        bytes[12] = 0;
        bytes[13] = 0;
        image = QImage::fromData(bytes, "ICO");
    }
    return {image, hotSpot};
}

} // namespace

namespace {

struct MonitorState {
    // The Xinerama heads, read once and again after each change Qt reports.
    bool headsRead = false;
    QList<QRect> heads;
    QPointer<QObject> watchedApplication;
    bool changePending = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> watchers;
};

MonitorState& Monitor() {
    static MonitorState state;
    return state;
}

const QList<QRect>& XineramaHeadsOnce() {
    MonitorState& state = Monitor();
    if (!std::exchange(state.headsRead, true))
        state.heads = XineramaHeads();
    return state.heads;
}

qreal PrimaryRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

const Form* MainForm() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const auto* form = qobject_cast<const Form*>(window);
        if (form && form->IsMainForm())
            return form;
    }
    return nullptr;
}

// Where the window's frame is. The X server knows it better than Qt, which at times holds a
// window the window manager has framed at (0, 0), its place inside the frame.
QRect FrameOnScreen(const QWidget* window) {
    QRect frame = window->frameGeometry();
    if (const std::optional<QPoint> client = X11ClientOrigin(window)) {
        const qreal ratio = window->devicePixelRatio();
        const QPoint origin(qRound(client->x() / ratio), qRound(client->y() / ratio));
        frame.translate(origin - window->geometry().topLeft());
    }
    return frame;
}

// The monitor that holds the middle of the rectangle, else the one it overlaps most.
const QRect* MonitorHolding(const QList<QRect>& monitors, const QRect& rect) {
    for (const QRect& monitor : monitors) {
        if (monitor.contains(rect.center()))
            return &monitor;
    }
    const QRect* most = nullptr;
    qint64 mostArea = 0;
    for (const QRect& monitor : monitors) {
        const QRect common = monitor.intersected(rect);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > mostArea) {
            most = &monitor;
            mostArea = area;
        }
    }
    return most;
}

void ReportMonitorsChanged() {
    MonitorState& state = Monitor();
    state.headsRead = false;
    if (std::exchange(state.changePending, true))
        return;
    // Once Qt has told all of one change.
    QTimer::singleShot(0, qApp, [] {
        MonitorState& now = Monitor();
        now.changePending = false;
        std::erase_if(now.watchers, [](const auto& watcher) { return !watcher.first; });
        const auto watchers = now.watchers;
        for (const auto& [context, changed] : watchers) {
            if (context)
                Invoke(changed);
        }
    });
}

void WatchScreen(QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, qApp, &ReportMonitorsChanged);
}

} // namespace

QList<QRect> Monitors() {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return {QRect(0, 0, 1024, 768)};
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<QRect> monitors;
    if (screens.size() == 1 && XineramaHeadsOnce().size() > 1) {
        // The heads are in device pixels, with the screen's origin at the root's.
        const qreal ratio = primary->devicePixelRatio();
        const QPoint origin = primary->geometry().topLeft();
        for (const QRect& head : XineramaHeadsOnce())
            monitors.append(
                QRect(origin + QPoint(qRound(head.x() / ratio), qRound(head.y() / ratio)),
                      QSize(qRound(head.width() / ratio), qRound(head.height() / ratio))));
        return monitors;
    }
    monitors.append(primary->geometry());
    for (const QScreen* screen : screens) {
        if (screen != primary)
            monitors.append(screen->geometry());
    }
    return monitors;
}

QRect Area() { return Monitors().first(); }

QRect WorkingMonitor(const QWidget* window) {
    const QList<QRect> monitors = Monitors();
    const Form* main = MainForm();
    if (main && main != window) {
        if (const QRect* holding = MonitorHolding(monitors, FrameOnScreen(main)))
            return *holding;
    }
    const QPoint pointer = QCursor::pos();
    for (const QRect& monitor : monitors) {
        if (monitor.contains(pointer))
            return monitor;
    }
    return monitors.first();
}

QPoint KeepOnScreen(QPoint wanted, QSize size) {
    return KeepOnScreenForRatio(wanted, size, PrimaryRatio());
}

QPoint KeepOnScreenForRatio(QPoint wanted, QSize size, qreal ratio) {
    return KeepOnMonitor(wanted, size, Area(), ratio);
}

QPoint KeepOnMonitor(QPoint wanted, QSize size, const QRect& monitor, qreal ratio) {
    // At a fractional ratio the corner and the size are rounded to pixels apart, which can
    // put the far edge a pixel past the screen's: such a window comes in by a unit.
    const auto inside = [ratio](int at, int length, int low, int end) {
        at = std::max(low, std::min(at, end - length));
        if (at > low && qRound(at * ratio) + qRound(length * ratio) > qRound(end * ratio))
            --at;
        return at;
    };
    return {inside(wanted.x(), size.width(), monitor.left(), monitor.right() + 1),
            inside(wanted.y(), size.height(), monitor.top(), monitor.bottom() + 1)};
}

QPoint FramePosition(const QWidget* window) { return FrameOnScreen(window).topLeft(); }

void CenterOnScreen(QWidget* window) {
    const QRect area = WorkingMonitor(window);
    // move() places the frame, which counts once the window manager has framed the window.
    const QSize frame = window->frameGeometry().size();
    const QPoint centred(area.x() + (area.width() - frame.width()) / 2,
                         area.y() + (area.height() - frame.height()) / 2);
    window->move(KeepOnMonitor(centred, frame, area, PrimaryRatio()));
}

void KeepOnMonitors(QWidget* window) {
    const QList<QRect> monitors = Monitors();
    const QRect frame = FrameOnScreen(window);
    QRegion outside(frame);
    for (const QRect& monitor : monitors)
        outside -= monitor;
    if (outside.isEmpty())
        return;
    const QRect* holding = MonitorHolding(monitors, frame);
    const QRect monitor = holding ? *holding : WorkingMonitor(window);
    window->move(KeepOnMonitor(frame.topLeft(), frame.size(), monitor, PrimaryRatio()));
}

void WatchMonitors(QObject* context, std::function<void()> changed) {
    MonitorState& state = Monitor();
    state.watchers.emplace_back(context, std::move(changed));
    if (!qGuiApp || state.watchedApplication == qGuiApp)
        return;
    state.watchedApplication = qGuiApp;
    for (QScreen* screen : QGuiApplication::screens())
        WatchScreen(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, [](QScreen* screen) {
        WatchScreen(screen);
        ReportMonitorsChanged();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, qGuiApp, &ReportMonitorsChanged);
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, qGuiApp,
                     &ReportMonitorsChanged);
}

void AddCursor(const QString& name, const QCursor& cursor) {
    State().named[name] = cursor;
    ApplyOverride();
}

void RemoveCursor(const QString& name) {
    State().named.erase(name);
    ApplyOverride();
}

bool HasCursor(const QString& name) { return State().named.count(name) != 0; }

QCursor LoadCursorFile(const QString& path) { return LoadCursorFileForRatio(path, PrimaryRatio()); }

QCursor LoadCursorFileForRatio(const QString& path, qreal ratio) {
    const CursorPicture single = ReadCursorFile(path);
    if (single.image.isNull())
        return QCursor(Qt::ArrowCursor);
    const QString doublePath = DoublePicturePath(path);
    if (PictureScaleFor(ratio, QFile::exists(doublePath)) == 2) {
        const CursorPicture twice = ReadCursorFile(doublePath);
        if (twice.image.size() == single.image.size() * 2)
            return ScaledCursor(twice.image, twice.hotSpot, ratio, 2);
    }
    return ScaledCursor(single.image, single.hotSpot, ratio, 1);
}

void SetCursor(const QString& name) {
    State().applicationCursor = name;
    ApplyOverride();
}

QString Cursor() { return State().applicationCursor; }

int ShowCursor(bool show) {
    State().displayCount += show ? 1 : -1;
    ApplyOverride();
    return State().displayCount;
}

int CursorDisplayCount() { return State().displayCount; }

} // namespace platform::Screen
