// What screen readers are told, read through Qt's accessibility interfaces.
#include "LauncherFixture.h"
#include "ShownForm.h"
#include "WindowTest.h"

#include "launcher/AboutWindow.h"
#include "points24/Points24Window.h"
#include "slider/SliderWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Looks up the interface that Qt's accessibility framework gives for the control. A null result is
// reported as a non-fatal failure and still returned, so a caller that goes on to use it must
// assert first.
QAccessibleInterface* Described(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(accessible, nullptr);
    return accessible;
}

// Returns the names of the actions the interface offers, or an empty list when it has no action
// interface, so a check such as contains() fails instead of dereferencing null.
QStringList Actions(QAccessibleInterface* accessible) {
    QAccessibleActionInterface* actions = accessible->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

using StripForReaders = WithLauncher;

TEST_F(StripForReaders, EveryButtonIsAPushButtonNamedForWhatItOpens) {
    const std::pair<platform::ColorButton*, const char*> buttons[] = {
        {launcher->blocksButton, "rez，方块下落游戏"},
        {launcher->sliderButton, "华容道，滑块游戏"},
        {launcher->rescueButton, "救神族，救援游戏"},
        {launcher->puppyButton, "zuz，打小狗游戏"},
        {launcher->points24Button, "快速算，24点纸牌游戏"},
        {launcher->instructionsButton, "说明"},
        {launcher->aboutButton, "关于"},
        {launcher->exitButton, "退出"},
    };
    // Each launcher button must be exposed as a push button whose accessible name is its listed
    // text and which offers the press action.
    for (const auto& [button, name] : buttons) {
        QAccessibleInterface* accessible = Described(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name));
        EXPECT_TRUE(Actions(accessible).contains(QAccessibleActionInterface::pressAction()));
    }
    QAccessibleInterface* window = Described(launcher.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Melvo游戏集V1.2"));
}

TEST(AboutForReaders, TheCloseBarIsAButtonWhosePressCloses) {
    // This test uses no fixture, so it clears the shared box log itself, as the fixtures do.
    Boxes().Clear();
    AboutWindow about(nullptr);
    ShowActive(&about);
    QAccessibleInterface* bar = Described(about.closeBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::Button);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("关闭"));
    // The press action must come first in the list. Invoking it and then processing events must
    // hide the window, just as a mouse release on the bar does.
    ASSERT_EQ(Actions(bar).value(0), QAccessibleActionInterface::pressAction());
    bar->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ProcessEvents();
    EXPECT_FALSE(about.isVisible());
}

class SliderForReaders : public ShownForm<SliderWindow> {
  protected:
    // An hour-long interval keeps real ticks from advancing the clock, so the single Tick() in the
    // test is the only second counted and the clock reads exactly one second.
    void BeforeShow(SliderWindow& window) override { window.clockTimer->SetInterval(3'600'000); }
};

TEST_F(SliderForReaders, PiecesAreNamedAndTellWhereTheyStandTheBoardAndClockAreNamed) {
    const char* const names[] = {"张飞", "曹操", "赵云", "马超", "关羽",
                                 "黄忠", "兵一", "兵二", "兵三", "兵四"};
    // Each description gives the row and column of the piece at the same index in names.
    const char* const places[] = {"第1行，第1列", "第1行，第2列", "第1行，第4列", "第3行，第1列",
                                  "第3行，第2列", "第3行，第4列", "第4行，第2列", "第4行，第3列",
                                  "第5行，第1列", "第5行，第4列"};
    // Pieces are visited in index order, so the index ties each piece to its expected name and
    // place.
    for (int i = 0; i < slider::PieceCount; ++i) {
        QAccessibleInterface* piece = Described(form->pieces[i]);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->role(), QAccessible::Button);
        EXPECT_EQ(piece->text(QAccessible::Name), QString::fromUtf8(names[i]));
        EXPECT_EQ(piece->text(QAccessible::Description), QString::fromUtf8(places[i]));
    }
    EXPECT_EQ(Described(form->boardPanel)->text(QAccessible::Name), QStringLiteral("华容道棋盘"));
    form->Tick();
    EXPECT_EQ(Described(form->clockLabel)->text(QAccessible::Name),
              QStringLiteral("已过时间：1秒"));
    // The clock's name carries the elapsed time and its description a fixed word, so a screen
    // reader hears both.
    EXPECT_EQ(Described(form->clockLabel)->text(QAccessible::Description), QStringLiteral("时钟"));
}

class Points24ForReaders : public ShownForm<Points24Window> {};

TEST_F(Points24ForReaders, CardsTellTheirValuesTheBoxAndClockAreNamed) {
    EXPECT_EQ(Described(form->expressionBox)->text(QAccessible::Name),
              QStringLiteral("数学表达式"));
    EXPECT_EQ(Described(form->clockLabel)->text(QAccessible::Name), QStringLiteral("使用时间："));
    EXPECT_EQ(Described(form->clockLabel)->text(QAccessible::Description), QStringLiteral("时钟"));
    // Deal() gives the cards their values. Each card's name must then be its 1-based position, and
    // its description its value from the game model followed by the points suffix.
    form->Deal();
    for (int i = 0; i < Points24Window::CardCount; ++i) {
        QAccessibleInterface* card = Described(form->cardPictures[i]);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->role(), QAccessible::Graphic);
        EXPECT_EQ(card->text(QAccessible::Name), QStringLiteral("第%1张牌").arg(i + 1));
        EXPECT_EQ(card->text(QAccessible::Description),
                  QStringLiteral("%1点").arg(form->Game().CardValue[static_cast<std::size_t>(i)]));
    }
}

} // namespace
