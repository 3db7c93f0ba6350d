#include "ScratchAssets.h"
#include "ShownForm.h"
#include "WindowTest.h"

#include "platform/Media.h"
#include "platform/Screen.h"
#include "rescue/RescueWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int W = 1024;
constexpr int H = 768;
constexpr int Sprite = 32; // both generated icons are 32 x 32

const QString StoryTitle = QStringLiteral("=Zirel=询问:拯救[仲裁者]?");
const QString LostTitle = QStringLiteral("=Zirel=询问:你还有信心拯救[仲裁者],拯救神族吗?");
const QString LostText = QStringLiteral(
    "神族执政官：您已失去我们赖依制胜的[仲裁者],难道正义真的就无法\r\t        伸张吗？"
    "我们的家园要永远被这些强盗的T族占领吗?!\r\r\t        （注：『取消』则退出本程序！）");
const QString SoundName = QStringLiteral("DAT/WAV1.wav");

QString AssetBesideTests(const char* name) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/DAT/") +
           QString::fromUtf8(name);
}

QRect ToRect(const core::Rect& box) {
    return {box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top};
}

// The background under a rectangle of the window with the sprite drawn at its corner.
QImage SpriteOver(const QImage& back, QPoint at, const QPixmap& sprite) {
    QImage expected = back.copy(QRect(at, sprite.size()));
    QPainter painter(&expected);
    painter.drawPixmap(0, 0, sprite);
    return expected;
}

// How many pixels of two pictures of one size differ.
int DifferingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// Each test opens the window itself (the story box is answered at once), once it has set
// up the answers it wants.
class RescueWindowTest : public ShownForm<RescueWindow> {
  protected:
    void SetUp() override {
        Boxes().Clear();
        platform::SetMediaRecorder([this](const platform::MediaRecord& record) {
            sounds.push_back(record);
            return false;
        });
        countBefore = platform::Screen::CursorDisplayCount();
    }
    void TearDown() override {
        ShownForm::TearDown();
        platform::SetMediaRecorder(nullptr);
        EXPECT_EQ(platform::Screen::CursorDisplayCount(), countBefore);
    }
    void BeforeShow(RescueWindow& window) override {
        askedInterval = window.stepTimer->Interval();
        timerAfterOpening = window.stepTimer->Enabled();
        countAfterOpening = platform::Screen::CursorDisplayCount();
        // The test runs the ticks itself.
        window.stepTimer->SetInterval(3'600'000);
    }

    void MoveMouse(int x, int y = 400) { QTest::mouseMove(form.get(), QPoint(x, y)); }

    // Ticks until the question has been asked; false if it never was.
    bool TickUntilQuestion(int limit = 400) {
        const size_t boxes = Boxes().boxes.size();
        for (int i = 0; i < limit && Boxes().boxes.size() == boxes; ++i)
            form->Step();
        return Boxes().boxes.size() > boxes;
    }

    QImage Shown() { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    const QImage& Back() const { return form->backSurface->Image(); }

    std::vector<platform::MediaRecord> sounds;
    int countBefore = 0;
    int countAfterOpening = 0;
    int askedInterval = 0;
    bool timerAfterOpening = false;
};

TEST_F(RescueWindowTest, StoryBoxComesFirstThenTheAttemptStartsWithPointerHiddenAndSound) {
    Boxes().onBox = [this](const platform::MessageBoxRecord&) {
        EXPECT_EQ(platform::Screen::CursorDisplayCount(), countBefore)
            << "the pointer shows while the story is read";
        EXPECT_TRUE(sounds.empty()) << "the sound starts after the story";
    };
    Open();
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    const platform::MessageBoxRecord& story = Boxes().boxes[0];
    EXPECT_EQ(story.owner, form.get());
    EXPECT_EQ(story.title, StoryTitle);
    EXPECT_EQ(story.icon, QMessageBox::Information);

    const QStringList lines = story.text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 16) << story.text.toStdString();
    const char* const told[] = {
        "    银河碳基历年456789，34渺年，正义的神族为争夺自己",
        "被T族强占的固有家园，派遣强力终极武力[仲裁者]通过恒",
        "星蛙跳，来到T族上空，[仲裁者]可以聚集强大的硅体幽能",
        "，通过局部空间折叠，传送己方如[黑暗武士]，[狂剑客].",
        "..不能进行远程蛙跳的得力地面/空中兵种。",
        "    为了夺回家园，为了伟大神族的胜利，你必须不断用[幽",
        "能能量针]为[仲裁者]补充幽能，并不要使[仲裁者]因幽",
        "能耗尽而坠入T族基地火力范围，[仲裁者]会找到最合适的",
        "传送点的。",
        "\t=Zirel=祝你顺利!!!",
        "",
        "Orvane软件.Melvo",
    };
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(lines[i], QString::fromUtf8(told[i])) << "line " << i + 1;
    for (int i = 12; i < 16; ++i)
        EXPECT_FALSE(lines[i].trimmed().isEmpty()) << "credit line " << i + 1;
    EXPECT_FALSE(story.text.contains(QLatin1Char('\n')));

