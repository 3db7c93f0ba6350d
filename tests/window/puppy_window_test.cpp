#include "LauncherFixture.h"
#include "ShownForm.h"
#include "WindowTest.h"

#include "launcher/Unit1.h"
#include "platform/Application.h"
#include "platform/Media.h"
#include "platform/Paths.h"
#include "platform/Screen.h"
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

const QColor Lime(0, 255, 0);
// Picks no hole at any level.
constexpr std::int32_t NoSpawn = 5;

QPoint Inside(int hole) { return {puppy::HolePos[hole].X + 16, puppy::HolePos[hole].Y + 16}; }

QRect HoleRect(int hole) { return {puppy::HolePos[hole].X, puppy::HolePos[hole].Y, 32, 32}; }

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

bool AllBlack(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0)
                return false;
    return true;
}

class PuppyWindow : public ShownForm<TForm4> {
  protected:
    void SetUp() override {
        platform::SetMediaRecorder([this](const platform::MediaRecord& record) {
            sounds.push_back(record);
            return false;
        });
        ShownForm::SetUp();
    }
    void BeforeShow(TForm4& window) override {
        window.Random = [this] {
            if (randoms.empty())
                return NoSpawn;
            const std::int32_t value = randoms.front();
            randoms.pop_front();
            return value;
        };
        // Ticks come from the tests only.
        window.Timer1->SetInterval(3'600'000);
    }
    void TearDown() override {
        ShownForm::TearDown();
        platform::SetMediaRecorder(nullptr);
    }

    void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void Tick(std::int32_t value = NoSpawn) {
        randoms.push_back(value);
        form->Timer1Timer();
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(form->windowHandle(), button, {}, at);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(form->windowHandle(), button, {}, at);
    }
    void Strike(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Press(at, button);
        Release(at, button);
    }
    QImage FieldAt(const QRect& rect) const { return Rgb(form->Canvas.Image()->copy(rect)); }
    std::vector<QString> Values() const {
        return {form->TimeLabel->text(), form->EscapedLabel->text(), form->HitsLabel->text(),
                form->MissLabel->text(), form->ScoreLabel->text()};
    }

    std::deque<std::int32_t> randoms;
    std::vector<platform::MediaRecord> sounds;
};

TEST_F(PuppyWindow, SmallBlackWindowOnTopInTheMiddleOfTheScreen) {
    EXPECT_EQ(form->size(), QSize(245, 352));
    ExpectFixedCentredWindow(form.get(), QStringLiteral("zuz"));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    const QImage image = form->grab().toImage();
    for (QPoint p : {QPoint(5, 5), QPoint(120, 240), QPoint(244, 324), QPoint(42, 339)})
        EXPECT_EQ(image.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(120, 325), qRgb(255, 255, 255)) << "the bar's raised top edge";

    TForm4 fresh(nullptr);
    EXPECT_EQ(fresh.Timer1->Interval(), 100);
    EXPECT_FALSE(fresh.Timer1->Enabled());
    EXPECT_EQ(fresh.Timer1->Tag, 0);
}

