/*
 * Drives a shown puppy-catching game window with Qt test events and checks its layout, look,
 * button states, scoring, cursors, sounds, help box and teardown. The fixture records each media
 * request into `sounds` instead of playing it. It feeds the window's random source from the
 * `randoms` queue and stretches the tick timer so that only Tick() moves the game on. Tests click
 * buttons or press on the window handle, then compare label texts, Game() fields and pixels of the
 * canvas or a grab against the live and dead pictures. The last tests open the game from a
 * launcher and drop parts of the window early.
 */
#include "LauncherFixture.h"
#include "LayoutChecks.h"
#include "ReferencePicture.h"
#include "ShownForm.h"
#include "WindowTest.h"

#include "platform/Application.h"
#include "platform/Media.h"
#include "platform/Paths.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "puppy/PuppyGame.h"
#include "puppy/PuppyWindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Colour every caption and count label must have, checked in ControlsHaveTheirLook.
const QColor Lime(0, 255, 0);
// Picks no hole at any level.
constexpr std::int32_t NoSpawn = 5;

// Centre of a hole's 32-pixel square, 16 in from its corner: a hole at (10, 20) gives (26, 36).
QPoint Inside(int hole) { return {puppy::HolePos[hole].X + 16, puppy::HolePos[hole].Y + 16}; }

// The 32 by 32 square a hole's picture fills, used to cut the canvas or a grab and to keep
// controls off the holes.
QRect HoleRect(int hole) { return {puppy::HolePos[hole].X, puppy::HolePos[hole].Y, 32, 32}; }

// Converting both sides of a comparison to RGB32 makes images from the canvas, a grab and a pixmap
// compare by pixel content rather than by stored format.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Masks off the alpha byte so only the colour decides; an empty image has no pixel to fail and
// counts as black.
bool AllBlack(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0)
                return false;
    return true;
}

// Fixture around a shown PuppyWindow whose sounds, random draws and ticks are all under the test's
// control.
class PuppyWindowTest : public ShownForm<PuppyWindow> {
  protected:
    void SetUp() override {
        // Installed before the base SetUp, so a sound made while the window is built or shown is
        // recorded too.
        platform::SetMediaRecorder([this](const platform::MediaRecord& record) {
            sounds.push_back(record);
            return false;
        });
        ShownForm::SetUp();
    }
    // Replaces the window's random source and timer before it is shown, so no real tick or draw
    // can happen first.
    void BeforeShow(PuppyWindow& window) override {
        // Draws are taken front first; an empty queue yields NoSpawn, so a draw nobody queued
        // never puts a puppy in a hole.
        window.nextRandom = [this] {
            if (randoms.empty())
                return NoSpawn;
            const std::int32_t value = randoms.front();
            randoms.pop_front();
            return value;
        };
        // Ticks come from the tests only.
        window.tickTimer->SetInterval(3'600'000);
    }
    // The recorder is cleared only after the base teardown, so sounds made while the window goes
    // still land in this fixture's vector.
    void TearDown() override {
        ShownForm::TearDown();
        platform::SetMediaRecorder(nullptr);
    }

    void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Queues the value before ticking, so this tick's draw takes it: Tick(3) puts a puppy in hole
    // 3.
    void Tick(std::int32_t value = NoSpawn) {
        randoms.push_back(value);
        form->Tick();
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // Sent to the window handle in window coordinates, so Qt hands the press to whatever child
        // lies under the point, as with a real mouse.
        QTest::mousePress(form->windowHandle(), button, {}, at);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(form->windowHandle(), button, {}, at);
    }
    void Strike(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Press(at, button);
        Release(at, button);
    }
    // Reads the game's own canvas image, so it shows what was drawn whether or not the screen has
    // been painted yet.
    QImage FieldAt(const QRect& rect) const { return Rgb(form->Canvas.Image()->copy(rect)); }
    // Order is time, escaped, caught, misses, score, the order of every expected vector below.
    std::vector<QString> Values() const {
        return {form->timeLabel->text(), form->escapedLabel->text(), form->caughtLabel->text(),
                form->missesLabel->text(), form->scoreLabel->text()};
    }

    // Random values for the window's draws, used up front first.
    std::deque<std::int32_t> randoms;
    // Every media request the window made, in order.
    std::vector<platform::MediaRecord> sounds;
};

