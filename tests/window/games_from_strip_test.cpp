// Every game the strip opens: its button hides the strip and shows the game modally over
// it, and however the game closes, the game is gone and the strip is back in its corner.
#include "LauncherFixture.h"
#include "WindowTest.h"

#include "blocks/BlocksWindow.h"
#include "platform/MessageBox.h"
#include "points24/Points24Window.h"
#include "puppy/PuppyWindow.h"
#include "rescue/RescueWindow.h"
#include "slider/SliderWindow.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// One game, opened from the strip, and one way it ends.
struct GameClose {
    const char* name; // the game and the way, as the test's name
    platform::ColorButton* LauncherWindow::*button;
    const QMetaObject* window;
    // rez shows the strip from its own close handler; the strip shows itself after the
    // other games, once their modal show returns.
    bool closeShowsStrip;
    std::function<void(QWidget* game)> close;
};

void PrintTo(const GameClose& c, std::ostream* out) { *out << c.name; }

template <class Window> std::function<void(QWidget*)> On(std::function<void(Window&)> action) {
    return [action](QWidget* game) { action(*static_cast<Window*>(game)); };
}

// What the window manager's close command does.
void CloseBox(QWidget* game) { game->close(); }

const GameClose Closes[] = {
    {"Blocks_ExitItem", &LauncherWindow::blocksButton, &BlocksWindow::staticMetaObject, true,
     On<BlocksWindow>([](BlocksWindow& game) { game.exitItem->Click(); })}, // 退出
    {"Blocks_ExitProgramItem", &LauncherWindow::blocksButton, &BlocksWindow::staticMetaObject, true,
     On<BlocksWindow>([](BlocksWindow& game) { game.exitProgramItem->Click(); })}, // 退出程序
    {"Blocks_CtrlQ", &LauncherWindow::blocksButton, &BlocksWindow::staticMetaObject, true,
     On<BlocksWindow>([](BlocksWindow& game) {
         // The shortcut goes to the application's active window, which the platform may
         // name a little after the window reports itself active.
         EXPECT_TRUE(QTest::qWaitFor([&game] { return QApplication::activeWindow() == &game; }));
         QTest::keyClick(&game, Qt::Key_Q, Qt::ControlModifier);
     })},
    {"Blocks_CloseBox", &LauncherWindow::blocksButton, &BlocksWindow::staticMetaObject, true,
     CloseBox},
    {"Slider_QuitButton", &LauncherWindow::sliderButton, &SliderWindow::staticMetaObject, false,
     On<SliderWindow>([](SliderWindow& game) { // 退出游戏
         QTest::mouseClick(game.quitButton, Qt::LeftButton);
     })},
    {"Slider_CloseBox", &LauncherWindow::sliderButton, &SliderWindow::staticMetaObject, false,
     CloseBox},
    {"Rescue_CancelAfterAFall", &LauncherWindow::rescueButton, &RescueWindow::staticMetaObject,
     false, On<RescueWindow>([](RescueWindow& game) {
         ASSERT_TRUE(QTest::qWaitFor([&game] { return game.backSurface != nullptr; }))
             << "the scene was never built";
         game.stepTimer->SetInterval(3'600'000);  // the ticks come from here
         QTest::mouseMove(&game, QPoint(0, 400)); // the needle far from where the arbiter falls
         Boxes().answer = QMessageBox::Cancel;
         for (int i = 0; i < 400 && game.isVisible(); ++i)
             game.Step();
         EXPECT_TRUE(game.Game().GameLost) << "no fall";
     })},
    {"Rescue_CloseBox", &LauncherWindow::rescueButton, &RescueWindow::staticMetaObject, false,
     CloseBox},
    {"Puppy_QuitButton", &LauncherWindow::puppyButton, &PuppyWindow::staticMetaObject, false,
     On<PuppyWindow>([](PuppyWindow& game) { // 退出, in the middle of a game
         QTest::mouseClick(game.startButton, Qt::LeftButton);
         QTest::mouseClick(game.quitButton, Qt::LeftButton);
     })},
    {"Puppy_CloseBox", &LauncherWindow::puppyButton, &PuppyWindow::staticMetaObject, false,
     CloseBox},
    {"Points24_QuitButton", &LauncherWindow::points24Button, &Points24Window::staticMetaObject,
     false, On<Points24Window>([](Points24Window& game) { // 退出
         QTest::mouseClick(game.quitButton, Qt::LeftButton);
     })},
    {"Points24_CloseBox", &LauncherWindow::points24Button, &Points24Window::staticMetaObject, false,
     CloseBox},
};

class GamesFromStrip : public WithLauncher, public ::testing::WithParamInterface<GameClose> {};

TEST_P(GamesFromStrip, ButtonCoversTheStripWithTheGameAndItsCloseBringsTheStripBack) {
    const GameClose& c = GetParam();
    QPointer<QWidget> game;
    bool stripHidden = false, closed = false, stripShownAtClose = false;
    launcher::LauncherState during{};
    WhenModalShown([&](QWidget* modal) {
        game = modal;
        ASSERT_TRUE(c.window->cast(modal)) << modal->metaObject()->className() << " opened";
        stripHidden = !launcher->isVisible();
        during = launcher->State();
        EXPECT_EQ(modal->parentWidget(), launcher.get());
        c.close(modal);
        closed = !modal->isVisible();
        stripShownAtClose = launcher->isVisible();
    });
    QTest::mouseClick(launcher.get()->*c.button, Qt::LeftButton);
    ProcessEvents();

    EXPECT_TRUE(stripHidden);
    EXPECT_EQ(during, launcher::LauncherState::Covered);
    EXPECT_TRUE(closed) << "the game is still open";
    EXPECT_EQ(stripShownAtClose, c.closeShowsStrip);
    EXPECT_TRUE(game.isNull()) << "the game is destroyed when its modal show returns";
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(c.window->cast(widget)) << "a game window is left";
    EXPECT_TRUE(launcher->isVisible());
    EXPECT_EQ(launcher->State(), launcher::LauncherState::Shown);
    EXPECT_EQ(launcher->pos(), QPoint(909, 321));
}

INSTANTIATE_TEST_SUITE_P(EachWayOut, GamesFromStrip, ::testing::ValuesIn(Closes),
                         [](const ::testing::TestParamInfo<GameClose>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