TEST_F(PuppyWindow, ControlsStandWhereTheLayoutPutsThem) {
    struct Text {
        QLabel* label;
        QPoint at;
        const char* text;
    };
    const Text texts[] = {
        {form->Label1, {11, 261}, "时间"},    {form->Label5, {59, 261}, "逃跑"},
        {form->Label2, {111, 261}, "捉住"},   {form->Label3, {156, 261}, "失手"},
        {form->Label4, {205, 261}, "总分"},   {form->TimeLabel, {15, 289}, "00"},
        {form->EscapedLabel, {65, 289}, "0"}, {form->HitsLabel, {118, 289}, "0"},
        {form->MissLabel, {162, 289}, "0"},   {form->ScoreLabel, {208, 289}, "0"},
    };
    for (const Text& row : texts) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.label->parentWidget(), form.get());
        EXPECT_EQ(row.label->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(row.label->pos(), row.at);
        EXPECT_EQ(row.label->size(), row.label->sizeHint()) << "sized to the text";
        EXPECT_FALSE(row.label->autoFillBackground()) << "transparent";
        EXPECT_EQ(row.label->palette().color(QPalette::WindowText), Lime);
        const QFontInfo font(row.label->font());
        EXPECT_EQ(font.pixelSize(), 12);
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(font.family(), QStringLiteral("AR PL UMing CN"));
    }

    EXPECT_EQ(form->GameOverImage->geometry(), QRect(100, 93, 32, 32));
    EXPECT_FALSE(form->GameOverImage->isVisible());
    ASSERT_TRUE(form->GameOverImage->HasPicture());
    EXPECT_EQ(form->GameOverImage->Picture().size(), QSize(32, 32));

    EXPECT_EQ(form->w1->geometry(), QRect(73, 140, 104, 21));
    EXPECT_FALSE(form->w1->isVisible());
    EXPECT_EQ(form->w1->text(), QStringLiteral("游戏结束"));
    EXPECT_EQ(form->w1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(form->w1->autoFillBackground()) << "not transparent";
    EXPECT_EQ(QFontInfo(form->w1->font()).pixelSize(), 20);
    EXPECT_EQ(QFontInfo(form->w1->font()).family(), QStringLiteral("AR PL UKai CN"));

    EXPECT_EQ(form->Panel1->geometry(), QRect(0, 325, 245, 27));
    EXPECT_EQ(form->Panel1->cursor().shape(), Qt::PointingHandCursor);
    struct Caption {
        QPushButton* button;
        int left;
        const char* text;
    };
    const Caption buttons[] = {
        {form->New1, 3, "开始"},           {form->Pause1, 43, "暂停"},
        {form->Options1, 83, "设置"},      {form->Stop1, 123, "结束"},
        {form->SpeedButton6, 163, "说明"}, {form->SpeedButton5, 204, "退出"},
    };
    const QImage image = form->grab().toImage();
    for (const Caption& row : buttons) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.button->parentWidget(), form->Panel1);
        EXPECT_EQ(row.button->geometry(), QRect(row.left, 4, 39, 20));
        EXPECT_EQ(row.button->text(), QString::fromUtf8(row.text));
        EXPECT_TRUE(row.button->isEnabled());
        EXPECT_TRUE(row.button->isFlat());
        EXPECT_EQ(row.button->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(row.button->cursor().shape(), Qt::PointingHandCursor);
        int lime = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 39; ++x)
                lime += qGreen(image.pixel(row.left + x, 329 + y)) > 150 &&
                        qRed(image.pixel(row.left + x, 329 + y)) < 100;
        EXPECT_GT(lime, 10) << "a lime caption on the bar";
    }

    const std::vector<platform::MenuItem*> items{form->N1, form->N2, form->N3};
    ASSERT_EQ(form->PopupMenu1->Items().size(), 3u);
    const char* captions[] = {"走狗级", "奔狗级", "飞狗级"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(form->PopupMenu1->Items()[i].get(), items[i]);
        EXPECT_EQ(items[i]->Caption(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(items[i]->Checked(), i == 0);
    }
}

TEST_F(PuppyWindow, ButtonsFollowTheStateTable) {
    struct Step {
        const char* action;
        std::function<void()> act;
        bool gameOver, paused, timer, new1;
        const char* pause;
        bool options1, stop1, marks;
    };
    const std::vector<Step> steps = {
        {"window made", [] {}, true, false, false, true, "暂停", true, true, false},
        {"暂停 with no game", [&] { Click(form->Pause1); }, true, false, false, true, "暂停", true,
         true, false},
        {"结束 at once", [&] { Click(form->Stop1); }, true, false, false, true, "暂停", true, false,
         true},
        {"开始", [&] { Click(form->New1); }, false, false, true, false, "暂停", false, true, false},
        {"开始 again, disabled", [&] { Click(form->New1); }, false, false, true, false, "暂停",
         false, true, false},
        {"暂停", [&] { Click(form->Pause1); }, false, true, false, false, "继续", false, false,
         false},
        {"结束 while paused, disabled", [&] { Click(form->Stop1); }, false, true, false, false,
         "继续", false, false, false},
        {"继续", [&] { Click(form->Pause1); }, false, false, true, false, "暂停", false, true,
         false},
        {"结束", [&] { Click(form->Stop1); }, true, false, false, true, "暂停", true, false, true},
        {"暂停 after the game", [&] { Click(form->Pause1); }, true, false, false, true, "暂停",
         true, false, true},
        {"开始 after the game", [&] { Click(form->New1); }, false, false, true, false, "暂停",
         false, true, false},
        {"time up",
         [&] {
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
        EXPECT_EQ(form->Timer1->Enabled(), step.timer);
        EXPECT_EQ(form->New1->isEnabled(), step.new1);
        EXPECT_TRUE(form->Pause1->isEnabled());
        EXPECT_EQ(form->Pause1->text(), QString::fromUtf8(step.pause));
        EXPECT_EQ(form->Options1->isEnabled(), step.options1);
        EXPECT_EQ(form->Stop1->isEnabled(), step.stop1);
        EXPECT_EQ(form->GameOverImage->isVisible(), step.marks);
        EXPECT_EQ(form->w1->isVisible(), step.marks);
        EXPECT_EQ(form->Timer1->Tag, form->Game().Ticks);
    }
    EXPECT_TRUE(Boxes().boxes.empty());
}

TEST_F(PuppyWindow, SpaceStartsAGameAndOtherwisePausesOrResumes) {
    struct Step {
        Qt::Key key;
        bool gameOver, paused;
    };
    const Step steps[] = {
        {Qt::Key_A, true, false},      {Qt::Key_Space, false, false}, {Qt::Key_Space, false, true},
        {Qt::Key_Return, false, true}, {Qt::Key_Space, false, false},
    };
    for (const Step& step : steps) {
        QTest::keyClick(form.get(), step.key);
        EXPECT_EQ(form->Game().GameOver, step.gameOver);
        EXPECT_EQ(form->Game().Paused, step.paused);
    }
    Click(form->Stop1);
    QTest::keyClick(form.get(), Qt::Key_Space);
    EXPECT_FALSE(form->Game().GameOver) << "space starts the next game";
    EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(PuppyWindow, TicksDrawPuppiesAndWriteTheLabels) {
    Click(form->New1);
    EXPECT_EQ(Values(), (std::vector<QString>{"00", "0", "0", "0", "0"}))
        << "the start writes no label";
    Tick(3); // hole 3
    EXPECT_EQ(Values(), (std::vector<QString>{"149", "0", "0", "0", "0"}));
    EXPECT_EQ(form->TimeLabel->size(), form->TimeLabel->sizeHint());
    EXPECT_EQ(FieldAt(HoleRect(3)), Rgb(form->LivePicture().toImage()));
    EXPECT_EQ(Rgb(form->grab().toImage().copy(HoleRect(3))), Rgb(form->LivePicture().toImage()))
        << "shown on the window";

    // Hole 3's puppy escapes in tick 12; the hole is filled with black.
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_EQ(FieldAt(HoleRect(3)), Rgb(form->LivePicture().toImage()));
    Tick();
    EXPECT_TRUE(AllBlack(FieldAt(HoleRect(3))));
    EXPECT_EQ(Values(), (std::vector<QString>{"138", "1", "0", "0", "-1"}));
    EXPECT_EQ(form->Timer1->Tag, 12);
}

TEST_F(PuppyWindow, RealPressOnAShownPuppyStrikesIt) {
    Click(form->New1);
    Tick(2); // hole 2
    const QPoint target = Inside(2);
    Press(target);
    EXPECT_EQ(platform::Screen::Cursor(), puppy::crMaletDown);
    EXPECT_EQ(FieldAt(HoleRect(2)), Rgb(form->DeadPicture().toImage()));
    EXPECT_NE(form->DeadPicture().toImage(), form->LivePicture().toImage());
    EXPECT_EQ(Values(), (std::vector<QString>{"149", "0", "1", "0", "5"}));
    Release(target);
    EXPECT_EQ(platform::Screen::Cursor(), puppy::crMalet);

    // The struck picture, a right-button press and the picture's first row are misses.
    Strike(target, Qt::RightButton);
    Tick(0); // hole 0
    Strike({puppy::HolePos[0].X + 5, puppy::HolePos[0].Y});
    EXPECT_EQ(Values(), (std::vector<QString>{"148", "0", "1", "2", "1"}));
    Strike({puppy::HolePos[0].X + 31, puppy::HolePos[0].Y + 31}, Qt::RightButton);
    EXPECT_EQ(Values(), (std::vector<QString>{"148", "0", "2", "2", "6"}));

    // Each press of a double click strikes.
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(form->Game().Misses, 4);
    EXPECT_EQ(sounds.size(), 6u) << "one sound a press";
}

TEST_F(PuppyWindow, LabelsAndTheButtonBarTakeTheirOwnClicks) {
    Click(form->New1);
    const std::size_t soundsBefore = sounds.size();
    for (QWidget* control :
         std::vector<QWidget*>{form->Label1, form->ScoreLabel, form->Panel1, form->Pause1}) {
        const QPoint at = control->mapTo(form.get(), QPoint(1, 1));
        Press(at, Qt::RightButton);
        EXPECT_EQ(platform::Screen::Cursor(), puppy::crMalet);
        Release(at, Qt::RightButton);
    }
    EXPECT_EQ(form->Game().Misses, 0);
    EXPECT_EQ(sounds.size(), soundsBefore);
    Strike({60, 60}, Qt::RightButton);
    EXPECT_EQ(form->Game().Misses, 1) << "the field itself takes it";
}

TEST_F(PuppyWindow, PressesCountNothingWhilePausedOrOver) {
    for (const char* state : {"idle", "paused", "over"}) {
        SCOPED_TRACE(state);
        if (std::string(state) == "paused") {
            Click(form->New1);
            Click(form->Pause1);
        } else if (std::string(state) == "over") {
            Click(form->Pause1);
            Click(form->Stop1);
        }
        const std::vector<QString> before = Values();
        const std::size_t soundsBefore = sounds.size();
        Press(Inside(1));
        EXPECT_EQ(platform::Screen::Cursor(), puppy::crMaletDown);
        EXPECT_EQ(sounds.size(), soundsBefore + 1);
        Release(Inside(1));
        EXPECT_EQ(Values(), before);
        EXPECT_EQ(form->Game().Misses, 0);
    }
}

TEST_F(PuppyWindow, TwoMissesShowMinusFourAndTheEndClearsEveryHole) {
    Click(form->New1);
    Strike({60, 60});
    Strike({60, 60});
    EXPECT_EQ(form->ScoreLabel->text(), QStringLiteral("-4"));

    Tick(4);
    Tick(1);
    Strike(Inside(1));
    EXPECT_EQ(FieldAt(HoleRect(1)), Rgb(form->DeadPicture().toImage()));
    SaveShot(form.get(), "puppy_running");
    const QString timeLeft = form->TimeLabel->text();
    Click(form->Stop1);
    EXPECT_TRUE(AllBlack(FieldAt(HoleRect(4))));
    EXPECT_TRUE(AllBlack(FieldAt(HoleRect(1))));
    EXPECT_EQ(form->TimeLabel->text(), timeLeft) << "结束 writes no label";
    EXPECT_TRUE(form->w1->isVisible());
    SaveShot(form.get(), "puppy_over");
}

TEST_F(PuppyWindow, ShownPuppiesStayInSightWhenTheWindowRepaints) {
    Click(form->New1);
    Tick(0);
    ProcessEvents(); // the picture reaches the screen
    form->repaint();
    EXPECT_EQ(Rgb(form->grab().toImage().copy(HoleRect(0))), Rgb(form->LivePicture().toImage()))
        << "a repaint of the whole window keeps the puppy that can still be struck";
    Strike(Inside(0));
    EXPECT_EQ(form->Game().Caught, 1);
    ProcessEvents();
    EXPECT_EQ(Rgb(form->grab().toImage().copy(HoleRect(0))), Rgb(form->DeadPicture().toImage()));
}

TEST_F(PuppyWindow, MalletIsTheApplicationCursorWhileTheWindowExists) {
    EXPECT_TRUE(platform::Screen::HasCursorAt(puppy::crMalet));
    EXPECT_TRUE(platform::Screen::HasCursorAt(puppy::crMaletDown));
    EXPECT_EQ(platform::Screen::Cursor(), puppy::crMalet);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(9, 22));
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32));

    Press({60, 60});
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(14, 14));
    Release({60, 60});
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(9, 22));

    Click(form->SpeedButton5);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->FreeRequested());
    EXPECT_FALSE(platform::Screen::HasCursorAt(puppy::crMalet));
    EXPECT_FALSE(platform::Screen::HasCursorAt(puppy::crMaletDown));
    EXPECT_EQ(platform::Screen::Cursor(), platform::crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "every window's own cursor back";
}