TEST_F(PuppyWindowTest, SmallBlackWindowOnTopInTheMiddleOfTheScreen) {
    // A fresh window made here without the fixture has the default 100 ms interval and a stopped
    // timer, which also shows the fixture's long interval is set only by BeforeShow.
    EXPECT_EQ(form->size(), QSize(245, 352));
    ExpectFixedCentredWindow(form.get(), QStringLiteral("zuz"));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    const QImage image = form->grab().toImage();
    for (QPoint p : {QPoint(5, 5), QPoint(120, 240), QPoint(244, 324), QPoint(42, 339)})
        EXPECT_EQ(image.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(120, 325), qRgb(255, 255, 255)) << "the bar's raised top edge";

    PuppyWindow fresh(nullptr);
    EXPECT_EQ(fresh.tickTimer->Interval(), 100);
    EXPECT_FALSE(fresh.tickTimer->Enabled());
}

// Each count under its caption, the captions left to right, the buttons side by side on the
// bar along the bottom, no control on another or on a hole, every text in its box.
TEST_F(PuppyWindowTest, ControlsEachHaveTheirOwnPlace) {
    // Captions and values are paired by index, and the names array follows the same order.
    const std::vector<QLabel*> captions{form->timeCaption, form->escapedCaption,
                                        form->caughtCaption, form->missesCaption,
                                        form->scoreCaption};
    const std::vector<QLabel*> values{form->timeLabel, form->escapedLabel, form->caughtLabel,
                                      form->missesLabel, form->scoreLabel};
    const char* const names[] = {"时间", "逃跑", "捉住", "失手", "总分"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(captions[i]->text(), QString::fromUtf8(names[i]));
        // Only the time starts as two digits.
        EXPECT_EQ(values[i]->text(), QString::fromLatin1(i == 0 ? "00" : "0"));
        EXPECT_GE(values[i]->y(), captions[i]->geometry().bottom()) << "below its caption";
        EXPECT_GE(values[i]->x(), captions[i]->x());
        EXPECT_LT(values[i]->x(), captions[i]->geometry().right());
        if (i > 0) {
            EXPECT_GT(captions[i]->x(), captions[i - 1]->geometry().right());
        }
    }

    // Every field control, game-over marks and the bar too, must sit inside the window and clear
    // of the others.
    std::vector<QWidget*> field(captions.begin(), captions.end());
    field.insert(field.end(), values.begin(), values.end());
    field.insert(field.end(), {form->gameOverPicture, form->gameOverText, form->buttonBar});
    ExpectInsideParent(field);
    ExpectNoOverlap(field);
    // The game-over marks come only when no puppy is left; nothing else may cover a hole.
    for (int hole = 0; hole < puppy::HoleCount; ++hole) {
        for (const QWidget* control : field) {
            // The game-over marks may lie on a hole because they show only after the field is
            // cleared.
            if (control != form->gameOverPicture && control != form->gameOverText) {
                EXPECT_FALSE(control->geometry().intersects(HoleRect(hole)))
                    << Describe(control) << " on hole " << hole;
            }
        }
    }
    EXPECT_EQ(form->buttonBar->geometry().bottom(), form->rect().bottom()) << "along the bottom";
    EXPECT_EQ(form->buttonBar->width(), form->width());
    EXPECT_EQ(form->gameOverText->text(), QStringLiteral("游戏结束"));
    ExpectTextFits(form->gameOverText);

    const std::vector<platform::SpeedButton*> buttons{form->startButton, form->pauseButton,
                                                      form->levelButton, form->stopButton,
                                                      form->helpButton,  form->quitButton};
    const char* const buttonCaptions[] = {"开始", "暂停", "设置", "结束", "说明", "退出"};
    ExpectInsideParent(buttons);
    ExpectNoOverlap(buttons);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->parentWidget(), form->buttonBar);
        EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(buttonCaptions[i]));
        ExpectTextFits(buttons[i]);
        if (i > 0) {
            EXPECT_GT(buttons[i]->x(), buttons[i - 1]->geometry().right());
        }
    }

    // One menu item per level, in the same order as levelItems, with only the first level checked
    // at start.
    ASSERT_EQ(form->levelMenu->Items().size(), std::size_t{puppy::LevelCount});
    const char* const levels[] = {"走狗级", "奔狗级", "飞狗级"};
    for (int i = 0; i < puppy::LevelCount; ++i) {
        EXPECT_EQ(form->levelMenu->Items()[i].get(), form->levelItems[i]);
        EXPECT_EQ(form->levelItems[i]->Caption(), QString::fromUtf8(levels[i]));
        EXPECT_EQ(form->levelItems[i]->Checked(), i == 0);
    }
}