    EXPECT_EQ(askedInterval, 3);
    EXPECT_TRUE(timerAfterOpening);
    EXPECT_EQ(countAfterOpening, countBefore - 1);
    EXPECT_TRUE(form->PointerHidden());
    EXPECT_EQ(form->cursor().shape(), Qt::BlankCursor);
    EXPECT_EQ(form->Game().ArbiterX, 0);
    EXPECT_EQ(form->Game().ArbiterY, 0);
    EXPECT_FALSE(form->Game().GameLost);

    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].kind, platform::MediaRecord::Sound);
    EXPECT_EQ(sounds[0].given, SoundName);
    EXPECT_EQ(QFileInfo(sounds[0].resolved).canonicalFilePath(),
              QFileInfo(AssetBesideTests("WAV1.wav")).canonicalFilePath());
}

TEST_F(RescueWindowTest, ActivationCoversTheScreenWithoutFrameAndShowsTheScene) {
    Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("救神族"));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(form->geometry(), QRect(0, 0, W, H));
    EXPECT_TRUE(form->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(form->windowState().testFlag(Qt::WindowFullScreen)) << "over any task bar";
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::black));

    const rescue::RescueGame& game = form->Game();
    EXPECT_EQ(ToRect(game.ClientBox), QRect(0, 0, W, H));
    EXPECT_EQ(game.NeedleX, W / 2);
    EXPECT_EQ(game.NeedleY, H - 50);
    ASSERT_TRUE(form->backSurface);
    EXPECT_EQ(Back().size(), QSize(W, H));

    // The background picture stretched over the whole client area.
    const QImage picture = QImage(AssetBesideTests("bj11.jpg"))
                               .scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    for (const QPoint at : {QPoint(100, 100), QPoint(W - 3, 5), QPoint(500, 400), QPoint(5, H - 3),
                            QPoint(W - 3, H - 3)}) {
        const QColor want = picture.pixelColor(at), got = Back().pixelColor(at);
        EXPECT_LE(std::abs(want.red() - got.red()) + std::abs(want.green() - got.green()) +
                      std::abs(want.blue() - got.blue()),
                  60)
            << at.x() << "," << at.y();
    }

    // The whole scene: arbiter in the corner, needle in the middle 50 pixels above the bottom.
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), QSize(W, H));
    const QPixmap arbiter(AssetBesideTests("ee.ico")), needle(AssetBesideTests("pp.ico"));
    EXPECT_EQ(shown.copy(0, 0, Sprite, Sprite), SpriteOver(Back(), {0, 0}, arbiter));
    EXPECT_EQ(shown.copy(W / 2, H - 50, Sprite, Sprite),
              SpriteOver(Back(), {W / 2, H - 50}, needle));
    EXPECT_NE(shown.copy(0, 0, Sprite, Sprite), Back().copy(0, 0, Sprite, Sprite));
    EXPECT_EQ(shown.copy(300, 200, 200, 200), Back().copy(300, 200, 200, 200));
}

// The window manager may activate the window again at the same size (a maximise from the
// activation does that): the scene is drawn anew, the arbiter where it flies and the needle
// back in the middle, over the background the first activation stretched.
TEST_F(RescueWindowTest, AnotherActivationAtTheSameSizeRedrawsTheSceneOverTheSameBackground) {
    Open();
    ProcessEvents();
    const QImage first = Shown();
    const platform::Bitmap* back = form->backSurface.get();
    const uchar* backPixels = Back().constBits();

    MoveMouse(300);
    for (int i = 0; i < 20; ++i)
        form->Step();
    ProcessEvents();
    ASSERT_NE(Shown(), first) << "the sprites have moved";

    form->SetUpScene();
    ProcessEvents();
    EXPECT_EQ(form->backSurface.get(), back);
    EXPECT_EQ(Back().constBits(), backPixels);
    EXPECT_EQ(form->LastPaintRegion(), QRegion(0, 0, W, H));
    const QPoint arbiterAt(form->Game().ArbiterX, form->Game().ArbiterY);
    ASSERT_EQ(arbiterAt, QPoint(100, 100));
    QImage expected = Back().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&expected);
    painter.drawPixmap(arbiterAt, QPixmap(AssetBesideTests("ee.ico")));
    painter.drawPixmap(W / 2, H - 50, QPixmap(AssetBesideTests("pp.ico")));
    painter.end();
    EXPECT_EQ(DifferingPixels(Shown(), expected), 0);
}