TEST_F(PuppyWindow, WindowGoneWithoutClosingLeavesNoMalletEither) {
    Press({60, 60});
    form.reset();
    EXPECT_EQ(platform::Screen::Cursor(), platform::crDefault);
    EXPECT_FALSE(platform::Screen::HasCursorAt(puppy::crMaletDown));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PuppyWindow, MinimiseAndRestoreToggleThePauseWhileTheWindowExists) {
    auto* app = platform::Application::Instance();
    ASSERT_NE(app, nullptr);
    app->Minimize();
    app->Restore();
    EXPECT_TRUE(form->Game().GameOver) << "no game: nothing happens";

    // Another window of this kind that came and went leaves no binding behind.
    std::make_unique<TForm4>(nullptr).reset();

    Click(form->New1);
    app->Minimize();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->Game().Paused);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->Pause1->text(), QStringLiteral("继续"));
    Press({60, 60}); // minimised: safe, and counts nothing
    Release({60, 60});
    QTest::keyClick(form.get(), Qt::Key_Space); // resumes, as the rule says
    QTest::keyClick(form.get(), Qt::Key_Space);
    app->Restore();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->Game().Paused);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Game().Misses, 0);

    // Paused by the player: minimising resumes it, restoring pauses it again.
    Click(form->Pause1);
    app->Minimize();
    EXPECT_FALSE(form->Game().Paused);
    app->Restore();
    EXPECT_TRUE(form->Game().Paused);

    form.reset();
    app->Minimize(); // the binding ended with the window
    app->Restore();
}