// Lime texts in the window's font on black, the game-over marks in their own look.
TEST_F(PuppyWindowTest, ControlsHaveTheirLook) {
    // Each caption and count label is sized to its text, unfilled, lime, 12-pixel bold.
    std::vector<QLabel*> texts{form->timeCaption,   form->escapedCaption, form->caughtCaption,
                               form->missesCaption, form->scoreCaption,   form->timeLabel,
                               form->escapedLabel,  form->caughtLabel,    form->missesLabel,
                               form->scoreLabel};
    for (const QLabel* label : texts) {
        SCOPED_TRACE(Describe(label));
        EXPECT_EQ(label->size(), label->sizeHint()) << "sized to the text";
        EXPECT_FALSE(label->autoFillBackground()) << "transparent";
        EXPECT_EQ(label->palette().color(QPalette::WindowText), Lime);
        const QFontInfo font(label->font());
        EXPECT_EQ(font.pixelSize(), 12);
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(font.family(), QStringLiteral("AR PL UMing CN"));
    }

    // The game-over marks exist from the start but stay hidden until a game ends.
    EXPECT_FALSE(form->gameOverPicture->isVisible());
    ASSERT_TRUE(form->gameOverPicture->HasPicture());
    EXPECT_EQ(form->gameOverPicture->Picture().size(), QSize(32, 32));
    EXPECT_EQ(form->gameOverPicture->size(), QSize(32, 32));

    EXPECT_FALSE(form->gameOverText->isVisible());
    EXPECT_EQ(form->gameOverText->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(form->gameOverText->autoFillBackground()) << "not transparent";
    EXPECT_EQ(QFontInfo(form->gameOverText->font()).pixelSize(), 20);
    EXPECT_EQ(QFontInfo(form->gameOverText->font()).family(), QStringLiteral("AR PL UKai CN"));

    EXPECT_EQ(form->buttonBar->cursor().shape(), Qt::PointingHandCursor);
    const QImage image = form->grab().toImage();
    for (QPushButton* button : {form->startButton, form->pauseButton, form->levelButton,
                                form->stopButton, form->helpButton, form->quitButton}) {
        SCOPED_TRACE(Describe(button));
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(button->isFlat());
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
        const QRect place = WindowRect(button);
        // Counts pixels inside the button's window rectangle that are strongly green and weakly
        // red; more than ten means a lime caption was drawn there.
        int lime = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                lime += qGreen(image.pixel(x, y)) > 150 && qRed(image.pixel(x, y)) < 100;
        EXPECT_GT(lime, 10) << "a lime caption on the bar";
    }
}

TEST_F(PuppyWindowTest, ButtonsFollowTheStateTable) {
    // Expected state after each action: game over, paused, timer running, start enabled, pause
    // caption, level enabled, stop enabled, marks shown.
    struct Step {
        const char* action;
        std::function<void()> act;
        bool gameOver, paused, timer, start;
        const char* pause;
        bool level, stop, marks;
    };
    // Each step starts from the state the previous one left, so the order of rows is part of the
    // test. Stop with no game shows the marks and disables itself, and stop is disabled while
    // paused.
    const std::vector<Step> steps = {
        {"window made", [] {}, true, false, false, true, "暂停", true, true, false},
        {"暂停 with no game", [&] { Click(form->pauseButton); }, true, false, false, true, "暂停",
         true, true, false},
        {"结束 at once", [&] { Click(form->stopButton); }, true, false, false, true, "暂停", true,
         false, true},
        {"开始", [&] { Click(form->startButton); }, false, false, true, false, "暂停", false, true,
         false},
        {"开始 again, disabled", [&] { Click(form->startButton); }, false, false, true, false,
         "暂停", false, true, false},
        {"暂停", [&] { Click(form->pauseButton); }, false, true, false, false, "继续", false, false,
         false},
        {"结束 while paused, disabled", [&] { Click(form->stopButton); }, false, true, false, false,
         "继续", false, false, false},
        {"继续", [&] { Click(form->pauseButton); }, false, false, true, false, "暂停", false, true,
         false},
        {"结束", [&] { Click(form->stopButton); }, true, false, false, true, "暂停", true, false,
         true},
        {"暂停 after the game", [&] { Click(form->pauseButton); }, true, false, false, true, "暂停",
         true, false, true},
        {"开始 after the game", [&] { Click(form->startButton); }, false, false, true, false,
         "暂停", false, true, false},
        {"time up",
         [&] {
             // The first level lasts 150 ticks, so 150 ticks with nothing spawned end the game by
             // time.
             for (int i = 0; i < 150; ++i)
                 Tick();
         },
         true, false, false, true, "暂停", true, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        step.act();
        EXPECT_EQ(form->Game().GameOver, step.gameOver);
        EXPECT_EQ(form->Game().Paused, step.paused);
        EXPECT_EQ(form->tickTimer->Enabled(), step.timer);
        EXPECT_EQ(form->startButton->isEnabled(), step.start);
        EXPECT_TRUE(form->pauseButton->isEnabled());
        EXPECT_EQ(form->pauseButton->text(), QString::fromUtf8(step.pause));
        EXPECT_EQ(form->levelButton->isEnabled(), step.level);
        EXPECT_EQ(form->stopButton->isEnabled(), step.stop);
        EXPECT_EQ(form->gameOverPicture->isVisible(), step.marks);
        EXPECT_EQ(form->gameOverText->isVisible(), step.marks);
    }
    // No state change in the table may open a message box.
    EXPECT_TRUE(Boxes().boxes.empty());
}

TEST_F(PuppyWindowTest, SpaceStartsAGameAndOtherwisePausesOrResumes) {
    struct Step {
        Qt::Key key;
        bool gameOver, paused;
    };
    // A does nothing; space starts a game that is over; after that space and Return each toggle
    // the pause.
    const Step steps[] = {
        {Qt::Key_A, true, false},      {Qt::Key_Space, false, false}, {Qt::Key_Space, false, true},
        {Qt::Key_Return, false, true}, {Qt::Key_Space, false, false},
    };
    for (const Step& step : steps) {
        QTest::keyClick(form.get(), step.key);
        EXPECT_EQ(form->Game().GameOver, step.gameOver);
        EXPECT_EQ(form->Game().Paused, step.paused);
    }
    // After stop, space starts a new game rather than pausing, and the timer runs again.
    Click(form->stopButton);
    QTest::keyClick(form.get(), Qt::Key_Space);
    EXPECT_FALSE(form->Game().GameOver) << "space starts the next game";
    EXPECT_TRUE(form->tickTimer->Enabled());
}

TEST_F(PuppyWindowTest, TicksDrawPuppiesAndWriteTheLabels) {
    Click(form->startButton);
    // Start leaves the time label at its initial "00" until the first tick.
    EXPECT_EQ(Values(), (std::vector<QString>{"00", "0", "0", "0", "0"}))
        << "the start writes no label";
    Tick(3); // hole 3
    // One tick of the 150-tick level leaves 149.
    EXPECT_EQ(Values(), (std::vector<QString>{"149", "0", "0", "0", "0"}));
    EXPECT_EQ(form->timeLabel->size(), form->timeLabel->sizeHint());
    EXPECT_EQ(FieldAt(HoleRect(3)), Rgb(form->LivePicture().toImage()));
    EXPECT_EQ(Rgb(form->grab().toImage().copy(HoleRect(3))), Rgb(form->LivePicture().toImage()))
        << "shown on the window";

    // Hole 3's puppy escapes in tick 12; the hole is filled with black.
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_EQ(FieldAt(HoleRect(3)), Rgb(form->LivePicture().toImage()));
    // The twelfth tick since the puppy came: 150 - 12 = 138 left, one escaped, score 0 - 1 = -1.
    Tick();
    EXPECT_TRUE(AllBlack(FieldAt(HoleRect(3))));
    EXPECT_EQ(Values(), (std::vector<QString>{"138", "1", "0", "0", "-1"}));
}

TEST_F(PuppyWindowTest, RealPressOnAShownPuppyStrikesIt) {
    Click(form->startButton);
    Tick(2); // hole 2
    const QPoint target = Inside(2);
    Press(target);
    // Pressing swaps in the mallet-down cursor at once, before release.
    EXPECT_EQ(platform::Screen::Cursor(), platform::Q(puppy::MalletDownCursor));
    EXPECT_EQ(FieldAt(HoleRect(2)), Rgb(form->DeadPicture().toImage()));
    EXPECT_NE(form->DeadPicture().toImage(), form->LivePicture().toImage());
    // One catch gives 5 points.
    EXPECT_EQ(Values(), (std::vector<QString>{"149", "0", "1", "0", "5"}));
    Release(target);
    EXPECT_EQ(platform::Screen::Cursor(), platform::Q(puppy::MalletCursor));

    // The struck picture, a right-button press and the picture's first row are misses.
    Strike(target, Qt::RightButton);
    Tick(0); // hole 0
    Strike({puppy::HolePos[0].X + 5, puppy::HolePos[0].Y});
    EXPECT_EQ(Values(), (std::vector<QString>{"148", "0", "1", "2", "1"}));
    // A right press on a live puppy catches: caught 2, score 1 + 5 = 6.
    Strike({puppy::HolePos[0].X + 31, puppy::HolePos[0].Y + 31}, Qt::RightButton);
    EXPECT_EQ(Values(), (std::vector<QString>{"148", "0", "2", "2", "6"}));

    // Each press of a double click strikes.
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(form->Game().Misses, 4);
    EXPECT_EQ(sounds.size(), 6u) << "one sound a press";
}

TEST_F(PuppyWindowTest, LabelsAndTheButtonBarTakeTheirOwnClicks) {
    Click(form->startButton);
    const std::size_t soundsBefore = sounds.size();
    // Presses on labels, the bar and a button stay with those widgets: the cursor never turns to
    // mallet-down, no sound plays and no miss counts.
    for (QWidget* control : std::vector<QWidget*>{form->timeCaption, form->scoreLabel,
                                                  form->buttonBar, form->pauseButton}) {
        // Maps the control's (1, 1) into window coordinates for Press.
        const QPoint at = control->mapTo(form.get(), QPoint(1, 1));
        Press(at, Qt::RightButton);
        EXPECT_EQ(platform::Screen::Cursor(), platform::Q(puppy::MalletCursor));
        Release(at, Qt::RightButton);
    }
    EXPECT_EQ(form->Game().Misses, 0);
    EXPECT_EQ(sounds.size(), soundsBefore);
    Strike({60, 60}, Qt::RightButton);
    EXPECT_EQ(form->Game().Misses, 1) << "the field itself takes it";
}

TEST_F(PuppyWindowTest, PressesCountNothingWhilePausedOrOver) {
    // The states follow on from each other, so each branch builds on the one before.
    for (const char* state : {"idle", "paused", "over"}) {
        SCOPED_TRACE(state);
        if (std::string(state) == "paused") {
            Click(form->startButton);
            Click(form->pauseButton);
        } else if (std::string(state) == "over") {
            // This click resumes the paused game, since stop is disabled while paused.
            Click(form->pauseButton);
            Click(form->stopButton);
        }
        const std::vector<QString> before = Values();
        const std::size_t soundsBefore = sounds.size();
        Press(Inside(1));
        // Even when nothing counts, a press still swaps the cursor and plays a sound.
        EXPECT_EQ(platform::Screen::Cursor(), platform::Q(puppy::MalletDownCursor));
        EXPECT_EQ(sounds.size(), soundsBefore + 1);
        Release(Inside(1));
        EXPECT_EQ(Values(), before);
        EXPECT_EQ(form->Game().Misses, 0);
    }
}

TEST_F(PuppyWindowTest, TwoMissesShowMinusFourAndTheEndClearsEveryHole) {
    Click(form->startButton);
    Strike({60, 60});
    Strike({60, 60});
    // Two misses at 2 points each: 0 - 4 = -4.
    EXPECT_EQ(form->scoreLabel->text(), QStringLiteral("-4"));

    // Puppies go into holes 4 and 1; the one in hole 1 is struck and hole 4 stays live.
    Tick(4);
    Tick(1);
    Strike(Inside(1));
    EXPECT_EQ(FieldAt(HoleRect(1)), Rgb(form->DeadPicture().toImage()));
    SaveShot(form.get(), "puppy_running");
    const QString timeLeft = form->timeLabel->text();
    Click(form->stopButton);
    // Stopping blacks out both live and struck holes.
    EXPECT_TRUE(AllBlack(FieldAt(HoleRect(4))));
    EXPECT_TRUE(AllBlack(FieldAt(HoleRect(1))));
    EXPECT_EQ(form->timeLabel->text(), timeLeft) << "结束 writes no label";
    EXPECT_TRUE(form->gameOverText->isVisible());
    SaveShot(form.get(), "puppy_over");
}

TEST_F(PuppyWindowTest, ShownPuppiesStayInSightWhenTheWindowRepaints) {
    Click(form->startButton);
    Tick(0);
    // Lets the drawn picture reach the screen before the full repaint.
    ProcessEvents(); // the picture reaches the screen
    form->repaint();
    EXPECT_EQ(Rgb(form->grab().toImage().copy(HoleRect(0))), Rgb(form->LivePicture().toImage()))
        << "a repaint of the whole window keeps the puppy that can still be struck";
    Strike(Inside(0));
    EXPECT_EQ(form->Game().Caught, 1);
    ProcessEvents();
    EXPECT_EQ(Rgb(form->grab().toImage().copy(HoleRect(0))), Rgb(form->DeadPicture().toImage()));
}

TEST_F(PuppyWindowTest, MalletIsTheApplicationCursorWhileTheWindowExists) {
    // Both mallet cursors are registered while the window exists, the raised one active.
    EXPECT_TRUE(platform::Screen::HasCursor(platform::Q(puppy::MalletCursor)));
    EXPECT_TRUE(platform::Screen::HasCursor(platform::Q(puppy::MalletDownCursor)));
    EXPECT_EQ(platform::Screen::Cursor(), platform::Q(puppy::MalletCursor));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(9, 22));
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32));

    Press({60, 60});
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    // The pressed cursor has its own hot spot, and release brings back the raised one.
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(14, 14));
    Release({60, 60});
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(9, 22));

    // Quitting hides the window and unregisters both mallets and the override cursor.
    Click(form->quitButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(platform::Screen::HasCursor(platform::Q(puppy::MalletCursor)));
    EXPECT_FALSE(platform::Screen::HasCursor(platform::Q(puppy::MalletDownCursor)));
    EXPECT_EQ(platform::Screen::Cursor(), QString());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "every window's own cursor back";
}