TEST_F(RescueWindowTest, ATickRepaintsOnlyTheArbiterAndNeedleBoxes) {
    Open();
    const QRegion client(0, 0, W, H);
    // The first tick clears the needle's generous start box: 105 either side of W / 2,
    // widened to the needle's new place half off the left edge.
    form->Step();
    ProcessEvents();
    EXPECT_EQ(form->LastPaintRegion(),
              (QRegion(0, 0, Sprite, Sprite) + QRegion(0, H - 50, W / 2 + 105, 50)) & client);

    // Then each tick: the arbiter's last two places and the needle's.
    for (const int mouseX : {300, 320, 310, 310, 700}) {
        SCOPED_TRACE(mouseX);
        MoveMouse(mouseX);
        const core::Rect oldNeedle = form->Game().NeedleBox;
        form->Step();
        const rescue::RescueGame& game = form->Game();
        ProcessEvents();
        const QRect arbiter = ToRect(game.OldArbiterBox);
        EXPECT_EQ(arbiter.size(), QSize(Sprite + 5, Sprite + 5));
        const QRect needle = ToRect(game.OldNeedleBox);
        EXPECT_EQ(needle, QRect(QPoint(std::min(oldNeedle.Left, game.NeedleBox.Left), H - 50),
                                QPoint(std::max(oldNeedle.Right, game.NeedleBox.Right) - 1,
                                       H - 50 + Sprite - 1)));
        EXPECT_EQ(form->LastPaintRegion(), (QRegion(arbiter) + QRegion(needle)) & client);
    }
    // A full repaint still shows the whole scene.
    form->repaint();
    EXPECT_EQ(form->LastPaintRegion(), client);
}

TEST_F(RescueWindowTest, SpritesMoveThroughTheSceneAndTheNeedleFollowsTheMouse) {
    Open();
    const QPixmap arbiter(AssetBesideTests("ee.ico")), needle(AssetBesideTests("pp.ico"));
    struct Move {
        int mouseX;
        int needleX; // the needle's left edge, its centre kept on the window
    };
    const Move moves[] = {{300, 284}, {2, 0}, {W - 1, W - Sprite}, {640, 624}};
    int ticks = 0;
    QPoint lastNeedle(W / 2, H - 50);
    for (const Move& move : moves) {
        SCOPED_TRACE(move.mouseX);
        MoveMouse(move.mouseX);
        for (int i = 0; i < 3; ++i, ++ticks)
            form->Step();
        const int arbiterAt = 5 * ticks; // down and right from the corner
        EXPECT_EQ(form->Game().ArbiterX, arbiterAt);
        EXPECT_EQ(form->Game().NeedleX, move.needleX);

        const QImage shown = Shown();
        EXPECT_EQ(shown.copy(arbiterAt, arbiterAt, Sprite, Sprite),
                  SpriteOver(Back(), {arbiterAt, arbiterAt}, arbiter));
        EXPECT_EQ(shown.copy(move.needleX, H - 50, Sprite, Sprite),
                  SpriteOver(Back(), {move.needleX, H - 50}, needle));
        // Where the sprites were, the background is back.
        const QRect corner(0, 0, Sprite, Sprite);
        if (arbiterAt >= Sprite) {
            EXPECT_EQ(shown.copy(corner), Back().copy(corner));
        }
        const QRect needleBefore(lastNeedle, QSize(Sprite, Sprite));
        if (std::abs(needleBefore.left() - move.needleX) >= Sprite) {
            EXPECT_EQ(shown.copy(needleBefore), Back().copy(needleBefore));
        }
        lastNeedle = QPoint(move.needleX, H - 50);
    }
    SaveShot(form.get(), "rescue-playing");
}