TEST_F(PuppyWindow, LevelMenuPopsUpBelowTheSettingsButton) {
    Click(form->Options1);
    QMenu* menu = form->PopupMenu1->Menu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), form->mapToGlobal(QPoint(84, 349)));
    menu->hide();

    struct Case {
        platform::MenuItem* TForm4::*item;
        int gameTicks;
    };
    for (const Case c : {Case{&TForm4::N3, 300}, Case{&TForm4::N2, 200}, Case{&TForm4::N1, 150}}) {
        SCOPED_TRACE(c.gameTicks);
        (form.get()->*c.item)->Click();
        for (platform::MenuItem* item : {form->N1, form->N2, form->N3})
            EXPECT_EQ(item->Checked(), item == form.get()->*c.item);
        Click(form->New1);
        Tick();
        EXPECT_EQ(form->TimeLabel->text(), QString::number(c.gameTicks - 1));
        form->N1->Click(); // "设置" is disabled: no level changes during a game
        EXPECT_EQ(form->Game().GameTicks, c.gameTicks);
        Click(form->Stop1);
    }
}

TEST_F(PuppyWindow, HelpBoxTellsTheRulesWithoutPausing) {
    Click(form->New1);
    Click(form->SpeedButton6);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    const platform::MessageBoxRecord& box = Boxes().boxes[0];
    EXPECT_EQ(box.owner, form.get());
    EXPECT_EQ(box.title, QStringLiteral("zuz提示"));
    EXPECT_EQ(box.style, 0u);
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
    EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(PuppyWindow, EveryPressPlaysTheStrikeSoundFromTheAssetFolder) {
    Strike({60, 60});
    Click(form->New1);
    Strike({60, 60});
    ASSERT_EQ(sounds.size(), 2u);
    for (const platform::MediaRecord& record : sounds) {
        EXPECT_EQ(record.kind, platform::MediaRecord::Sound);
        EXPECT_EQ(record.given, QStringLiteral("DAT\\BeepWAV.wav"));
        EXPECT_TRUE(record.resolved.endsWith(QStringLiteral("DAT/BeepWAV.wav")));
        EXPECT_TRUE(platform::FileExists(record.resolved)) << record.resolved.toStdString();
    }
}

TEST_F(PuppyWindow, CloseBoxSlidesTheWindowAwayAndAsksToBeFreed) {
    Click(form->New1);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->FreeRequested());
}