TEST_F(PuppyWindowTest, WindowGoneWithoutClosingLeavesNoMalletEither) {
    // The window is destroyed mid-press, with no quit, and still leaves no cursor behind.
    Press({60, 60});
    form.reset();
    EXPECT_EQ(platform::Screen::Cursor(), QString());
    EXPECT_FALSE(platform::Screen::HasCursor(platform::Q(puppy::MalletDownCursor)));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PuppyWindowTest, MinimiseAndRestoreToggleThePauseWhileTheWindowExists) {
    auto* app = platform::Application::Instance();
    ASSERT_NE(app, nullptr);
    // With no game running, minimise and restore change nothing.
    app->Minimize();
    app->Restore();
    EXPECT_TRUE(form->Game().GameOver) << "no game: nothing happens";

    // Another window of this kind that came and went leaves no binding behind.
    std::make_unique<PuppyWindow>(nullptr).reset();

    Click(form->startButton);
    // Minimising hides the window, pauses the game and stops the timer.
    app->Minimize();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->Game().Paused);
    EXPECT_FALSE(form->tickTimer->Enabled());
    EXPECT_EQ(form->pauseButton->text(), QStringLiteral("继续"));
    // A press while minimised counts no miss.
    Press({60, 60}); // minimised: safe, and counts nothing
    Release({60, 60});
    // The first space resumes the game and the second pauses it again, so the restore that follows
    // toggles it back to running.
    QTest::keyClick(form.get(), Qt::Key_Space); // resumes, as the rule says
    QTest::keyClick(form.get(), Qt::Key_Space);
    app->Restore();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->Game().Paused);
    EXPECT_TRUE(form->tickTimer->Enabled());
    EXPECT_EQ(form->Game().Misses, 0);

    // Paused by the player: minimising resumes it, restoring pauses it again.
    Click(form->pauseButton);
    app->Minimize();
    EXPECT_FALSE(form->Game().Paused);
    app->Restore();
    EXPECT_TRUE(form->Game().Paused);

    form.reset();
    // These must not reach the destroyed window.
    app->Minimize(); // the binding ended with the window
    app->Restore();
}

