// The keyboard where a mouse is not at hand: the strip, 华容道's pieces, Escape, the
// companion's pages, select all in 快速算's box.
#include "LauncherFixture.h"
#include "ShownForm.h"
#include "WindowTest.h"

#include "infowin/InfoWindow.h"
#include "infowin/PageControl.h"
#include "launcher/AboutWindow.h"
#include "points24/Points24Window.h"
#include "slider/SliderWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using slider::Direction;

// Activates the launcher and waits until it is active, because Key sends to
// QApplication::focusWidget, which is set only in an active window.
class StripKeys : public WithLauncher {
  protected:
    void SetUp() override {
        WithLauncher::SetUp();
        launcher->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(launcher.get()));
        ProcessEvents();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        ProcessEvents();
    }
    // Grabs the button's pixels, so the tests can tell whether a focus ring is drawn.
    static QImage Look(QWidget* button) { return button->grab().toImage(); }
};

TEST_F(StripKeys, TheFocusStartsOnTheFirstGameAndShowsNoRingUntilAKeyMovesIt) {
    ASSERT_EQ(QApplication::focusWidget(), launcher->blocksButton);
    const QImage quiet = Look(launcher->blocksButton);
    const QImage sliderQuiet = Look(launcher->sliderButton);
    // Two grabs of the unchanged button must match, so any later difference comes from the ring.
    EXPECT_EQ(quiet, Look(launcher->blocksButton)) << "nothing drawn for the program's focus";

    Key(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), launcher->sliderButton);
    EXPECT_NE(Look(launcher->sliderButton), sliderQuiet) << "a ring marks the focus";
    EXPECT_EQ(Look(launcher->blocksButton), quiet) << "and leaves the button it left";
    Key(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), launcher->blocksButton);
    EXPECT_EQ(Look(launcher->sliderButton), sliderQuiet);
    // The blocks button now shows a ring, because a key brought the focus back to it.
    EXPECT_NE(Look(launcher->blocksButton), quiet);
}

// Each of the three keys walks the seven buttons after blocks and wraps back to blocks on the
// eighth press; Shift+Tab and Left then walk back.
TEST_F(StripKeys, TabAndTheArrowsWalkTheButtonsTopToBottomAndRound) {
    platform::ColorButton* const order[] = {launcher->sliderButton,       launcher->rescueButton,
                                            launcher->puppyButton,        launcher->points24Button,
                                            launcher->instructionsButton, launcher->aboutButton,
                                            launcher->exitButton,         launcher->blocksButton};
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Right}) {
        SCOPED_TRACE(key);
        // Every key's walk starts from the blocks button.
        launcher->blocksButton->setFocus();
        for (QWidget* next : order) {
            Key(key);
            ASSERT_EQ(QApplication::focusWidget(), next);
        }
    }
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), launcher->exitButton);
    Key(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), launcher->aboutButton);
}

TEST_F(StripKeys, EnterAndSpacePressTheFocusedButton) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        QString opened;
        // Records the modal window's title and closes it, so the next key in the loop starts from
        // the launcher again.
        WhenModalShown([&](QWidget* modal) {
            opened = modal->windowTitle();
            modal->close();
        });
        // Tab focus reason, so the button counts as focused from the keyboard.
        launcher->sliderButton->setFocus(Qt::TabFocusReason);
        ProcessEvents();
        Key(key);
        QTest::qWait(300); // an animated click lands after its flash
        ProcessEvents();
        EXPECT_EQ(opened, QStringLiteral("华容道"));
    }
}

TEST_F(StripKeys, AMouseClickNeverMovesTheFocusNorDrawsARing) {
    const QImage quiet = Look(launcher->instructionsButton);
    QTest::mouseClick(launcher->instructionsButton, Qt::LeftButton);
    ProcessEvents();
    // The click opens a single message box, yet focus stays on blocks and the clicked button draws
    // no ring.
    EXPECT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), launcher->blocksButton);
    EXPECT_EQ(Look(launcher->instructionsButton), quiet);
}