// Closing runs nothing of the game behind it: the timer stops first, and the slide needs no
// event loop of its own inside the close, so no tick or other event runs there. The
// window's picture slides on while the program goes on, then goes.
TEST_F(PuppyWindow, CloseStopsTheGameAtOnceAndTheSlideRunsOnItsOwn) {
    Click(form->New1);
    form->Timer1->SetInterval(15);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Game().Ticks >= 2; }, 2000));
    const std::int32_t ticks = form->Game().Ticks;
    const QRect place = form->geometry();
    bool eventRan = false;
    QTimer::singleShot(0, form.get(), [&eventRan] { eventRan = true; });

    form->close();
    EXPECT_FALSE(eventRan) << "an event ran inside the close";
    EXPECT_EQ(form->Game().Ticks, ticks);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->FreeRequested());

    QPointer<QWidget> slide;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("WindowSlide") && window->isVisible())
            slide = window;
    ASSERT_TRUE(slide) << "no picture sliding away";
    EXPECT_TRUE(place.contains(slide->geometry()));
    EXPECT_TRUE(QTest::qWaitFor([&slide] { return slide.isNull(); }, 2000)) << "it stays";
    EXPECT_TRUE(eventRan);
    EXPECT_EQ(form->Game().Ticks, ticks) << "a tick after the close";
}