TEST_F(PuppyWindowTest, LevelMenuPopsUpBelowTheSettingsButton) {
    Click(form->levelButton);
    QMenu* menu = form->levelMenu->Menu();
    ASSERT_TRUE(menu->isVisible());
    // The menu opens at a fixed window point below the settings button, mapped to the screen.
    EXPECT_EQ(menu->pos(), form->mapToGlobal(QPoint(84, 349)));
    menu->hide();

    struct Case {
        int item;
        int gameTicks;
    };
    // Levels are tried from the last back to the first: 300, 200 and 150 game ticks.
    for (const Case c : {Case{2, 300}, Case{1, 200}, Case{0, 150}}) {
        SCOPED_TRACE(c.gameTicks);
        form->levelItems[c.item]->Click();
        for (int i = 0; i < puppy::LevelCount; ++i)
            EXPECT_EQ(form->levelItems[i]->Checked(), i == c.item);
        Click(form->startButton);
        Tick();
        // After one tick the time shows one less than the level's length, e.g. 299.
        EXPECT_EQ(form->timeLabel->text(), QString::number(c.gameTicks - 1));
        form->levelItems[0]->Click(); // "设置" is disabled: no level changes during a game
        EXPECT_EQ(form->Game().GameTicks, c.gameTicks);
        // Each case ends its game, so the next level item can be chosen again.
        Click(form->stopButton);
    }
}

