// Pictures, pointers and drawing on screens with more than one pixel per unit: the double
// "name@2x.ext" is taken where it fits, and what the games read stays in their units.
#include "ScratchAssets.h"

#include "platform/Canvas.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Screen.h"

#include <QBuffer>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

QImage Pattern(int width, int height, int seed) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y, qRgb((x * 37 + seed) % 256, (y * 53 + seed) % 256, (x * y + seed * 7) % 256));
    return image;
}

// The share of 2 x 2 blocks of an image that are not one colour: 0 for a picture of single
// pixels enlarged twice without smoothing.
double MixedBlocks(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int mixed = 0, blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            ++blocks;
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner)
                ++mixed;
        }
    return blocks ? double(mixed) / blocks : 0;
}

// Mean difference of two images of one size, per channel, 0..255.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * left.width() * left.height());
}

} // namespace

TEST(HighDensity, TheDoubleIsNamedWithAt2xBeforeTheExtension) {
    struct Case {
        const char* path;
        const char* expected;
    };
    for (const Case& c : {
             Case{"DAT/20.bmp", "DAT/20@2x.bmp"},
             Case{":/Live.bmp", ":/Live@2x.bmp"},
             Case{"/a.b/ee.ico", "/a.b/ee@2x.ico"},
             Case{"/a.b/name", "/a.b/name@2x"},
             Case{"bj11.jpg", "bj11@2x.jpg"},
         }) {
        EXPECT_EQ(platform::DoublePicturePath(QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(HighDensity, ADoubleIsLoadedOnEveryRatioAboveOneAndTheSizeStaysInUnits) {
    ScratchAssets folder;
    const QImage single = Pattern(4, 3, 1), twice = Pattern(8, 6, 2);
    const QString withDouble = folder.PutPicture(QStringLiteral("p.bmp"), single);
    folder.PutPicture(QStringLiteral("p@2x.bmp"), twice);
    const QString alone = folder.PutPicture(QStringLiteral("q.bmp"), single);
    struct Case {
        qreal ratio;
        bool doublePresent;
        int pixelWidth; // what was loaded: 4 the picture itself, 8 its double
    };
    for (const Case& c : {
             Case{1, true, 4},
             Case{1.25, true, 8},
             Case{1.5, true, 8},
             Case{2, true, 8},
             Case{3, true, 8},
             Case{1, false, 4},
             Case{1.25, false, 4},
             Case{1.5, false, 4},
             Case{2, false, 4},
             Case{3, false, 4},
         }) {
        const QImage image =
            platform::LoadImageForRatio(c.doublePresent ? withDouble : alone, c.ratio);
        const std::string where = "ratio " + std::to_string(c.ratio) +
                                  (c.doublePresent ? " with" : " without") + " a double";
        EXPECT_EQ(platform::PictureScaleFor(c.ratio, c.doublePresent), c.pixelWidth / 4) << where;
        EXPECT_EQ(image.width(), c.pixelWidth) << where;
        EXPECT_EQ(platform::PictureSize(image), QSize(4, 3)) << where;
        EXPECT_EQ(platform::PictureSize(QPixmap::fromImage(image)), QSize(4, 3)) << where;
        const QImage& expected = c.pixelWidth == 8 ? twice : single;
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32).pixel(1, 1), expected.pixel(1, 1))
            << where;
    }
}

TEST(HighDensity, ADoubleThatDoesNotFitIsIgnoredAndThePictureKeepsItsOwnErrors) {
    ScratchAssets folder;
    const QImage single = Pattern(4, 3, 1);
    const QString wrongSize = folder.PutPicture(QStringLiteral("w.bmp"), single);
    folder.PutPicture(QStringLiteral("w@2x.bmp"), Pattern(6, 6, 2));
    EXPECT_EQ(platform::LoadImageForRatio(wrongSize, 2).width(), 4);

    const QString damaged = folder.PutPicture(QStringLiteral("d.bmp"), single);
    folder.Put(QStringLiteral("d@2x.bmp"), "BM not a picture");
    EXPECT_EQ(platform::LoadImageForRatio(damaged, 2).width(), 4);

    // Only a double: the picture itself is missing, and its load fails as it always did.
    const QString missing = folder.Path(QStringLiteral("m.bmp"));
    folder.PutPicture(QStringLiteral("m@2x.bmp"), Pattern(8, 6, 2));
    try {
        platform::LoadImageForRatio(missing, 2);
        ADD_FAILURE() << "a missing picture loaded";
    } catch (const platform::Error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + missing.toStdString());
    }
}

// The generator draws each picture twice from one drawing: the double, reduced to the
// picture's size, is the same picture, and it holds detail a doubled picture has not.
TEST(HighDensity, EveryGeneratedPictureHasADoubleOfTheSameDrawing) {
    QStringList pictures;
    for (int value = 1; value <= 24; ++value)
        pictures << QStringLiteral("DAT/%1.bmp").arg(value);
    pictures << QStringLiteral("DAT/ee.ico") << QStringLiteral("DAT/pp.ico")
             << QStringLiteral("DAT/bj11.jpg");
    const QStringList resources = {":/Live.bmp", ":/Dead.bmp", ":/gameover.ico"};
    for (const QString& name : pictures + resources) {
        const QString path = name.startsWith(u':') ? name : platform::AssetPath(name);
        const QImage single = platform::LoadImageForRatio(path, 1);
        const QImage twice = platform::LoadImageForRatio(path, 2);
        ASSERT_EQ(twice.size(), single.size() * 2) << name.toStdString();
        EXPECT_EQ(platform::PictureSize(twice), single.size()) << name.toStdString();
        const QImage reduced =
            twice.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(MeanDifference(reduced, single), 10) << name.toStdString();
        EXPECT_GT(MixedBlocks(twice), 0.03) << name.toStdString();
    }
}

TEST(HighDensity, TheMalletIsScaledFromItsDoubleWithTheHotSpotInPlace) {
    namespace screen = platform::Screen;
    ScratchAssets folder;
    // The mallet without its double, as a user's own pointer file would be.
    const QString alone = folder.Copy(QStringLiteral(":/Malet.cur"), QStringLiteral("Malet.cur"));
    struct Case {
        qreal ratio;
        int side;
        QPoint hotSpot; // in the pointer's pixels
    };
    // At rest 32 x 32 with the hot spot at (9, 22); the double puts it at (18, 44).
    for (const Case& c : {
             Case{1, 32, {9, 22}},
             Case{1.25, 40, {11, 28}},
             Case{1.5, 48, {14, 33}},
             Case{2, 64, {18, 44}},
             Case{3, 96, {27, 66}},
         }) {
        const std::string where = "ratio " + std::to_string(c.ratio);
        const QCursor fromDouble =
            screen::LoadCursorFileForRatio(QStringLiteral(":/Malet.cur"), c.ratio);
        EXPECT_EQ(fromDouble.pixmap().size(), QSize(c.side, c.side)) << where;
        EXPECT_EQ(fromDouble.hotSpot(), c.hotSpot) << where;
        const QCursor enlarged = screen::LoadCursorFileForRatio(alone, c.ratio);
        EXPECT_EQ(enlarged.pixmap().size(), QSize(c.side, c.side)) << where;
    }
    // At 2 the pointer is the double itself; without it, the picture's pixels doubled.
    const QImage twice =
        screen::LoadCursorFileForRatio(QStringLiteral(":/Malet.cur"), 2).pixmap().toImage();
    const QImage doubled = screen::LoadCursorFileForRatio(alone, 2).pixmap().toImage();
    EXPECT_EQ(MixedBlocks(doubled), 0);
    EXPECT_GT(MixedBlocks(twice), 0.05);
    EXPECT_EQ(screen::LoadCursorFileForRatio(QStringLiteral(":/MaletDown.cur"), 2).hotSpot(),
              QPoint(28, 28));
}

// A canvas on a surface of two pixels per unit, as a form's on such a screen.
class DenseCanvas : public ::testing::Test {
  protected:
    void SetUp() override {
        surface = QImage(40, 40, QImage::Format_RGB32);
        surface.setDevicePixelRatio(2);
        surface.fill(Qt::black);
        canvas.BindImage([this] { return &surface; });
    }
    QImage surface;
    platform::Canvas canvas;
};

TEST_F(DenseCanvas, ADoubleIsDrawnPixelForPixelAndASinglePictureIsEnlarged) {
    QImage twice = Pattern(8, 6, 3);
    twice.setDevicePixelRatio(2);
    canvas.Draw(2, 3, twice);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(surface.pixel(4 + x, 6 + y), twice.pixel(x, y)) << x << ", " << y;

    const QImage single = Pattern(4, 3, 4);
    canvas.Draw(10, 10, QPixmap::fromImage(single));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(surface.pixel(20 + x, 20 + y), single.pixel(x / 2, y / 2)) << x << ", " << y;
}

TEST_F(DenseCanvas, ThinLinesAndOutlinesAreOneUnitWide) {
    const QRgb green = qRgb(0, 255, 0);
    canvas.Pen.Color = QColor(0, 255, 0);
    canvas.MoveTo(1, 1);
    canvas.LineTo(6, 4); // a slanting line: Bresenham's points, each a unit square
    int lit = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QRgb unit = surface.pixel(2 * x, 2 * y);
            EXPECT_EQ(surface.pixel(2 * x + 1, 2 * y + 1), unit) << x << ", " << y;
            lit += unit == green;
        }
    EXPECT_EQ(lit, 5); // from (1, 1) to the point before (6, 4)

    // A translucent outline: rows and columns two pixels thick, the inside untouched.
    canvas.Pen.Color = QColor(255, 0, 0, 128);
    canvas.Brush.Style = platform::BrushStyle::Clear;
    canvas.Rectangle(10, 10, 16, 16);
    const QRgb edge = surface.pixel(20, 20);
    EXPECT_NE(edge, qRgb(0, 0, 0));
    for (const QPoint at : {QPoint(21, 21), QPoint(25, 20), QPoint(20, 25), QPoint(31, 31),
                            QPoint(30, 30), QPoint(31, 25)})
        EXPECT_EQ(surface.pixel(at), edge) << at.x() << ", " << at.y();
    EXPECT_EQ(surface.pixel(22, 22), qRgb(0, 0, 0));
    EXPECT_EQ(surface.pixel(32, 32), qRgb(0, 0, 0));
}