// The level menu dropped before its window: its items go with it and leave no handler on
// the Qt actions, which the window held too.
TEST_F(PuppyWindow, ADroppedMenuLeavesNoHandlerBehind) {
    std::vector<QPointer<QAction>> actions;
    for (const auto& item : form->PopupMenu1->Items())
        actions.emplace_back(item->Action());
    const std::int32_t gameTicks = form->Game().GameTicks;
    delete form->PopupMenu1;
    form->PopupMenu1 = nullptr;
    for (const QPointer<QAction>& action : actions)
        if (action)
            action->trigger();
    EXPECT_EQ(form->Game().GameTicks, gameTicks) << "a dropped item chose its level";
    ProcessEvents();
    for (const QPointer<QAction>& action : actions)
        EXPECT_TRUE(action.isNull()) << "an item outlived its menu";
}

// The launcher's "zuz" button: the game opens modally over the hidden launcher with the
// mallet, and when it closes the launcher is back with every window's own cursor.
using PuppyFromLauncher = WithLauncher;

TEST_F(PuppyFromLauncher, ButtonOpensTheGameAndItsCloseBringsBackTheLauncherAndItsCursors) {
    bool opened = false, launcherHidden = false, mallet = false;
    WhenModalShown([&](QWidget* modal) {
        auto* game = qobject_cast<TForm4*>(modal);
        ASSERT_TRUE(game);
        opened = true;
        launcherHidden = !launcher->isVisible();
        EXPECT_EQ(modal->parentWidget(), launcher.get());
        mallet = platform::Screen::Cursor() == puppy::crMalet;
        QTest::mouseClick(game->New1, Qt::LeftButton);
        QTest::mouseClick(game->SpeedButton5, Qt::LeftButton);
    });
    QTest::mouseClick(launcher->dxfColorButton7, Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(launcherHidden);
    EXPECT_TRUE(mallet);
    EXPECT_TRUE(launcher->isVisible());
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TForm4*>(widget), nullptr) << "the game is gone";
    EXPECT_EQ(platform::Screen::Cursor(), platform::crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(launcher->dxfColorButton7->cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