TEST_F(PuppyWindowTest, HelpBoxTellsTheRulesWithoutPausing) {
    Click(form->startButton);
    Click(form->helpButton);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    const platform::MessageBoxRecord& box = Boxes().boxes[0];
    EXPECT_EQ(box.owner, form.get());
    EXPECT_EQ(box.title, QStringLiteral("zuz提示"));
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    // The text breaks lines with carriage returns alone, so splitting on '\r' yields the expected
    // lines.
    const QStringList lines = box.text.split(QLatin1Char('\r'));
    const QStringList expected = {
        QString(),
        QStringLiteral("Orvane Software Laboratory"),
        QStringLiteral("Orvane软件.Melvo"),
        QString(),
        QStringLiteral("追逃跑的小狗，因为它偷了我的脚踏车*p^...... 瞄准->出手 逮住它！"),
        QString(),
        QStringLiteral("注：空格键即[开始]或[暂停]游戏！"),
        QStringLiteral("逮一只得5分，逃跑一次减1分，失手2分。"),
    };
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(box.text.contains(QLatin1Char('\n')));
    // The help box leaves the game running.
    EXPECT_TRUE(form->tickTimer->Enabled());
}

TEST_F(PuppyWindowTest, EveryPressPlaysTheStrikeSoundFromTheAssetFolder) {
    // One press with no game and one during a game: each plays the sound.
    Strike({60, 60});
    Click(form->startButton);
    Strike({60, 60});
    ASSERT_EQ(sounds.size(), 2u);
    for (const platform::MediaRecord& record : sounds) {
        EXPECT_EQ(record.kind, platform::MediaRecord::Sound);
        EXPECT_EQ(record.given, QStringLiteral("DAT/BeepWAV.wav"));
        // The given relative path is resolved to a full path that ends with it and names a file on
        // disk.
        EXPECT_TRUE(record.resolved.endsWith(QStringLiteral("DAT/BeepWAV.wav")));
        EXPECT_TRUE(platform::FileExists(record.resolved)) << record.resolved.toStdString();
    }
}