class SliderKeys : public ShownForm<SliderWindow> {
  protected:
    // An hour-long interval keeps clock ticks out of the test.
    void BeforeShow(SliderWindow& window) override { window.clockTimer->SetInterval(3'600'000); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        ProcessEvents();
    }
    // Index of the piece that has focus, or -1 when no piece has it.
    int Focused() const {
        for (int i = 0; i < slider::PieceCount; ++i)
            if (form->pieces[i]->hasFocus())
                return i;
        return -1;
    }
};

TEST_F(SliderKeys, TheArrowsChooseTheNearestPieceThatWayWithARingOnIt) {
    // Focus starts on the restart button, and two Tabs lead to piece 0.
    ASSERT_EQ(QApplication::focusWidget(), form->restartButton) << "as before any key";
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), 0) << "after 退出游戏 comes 张飞, top left";
    EXPECT_TRUE(form->pieces[0]->ShowsFocusRing());
    // Piece 3's look without focus, compared once the ring has moved on.
    const QImage quiet = form->pieces[3]->grab().toImage();
    struct Step {
        Qt::Key key;
        int piece;
    };
    // 张飞 → 马超 below → the soldier below him → 兵一 right-up → 兵二 right → 兵四 down-right
    for (const Step& step : {Step{Qt::Key_Down, 3}, Step{Qt::Key_Down, 8}, Step{Qt::Key_Right, 6},
                             Step{Qt::Key_Right, 7}, Step{Qt::Key_Down, 9}, Step{Qt::Key_Up, 5},
                             Step{Qt::Key_Up, 2}, Step{Qt::Key_Left, 1}}) {
        Key(step.key);
        ASSERT_EQ(Focused(), step.piece);
        EXPECT_TRUE(form->pieces[step.piece]->ShowsFocusRing());
    }
    EXPECT_EQ(form->pieces[3]->grab().toImage(), quiet) << "the ring went with the focus";
    form->pieces[3]->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    EXPECT_NE(form->pieces[3]->grab().toImage(), quiet);
    Key(Qt::Key_Up); // nothing above 张飞: the focus stays
    EXPECT_EQ(Focused(), 0);
}

TEST_F(SliderKeys, ShiftAndAnArrowSlideTheChosenPieceByTheDragRules) {
    form->pieces[8]->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    Key(Qt::Key_Up, Qt::ShiftModifier); // 马超 stands above
    // Shift+Up moves piece 8 in the board model up to (6, 290); Shift+Right then moves it to (80,
    // 290), and the widget follows.
    EXPECT_EQ(form->Board().PiecePos[8], (core::Point{6, 290}));
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(form->Board().PiecePos[8], (core::Point{80, 290}));
    EXPECT_EQ(form->pieces[8]->pos(), QPoint(80, 290));
    EXPECT_EQ(Focused(), 8) << "the piece keeps the focus as it slides";
    // The accessible description is updated to the piece's new row and column.
    EXPECT_EQ(form->pieces[8]->accessibleDescription(), QStringLiteral("第5行，第2列"));
}

TEST_F(SliderKeys, TabGoesOverThePiecesThenRestartAndQuit) {
    form->pieces[8]->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    // From piece 8, Tab goes to piece 9, then the restart button, then the quit button.
    for (QWidget* next :
         {static_cast<QWidget*>(form->pieces[9]), static_cast<QWidget*>(form->restartButton),
          static_cast<QWidget*>(form->quitButton)}) {
        Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next);
    }
    // Piece 8 drops its ring once focus has left it.
    EXPECT_FALSE(form->pieces[8]->ShowsFocusRing());
}

TEST_F(SliderKeys, AClickedPieceShowsNoRing) {
    const QPoint middle = form->pieces[8]->rect().center();
    // Clicks the middle of the piece, so the click lands on piece 8 itself.
    QTest::mouseClick(form->pieces[8], Qt::LeftButton, {}, middle);
    ProcessEvents();
    EXPECT_TRUE(form->pieces[8]->hasFocus());
    // A mouse click gives focus but draws no ring.
    EXPECT_FALSE(form->pieces[8]->ShowsFocusRing());
}