TEST_F(DenseCanvas, CopyRectTakesTheSourceInItsOwnPixels) {
    QImage source = Pattern(40, 40, 5);
    source.setDevicePixelRatio(2);
    platform::Canvas from;
    from.BindImage([&source] { return &source; });
    canvas.CopyRect(QRect(2, 2, 5, 5), from, QRect(10, 12, 5, 5));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(surface.pixel(4 + x, 4 + y), source.pixel(20 + x, 24 + y)) << x << ", " << y;
    EXPECT_EQ(surface.pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(surface.pixel(14, 14), qRgb(0, 0, 0));
}

// Qt rounds a window's corner and size to pixels apart: at 1.5 the strip in its corner,
// 909 + 115 units wide, would end at pixel 1537 of 1536.
TEST(HighDensity, AWindowKeptOnTheScreenStaysOnItInPixelsAtEveryRatio) {
    const QRect area = platform::Screen::Area(); // 1024 x 768 in these tests
    ASSERT_EQ(area, QRect(0, 0, 1024, 768));
    const auto pixels = [](int units, qreal ratio) { return qRound(units * ratio); };
    struct Case {
        QPoint wanted;
        QSize size;
    };
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const Case& c : {
                 Case{{909, 321}, {115, 419}}, // the strip in its corner
                 Case{{389, 208}, {245, 352}}, // zuz, centred
                 Case{{243, 199}, {539, 370}}, // 华容道, centred
                 Case{{1000, 700}, {245, 352}},
                 Case{{0, 0}, {1024, 768}},
             }) {
            const QPoint at = platform::Screen::KeepOnScreenForRatio(c.wanted, c.size, ratio);
            const QPoint plain = platform::Screen::KeepOnScreenForRatio(c.wanted, c.size, 1.0);
            const std::string where = "ratio " + std::to_string(ratio) + " at " +
                                      std::to_string(c.wanted.x()) + ", " +
                                      std::to_string(c.wanted.y());
            EXPECT_LE(pixels(at.x(), ratio) + pixels(c.size.width(), ratio), pixels(1024, ratio))
                << where;
            EXPECT_LE(pixels(at.y(), ratio) + pixels(c.size.height(), ratio), pixels(768, ratio))
                << where;
            EXPECT_GE(at.x(), 0) << where;
            EXPECT_GE(at.y(), 0) << where;
            // Moved in by a unit at most, and only where the pixels need it.
            EXPECT_LE((plain - at).manhattanLength(), 2) << where;
            if (ratio == 1.0 || ratio == 2.0 || ratio == 3.0) {
                EXPECT_EQ(at, plain) << where;
            }
        }
    }
    EXPECT_EQ(platform::Screen::KeepOnScreenForRatio({909, 321}, {115, 419}, 1.5),
              QPoint(908, 321));
}

