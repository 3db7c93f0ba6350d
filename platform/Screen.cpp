#include "platform/Screen.h"

#include "platform/Picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace platform::Screen {

namespace {

struct CursorState {
    std::map<int, QCursor> table;
    int applicationCursor = crDefault;
    int displayCount = 0;
    bool overriding = false;
};

CursorState& State() {
    static CursorState state;
    return state;
}

QCursor CursorOf(int index) {
    switch (index) {
    case crNone:
        return QCursor(Qt::BlankCursor);
    case crIBeam:
        return QCursor(Qt::IBeamCursor);
    case crHelp:
        return QCursor(Qt::WhatsThisCursor);
    case crHandPoint:
        return QCursor(Qt::PointingHandCursor);
    default:
        break;
    }
    const auto found = State().table.find(index);
    return found != State().table.end() ? found->second : QCursor(Qt::ArrowCursor);
}

// One override of Qt's stack stands for both the application cursor and a hidden pointer.
void ApplyOverride() {
    CursorState& state = State();
    if (!qGuiApp)
        return;
    const bool hidden = state.displayCount < 0;
    const bool wanted = hidden || state.applicationCursor != crDefault;
    if (!wanted) {
        if (state.overriding)
            QGuiApplication::restoreOverrideCursor();
        state.overriding = false;
        return;
    }
    const QCursor cursor = hidden ? QCursor(Qt::BlankCursor) : CursorOf(state.applicationCursor);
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

QRect Area() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

int Width() { return Area().width(); }
int Height() { return Area().height(); }

QPoint KeepOnScreen(QPoint wanted, QSize size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return KeepOnScreenForRatio(wanted, size, screen ? screen->devicePixelRatio() : 1.0);
}

QPoint KeepOnScreenForRatio(QPoint wanted, QSize size, qreal ratio) {
    const QRect area = Area();
    // At a fractional ratio the corner and the size are rounded to pixels apart, which can
    // put the far edge a pixel past the screen's: such a window comes in by a unit.
    const auto inside = [ratio](int at, int length, int low, int end) {
        at = std::max(low, std::min(at, end - length));
        if (at > low && qRound(at * ratio) + qRound(length * ratio) > qRound(end * ratio))
            --at;
        return at;
    };
    return {inside(wanted.x(), size.width(), area.left(), area.right() + 1),
            inside(wanted.y(), size.height(), area.top(), area.bottom() + 1)};
}

void CenterOnScreen(QWidget* window) {
    const QRect area = Area();
    // move() places the frame, which counts once the window manager has framed the window.
    const QSize frame = window->frameGeometry().size();
    const QPoint centred(area.x() + (area.width() - frame.width()) / 2,
                         area.y() + (area.height() - frame.height()) / 2);
    window->move(KeepOnScreen(centred, frame));
}

void SetCursorAt(int index, const QCursor& cursor) {
    State().table[index] = cursor;
    ApplyOverride();
}

void RemoveCursorAt(int index) {
    State().table.erase(index);
    ApplyOverride();
}

bool HasCursorAt(int index) { return State().table.count(index) != 0; }

QCursor LoadCursorFile(const QString& path) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return LoadCursorFileForRatio(path, screen ? screen->devicePixelRatio() : 1.0);
}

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

void SetCursor(int index) {
    State().applicationCursor = index;
    ApplyOverride();
}

int Cursor() { return State().applicationCursor; }

int ShowCursor(bool show) {
    State().displayCount += show ? 1 : -1;
    ApplyOverride();
    return State().displayCount;
}

int CursorDisplayCount() { return State().displayCount; }

} // namespace platform::Screen