TEST(EscapeKey, ClosesTheAboutWindowAndTheCompanion) {
    Boxes().Clear();
    AboutWindow about(nullptr);
    ShowActive(&about);
    QTest::keyClick(&about, Qt::Key_Escape);
    ProcessEvents();
    EXPECT_FALSE(about.isVisible());

    QTemporaryDir folder;
    InfoWindow info({}, folder.filePath(QStringLiteral("Orvane&Zizor.dll")), folder.path());
    ShowActive(&info);
    // Falls back to the window itself when no widget has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &info,
                    Qt::Key_Escape);
    ProcessEvents();
    EXPECT_FALSE(info.isVisible());
}

TEST(AboutKeys, TabRingsTheCloseBarAndEnterClosesOnlyAKeyShowsTheRing) {
    Boxes().Clear();
    AboutWindow about(nullptr);
    ShowActive(&about);
    const QImage quiet = about.closeBar->grab().toImage();
    EXPECT_FALSE(about.closeBar->ShowsFocusRing());
    // The first Tab moves focus to the close bar, which then shows a ring.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &about,
                    Qt::Key_Tab);
    ProcessEvents();
    ASSERT_EQ(QApplication::focusWidget(), about.closeBar);
    EXPECT_TRUE(about.closeBar->ShowsFocusRing());
    EXPECT_NE(about.closeBar->grab().toImage(), quiet);
    // Return on the focused close bar closes the window.
    QTest::keyClick(about.closeBar, Qt::Key_Return);
    ProcessEvents();
    EXPECT_FALSE(about.isVisible());
}

TEST(CompanionPages, CtrlTabAndTheArrowsTurnThePagesRound) {
    Boxes().Clear();
    QTemporaryDir folder;
    InfoWindow info({}, folder.filePath(QStringLiteral("Orvane&Zizor.dll")), folder.path());
    ShowActive(&info);
    const int count = info.pages->PageCount();
    // More than two pages, so wrapping round differs from a single step.
    ASSERT_GT(count, 2);
    ASSERT_EQ(info.pages->ActivePageIndex(), 0);
    auto key = [&info](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &info;
        QTest::keyClick(target, k, modifiers);
        ProcessEvents();
        return info.pages->ActivePageIndex();
    };
    EXPECT_EQ(key(Qt::Key_Tab, Qt::ControlModifier), 1);
    // The first Ctrl+Shift+Backtab steps back to 0, and the next wraps to the last page.
    EXPECT_EQ(key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), 0);
    EXPECT_EQ(key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), count - 1);
    // Ctrl+PageDown wraps from the last page to 0, and Ctrl+PageUp wraps back.
    EXPECT_EQ(key(Qt::Key_PageDown, Qt::ControlModifier), 0);
    EXPECT_EQ(key(Qt::Key_PageUp, Qt::ControlModifier), count - 1);
    // The arrows no control takes.
    QTest::keyClick(&info, Qt::Key_Right);
    ProcessEvents();
    EXPECT_EQ(info.pages->ActivePageIndex(), 0);
    QTest::keyClick(&info, Qt::Key_Left);
    ProcessEvents();
    EXPECT_EQ(info.pages->ActivePageIndex(), count - 1);
}

using Points24Keys = ShownForm<Points24Window>;

TEST_F(Points24Keys, CtrlASelectsAllAndTheFilterStillKeepsLettersOut) {
    QTest::keyClicks(form->expressionBox, QStringLiteral("12+3a"));
    // The letter is filtered out as it is typed.
    EXPECT_EQ(form->expressionBox->text(), QStringLiteral("12+3"));
    QTest::keyClick(form->expressionBox, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form->expressionBox->selectedText(), QStringLiteral("12+3"));
    QTest::keyClicks(form->expressionBox, QStringLiteral("8"));
    // Ctrl+A selects everything, so the typed 8 replaces the whole selection.
    EXPECT_EQ(form->expressionBox->text(), QStringLiteral("8")) << "typing replaces the selection";
}

} // namespace