TEST_F(RescueWindowTest, AFallAsksRetryOrCancelAndRetryStartsAgainFromTheCorner) {
    Open();
    MoveMouse(0); // the needle far from where the arbiter comes down
    Boxes().answer = QMessageBox::Retry;
    bool checkedDuringQuestion = false;
    Boxes().onBox = [&](const platform::MessageBoxRecord&) {
        checkedDuringQuestion = true;
        EXPECT_FALSE(form->stepTimer->Enabled());
        EXPECT_EQ(platform::Screen::CursorDisplayCount(), countBefore) << "pointer shown";
        EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(form->Game().GameLost);
    };
    ASSERT_TRUE(TickUntilQuestion());
    EXPECT_TRUE(checkedDuringQuestion);
    const platform::MessageBoxRecord& question = Boxes().boxes.back();
    EXPECT_EQ(question.owner, form.get());
    EXPECT_EQ(question.text, LostText);
    EXPECT_EQ(question.title, LostTitle);
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_EQ(question.buttons, QMessageBox::Retry | QMessageBox::Cancel);

    // Retry: back in the corner, moved on in the same tick, heading down as it fell.
    const rescue::RescueGame& game = form->Game();
    EXPECT_EQ(game.ArbiterX, 5);
    EXPECT_EQ(game.ArbiterY, 5);
    EXPECT_EQ(game.StepY, 5);
    EXPECT_TRUE(game.GameLost);
    EXPECT_TRUE(form->stepTimer->Enabled());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(platform::Screen::CursorDisplayCount(), countBefore - 1) << "hidden again";
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor) << "the window's own cursor stays";

    // The game goes on: a second fall asks again.
    Boxes().answer = QMessageBox::Cancel;
    Boxes().onBox = nullptr;
    form->Step();
    EXPECT_EQ(game.ArbiterY, 10);
    ASSERT_TRUE(TickUntilQuestion());
    EXPECT_EQ(Boxes().boxes.size(), 3u);
}

// Another window takes the activation and gives it back, as the question box does when it
// goes, or the player switching windows: the game window builds its scene again.
void ActivateAgain(QWidget* window) {
    QWidget other;
    ShowActive(&other);
    other.hide();
    ShowActive(window);
}

// Once the arbiter has flown out of the corner the corner shows the background, also in a
// scene built again while the arbiter flies or when the question goes after a fall.
TEST_F(RescueWindowTest, TheCornerShowsTheBackgroundOnceTheArbiterHasLeftIt) {
    enum class Before { Nothing, ActivatedAgainWhileFlying, Retry };
    struct Case {
        const char* after;
        Before before;
    };
    const Case cases[] = {
        {"the opening", Before::Nothing},
        {"the opening, activated again while flying", Before::ActivatedAgainWhileFlying},
        {"Retry, activated again as the question goes", Before::Retry},
    };
    const QPixmap arbiter(AssetBesideTests("ee.ico"));
    const QRect corner(0, 0, Sprite, Sprite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        Boxes().Clear();
        Open();
        MoveMouse(0); // the needle far from where the arbiter comes down
        switch (c.before) {
        case Before::Nothing:
            break;
        case Before::ActivatedAgainWhileFlying:
            for (int i = 0; i < 3; ++i)
                form->Step();
            ActivateAgain(form.get());
            break;
        case Before::Retry:
            Boxes().answer = QMessageBox::Retry;
            ASSERT_TRUE(TickUntilQuestion());
            ActivateAgain(form.get());
            break;
        }
        if (c.before != Before::Nothing) {
            ASSERT_EQ(form->LastPaintRegion(), QRegion(0, 0, W, H)) << "the scene built again";
        }
        while (form->Game().ArbiterX < Sprite)
            form->Step();
        ProcessEvents();

        const QImage shown = Shown();
        EXPECT_EQ(DifferingPixels(shown.copy(corner), Back().copy(corner)), 0)
            << "pixels of the corner differ from the background";
        const QPoint at(form->Game().ArbiterX, form->Game().ArbiterY);
        EXPECT_EQ(shown.copy(QRect(at, arbiter.size())), SpriteOver(Back(), at, arbiter));
        if (c.before == Before::Retry)
            SaveShot(form.get(), "rescue-after-retry");
    }
}

TEST_F(RescueWindowTest, CancelReleasesTheSceneAndClosesTheWindow) {
    Open();
    MoveMouse(0);
    Boxes().answer = QMessageBox::Cancel;
    ASSERT_TRUE(TickUntilQuestion());
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->stepTimer->Enabled());
    EXPECT_FALSE(form->backSurface);
    EXPECT_TRUE(form->arbiterPicture.isNull());
    EXPECT_TRUE(form->needlePicture.isNull());
    EXPECT_TRUE(form->backPicture.isNull());
    EXPECT_EQ(platform::Screen::CursorDisplayCount(), countBefore);
    EXPECT_TRUE(form->Game().Over());
    // A tick still queued does nothing.
    form->Step();
    EXPECT_EQ(Boxes().boxes.size(), 2u);
}