// A scene at a fractional ratio: a sprite drawn from its double at each place, then its box
// copied back from the background, leaves the background exactly as it was.
TEST(HighDensity, ASpriteBoxCopiedBackFromTheBackgroundLeavesNoTraceAtAnyRatio) {
    QImage sprite(64, 64, QImage::Format_ARGB32);
    sprite.fill(qRgba(250, 200, 40, 255));
    sprite.setDevicePixelRatio(2);
    const QPixmap picture = QPixmap::fromImage(sprite);
    for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
        const int side = static_cast<int>(std::ceil(120 * ratio));
        QImage back = Pattern(side, side, 7), scene = back;
        back.setDevicePixelRatio(ratio);
        scene.setDevicePixelRatio(ratio);
        platform::Canvas backCanvas, sceneCanvas;
        backCanvas.BindImage([&back] { return &back; });
        sceneCanvas.BindImage([&scene] { return &scene; });
        for (const QPoint at : {QPoint(0, 0), QPoint(3, 3), QPoint(7, 12), QPoint(50, 31)}) {
            sceneCanvas.Draw(at.x(), at.y(), picture);
            const QRect box(at, QSize(32, 32));
            sceneCanvas.CopyRect(box, backCanvas, box);
            int differ = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    differ += scene.pixel(x, y) != back.pixel(x, y);
            EXPECT_EQ(differ, 0) << "ratio " << ratio << " at " << at.x() << ", " << at.y();
            scene = back.copy();
        }
    }
}
