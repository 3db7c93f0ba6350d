#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

// What a window shows, against its reference picture in tests/window/reference/. Fonts
// anti-alias a little differently from one build of the font libraries to the next, so a
// pixel counts as changed only beyond a small step in some channel, and a few such pixels
// are let through. Regions that show the machine's own figures are left out.
// MELVO_WRITE_REFERENCES=1 writes the pictures anew instead of comparing.
namespace reference {

inline constexpr int ChannelStep = 48;
inline constexpr double ChangedShare = 0.0005;

inline QString Folder() {
    return QFileInfo(QStringLiteral(MELVO_TEST_SCREEN_CONFIG)).absolutePath() +
           QStringLiteral("/reference");
}

inline bool Differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > ChannelStep ||
           std::abs(qGreen(a) - qGreen(b)) > ChannelStep ||
           std::abs(qBlue(a) - qBlue(b)) > ChannelStep;
}

} // namespace reference

inline void ExpectLooksLikeReference(QWidget* widget, const char* name,
                                     std::initializer_list<QRect> leftOut = {}) {
    QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QRect& rect : leftOut)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                shown.setPixel(x, y, qRgb(255, 0, 255));
    const QString path = reference::Folder() + QLatin1Char('/') + QString::fromUtf8(name) + ".png";
    if (qEnvironmentVariableIntValue("MELVO_WRITE_REFERENCES") == 1) {
        QDir().mkpath(reference::Folder());
        ASSERT_TRUE(shown.save(path)) << path.toStdString();
        return;
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no reference picture " << path.toStdString();
    ASSERT_EQ(shown.size(), expected.size());
    int changed = 0;
    QRect where;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (reference::Differs(shown.pixel(x, y), expected.pixel(x, y))) {
                ++changed;
                where |= QRect(x, y, 1, 1);
            }
    const int allowed = static_cast<int>(shown.width() * shown.height() * reference::ChangedShare);
    if (changed > allowed) {
        const QString failed = QDir::currentPath() + QStringLiteral("/reference-failed-") +
                               QString::fromUtf8(name) + ".png";
        shown.save(failed);
        ADD_FAILURE() << name << ": " << changed << " pixels differ (at most " << allowed
                      << "), within (" << where.x() << ", " << where.y() << ") " << where.width()
                      << " x " << where.height() << "; shown in " << failed.toStdString();
    }
}