TEST_F(RescueWindowTest, ThePointerComesBackHoweverTheWindowEnds) {
    enum class End { CloseCommand, CloseAfterRetry, DestroyedOpen };
    for (const End end : {End::CloseCommand, End::CloseAfterRetry, End::DestroyedOpen}) {
        SCOPED_TRACE(static_cast<int>(end));
        Boxes().Clear();
        Open();
        EXPECT_EQ(platform::Screen::CursorDisplayCount(), countBefore - 1);
        if (end == End::CloseAfterRetry) {
            MoveMouse(0);
            Boxes().answer = QMessageBox::Retry;
            ASSERT_TRUE(TickUntilQuestion());
            ASSERT_EQ(platform::Screen::CursorDisplayCount(), countBefore - 1);
        }
        if (end == End::DestroyedOpen) {
            form.reset();
        } else {
            form->close(); // what the window manager's close command does
            EXPECT_FALSE(form->isVisible());
            EXPECT_FALSE(form->stepTimer->Enabled());
        }
        EXPECT_EQ(platform::Screen::CursorDisplayCount(), countBefore);
        form.reset();
        ProcessEvents();
        EXPECT_EQ(platform::Screen::CursorDisplayCount(), countBefore);
    }
}

TEST_F(RescueWindowTest, ANeedleHitPlaysTheSoundAndSendsTheArbiterUp) {
    Open();
    ASSERT_EQ(sounds.size(), 1u);
    bool hit = false;
    for (int i = 0; i < 300 && !hit; ++i) {
        MoveMouse(form->Game().ArbiterX + Sprite / 2); // keep the needle under the arbiter
        const int stepBefore = form->Game().StepY;
        form->Step();
        hit = stepBefore == 5 && form->Game().StepY == -5;
    }
    ASSERT_TRUE(hit);
    // Hit at 705, whose foot (705 + 32 - 16) lies within the band below the needle's top 718.
    EXPECT_EQ(form->Game().ArbiterY, 700);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1].kind, platform::MediaRecord::Sound);
    EXPECT_EQ(sounds[1].given, SoundName);
    EXPECT_EQ(sounds[1].resolved, sounds[0].resolved);
    EXPECT_EQ(Boxes().boxes.size(), 1u) << "no fall";
}

// A broken picture in the current folder, which the asset rule prefers.
class RescueWindowBrokenPicture : public RescueWindowTest {
  protected:
    void SetUp() override {
        RescueWindowTest::SetUp();
        folder.Put(QStringLiteral("DAT/pp.ico"), "not an icon at all");
        folder.UseAsAssets();
    }

    ScratchAssets folder;
};

TEST_F(RescueWindowBrokenPicture, AnUnreadablePictureIsToldAndTheGameEndsWithThePointerShown) {
    form = std::make_unique<RescueWindow>(nullptr);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return Boxes().boxes.size() >= 2; }, 3000));
    ProcessEvents();
    ASSERT_EQ(Boxes().boxes.size(), 2u) << "the story, then the picture's error, once";
    const platform::MessageBoxRecord& error = Boxes().boxes[1];
    EXPECT_EQ(error.text, QStringLiteral("Bitmap image is not valid"));
    EXPECT_EQ(error.icon, QMessageBox::Critical);

    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->stepTimer->Enabled());
    EXPECT_FALSE(form->backSurface);
    EXPECT_FALSE(form->Game().Activated());
    EXPECT_EQ(platform::Screen::CursorDisplayCount(), countBefore);
    EXPECT_NE(form->cursor().shape(), Qt::BlankCursor);
    // Nothing left to run: a tick or a paint still queued does nothing.
    form->Step();
    form->repaint();
    EXPECT_EQ(Boxes().boxes.size(), 2u);
}

// Each of the three pictures, damaged alone: the error is told and the game ends.
TEST_F(RescueWindowBrokenPicture, EveryPictureOfTheSceneIsOneItCannotDoWithout) {
    ASSERT_TRUE(QFile::remove(folder.Path(QStringLiteral("DAT/pp.ico"))));
    for (const char* name : {"ee.ico", "pp.ico", "bj11.jpg"}) {
        SCOPED_TRACE(name);
        const QString path =
            folder.Put(QStringLiteral("DAT/") + QString::fromUtf8(name), QByteArray(600, '\x5a'));
        Boxes().Clear();
        form = std::make_unique<RescueWindow>(nullptr);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }, 3000));
        ASSERT_EQ(Boxes().boxes.size(), 2u);
        EXPECT_EQ(Boxes().boxes[1].text, QStringLiteral("Bitmap image is not valid"));
        EXPECT_EQ(platform::Screen::CursorDisplayCount(), countBefore);
        form.reset();
        ProcessEvents();
        ASSERT_TRUE(QFile::remove(path));
    }
}

} // namespace