// Closing runs nothing of the game behind it: the timer stops first, and the slide needs no
// event loop of its own inside the close, so no tick or other event runs there. The
// window's picture slides on while the program goes on, then goes.
TEST_F(PuppyWindowTest, CloseStopsTheGameAtOnceAndTheSlideRunsOnItsOwn) {
    Click(form->startButton);
    // A short real interval lets the timer itself tick the game before the close.
    form->tickTimer->SetInterval(15);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Game().Ticks >= 2; }, 2000));
    const std::int32_t ticks = form->Game().Ticks;
    const QRect place = form->geometry();
    bool eventRan = false;
    // A zero-delay event that runs only if something processes events; if it ran inside close(),
    // close had an event loop of its own.
    QTimer::singleShot(0, form.get(), [&eventRan] { eventRan = true; });

    form->close();
    EXPECT_FALSE(eventRan) << "an event ran inside the close";
    EXPECT_EQ(form->Game().Ticks, ticks);
    EXPECT_FALSE(form->tickTimer->Enabled());
    EXPECT_FALSE(form->isVisible());

    // The slide is found as a visible top-level widget by its object name, within the window's old
    // place, and must delete itself within two seconds.
    QPointer<QWidget> slide;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("WindowSlide") && window->isVisible())
            slide = window;
    ASSERT_TRUE(slide) << "no picture sliding away";
    EXPECT_TRUE(place.contains(slide->geometry()));
    EXPECT_TRUE(QTest::qWaitFor([&slide] { return slide.isNull(); }, 2000)) << "it stays";
    // The queued event runs only once the test's own wait processes events, and no tick happens
    // after the close.
    EXPECT_TRUE(eventRan);
    EXPECT_EQ(form->Game().Ticks, ticks) << "a tick after the close";
}

// The level menu dropped before its window: its items go with it and leave no handler on
// the Qt actions, which the window held too.
TEST_F(PuppyWindowTest, ADroppedMenuLeavesNoHandlerBehind) {
    // Guarded pointers become null when an action is deleted, so a deleted action is never
    // triggered.
    std::vector<QPointer<QAction>> actions;
    for (const auto& item : form->levelMenu->Items())
        actions.emplace_back(item->Action());
    const std::int32_t gameTicks = form->Game().GameTicks;
    // The field is cleared too, so the window holds no dangling menu pointer afterwards.
    delete form->levelMenu;
    form->levelMenu = nullptr;
    for (const QPointer<QAction>& action : actions)
        if (action)
            action->trigger();
    EXPECT_EQ(form->Game().GameTicks, gameTicks) << "a dropped item chose its level";
    // Lets deferred deletions run, after which every action must be gone.
    ProcessEvents();
    for (const QPointer<QAction>& action : actions)
        EXPECT_TRUE(action.isNull()) << "an item outlived its menu";
}

// The game opened from the strip's "zuz" button has the mallet, and when it closes the
// strip is back with every window's own cursor.
using PuppyFromLauncher = WithLauncher;

TEST_F(PuppyFromLauncher, TheMalletGoesWithTheGameAndTheStripGetsItsCursorsBack) {
    bool opened = false, mallet = false;
    // Runs when the game opens as a modal window: checks its parent and the mallet, then starts a
    // game and quits it from inside the modal.
    WhenModalShown([&](QWidget* modal) {
        auto* game = qobject_cast<PuppyWindow*>(modal);
        ASSERT_TRUE(game);
        opened = true;
        EXPECT_EQ(modal->parentWidget(), launcher.get());
        mallet = platform::Screen::Cursor() == platform::Q(puppy::MalletCursor);
        QTest::mouseClick(game->startButton, Qt::LeftButton);
        QTest::mouseClick(game->quitButton, Qt::LeftButton);
    });
    // The click returns only after the modal game has closed.
    QTest::mouseClick(launcher->puppyButton, Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(mallet);
    EXPECT_TRUE(launcher->isVisible());
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<PuppyWindow*>(widget), nullptr) << "the game is gone";
    EXPECT_EQ(platform::Screen::Cursor(), QString());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The launcher's button gets back its pointing-hand cursor.
    EXPECT_EQ(launcher->puppyButton->cursor().shape(), Qt::PointingHandCursor);
}

// Compares the shown window with the stored reference picture for "zuz".
TEST_F(PuppyWindowTest, LooksAsItsReferencePicture) { ExpectLooksLikeReference(form.get(), "zuz"); }

} // namespace
