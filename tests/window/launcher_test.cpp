/*
 * Exercises the launcher strip's placement, window flags, button shapes, colours and button
 * clicks. It then checks the single-instance startup, how the application reports an escaping
 * exception, program-wide minimise and restore, the companion path and the memory status figures.
 * Message boxes are not shown on screen but recorded in Boxes(), so tests read each box's title,
 * text, icon and owner from that record. Tests outside the fixture that count boxes clear Boxes()
 * first. Tests that run the event loop must leave no timer behind, because a late exit would end a
 * later test's loop.
 */
#include "LauncherFixture.h"
#include "ReferencePicture.h"
#include "WindowTest.h"

#include "launcher/AboutWindow.h"
#include "launcher/LauncherWindow.h"
#include "launcher/Startup.h"
#include "platform/Application.h"
#include "platform/Handler.h"
#include "platform/MemoryStatus.h"
#include "platform/SingleInstance.h"
#include "platform/TrayIcon.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace {

using LauncherStrip = WithLauncher;

TEST_F(LauncherStrip, StripSitsInTheBottomRightCornerAlwaysOnTopWithoutFrame) {
    // The right edge is 909 + 115 = 1024 and the bottom is 321 + 419 = 740, so the strip's
    // bottom-right corner lands at (1024, 740).
    EXPECT_EQ(launcher->geometry(), QRect(909, 321, 115, 419));
    const Qt::WindowFlags flags = launcher->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(launcher->windowTitle(), QStringLiteral("Melvo游戏集V1.2"));
    EXPECT_FALSE(launcher->InTray());
    EXPECT_EQ(launcher->State(), launcher::LauncherState::Shown);
}

// Each button is clipped to the ellipse inside its box: the box's corners belong to the
// strip behind it.
TEST_F(LauncherStrip, ButtonsAreEllipsesThatLeaveTheCornersOfTheirBoxToTheStrip) {
    // All eight coloured buttons of the strip; each one must pass the same mask and hit tests
    // below.
    platform::ColorButton* const buttons[] = {
        launcher->instructionsButton, launcher->blocksButton,   launcher->sliderButton,
        launcher->rescueButton,       launcher->aboutButton,    launcher->exitButton,
        launcher->puppyButton,        launcher->points24Button,
    };
    for (platform::ColorButton* button : buttons) {
        SCOPED_TRACE(button->text().toStdString());
        const QRect box = button->rect();
        const QRegion mask = button->mask();
        // The mask keeps the ellipse's centre and drops all four corners of the button's box.
        EXPECT_TRUE(mask.contains(box.center()));
        for (const QPoint corner :
             {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
        // Because the corner lies outside the mask, a hit there falls through to the background
        // widget; the centre still belongs to the button.
        EXPECT_EQ(launcher->childAt(button->geometry().topLeft()), launcher->background);
        EXPECT_EQ(launcher->childAt(button->geometry().center()), button);
    }
}

TEST_F(LauncherStrip, StripIsGreenHatchOverBlackInsideABlackBorder) {
    const QImage strip = launcher->background->grab().toImage();
    const QRgb green = qRgb(38, 217, 52);
    int greens = 0, blacks = 0, others = 0;
    // Rows 10 to 408 stay clear of the 10-pixel border at the top and bottom (419 - 10 = 409), and
    // column 14 lies between the border and the buttons.
    for (int y = 10; y < 409; ++y) {
        const QRgb pixel = strip.pixel(14, y); // between the border and the buttons
        greens += pixel == green;
        blacks += pixel == qRgb(0, 0, 0);
        others += pixel != green && pixel != qRgb(0, 0, 0);
    }
    // More than 20 pixels of each colour shows that the hatch alternates, and zero others shows
    // that nothing is blended or antialiased.
    EXPECT_GT(greens, 20);
    EXPECT_GT(blacks, 20);
    EXPECT_EQ(others, 0);
    // Column 2 lies inside the left border, so every row of the full height must be black.
    for (int y = 0; y < 419; ++y)
        ASSERT_EQ(strip.pixel(2, y), qRgb(0, 0, 0)) << "the 10-pixel border at y " << y;
    // The buttons' faces are drawn over the strip, highlight near their top-left.
    SaveShot(launcher.get(), "launcher");
    const QImage whole = launcher->grab().toImage();
    // The point 16 px right of and 10 px below (27, 23) must be bright, with a gray value above
    // 150 of 255, where the button highlight is drawn.
    EXPECT_GT(qGray(whole.pixel(27 + 16, 23 + 10)), 150);
}

TEST_F(LauncherStrip, InstructionsButtonShowsTheInstructionsMessage) {
    QTest::mouseClick(launcher->instructionsButton, Qt::LeftButton);
    // Exactly one box is recorded, and it is owned by the strip; the strip stays visible because
    // the message does not hide it.
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    const auto& box = Boxes().boxes[0];
    EXPECT_EQ(box.owner, launcher.get());
    EXPECT_EQ(box.title, QStringLiteral("Melvo游戏集V1.21提示！"));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(
        box.text,
        QStringLiteral("Melvo游戏集V1.21\r\r绿色并自由的益智游戏软件!适合校园...\r支持Windows9xMe,"
                       "NT,2000,xp平台!\r运行后会在Windows系统栏产生一个水晶\r图标, "
                       "在这个图标点鼠标左键可显示或隐\r藏主程序菜单!\r\rOrvane Software "
                       "Laboratory\rOrvane软件.Melvo\r2001.12"));
    EXPECT_TRUE(launcher->isVisible());
}

TEST_F(LauncherStrip, RightClickOnAButtonDoesNothing) {
    // Only the left button triggers a button; a right click must record no box.
    QTest::mouseClick(launcher->instructionsButton, Qt::RightButton);
    EXPECT_TRUE(Boxes().boxes.empty());
    EXPECT_TRUE(launcher->isVisible());
}

// The about button hides the launcher, shows the about window modally, destroys it when it
// closes and shows the launcher again; the game buttons are in games_from_strip_test.
TEST_F(LauncherStrip, AboutButtonCoversTheLauncherWhileAboutRuns) {
    QPointer<QWidget> opened;
    bool launcherHidden = false;
    launcher::LauncherState during{};
    // The callback runs while the about window is modal, so it records the strip's visibility and
    // state at that moment. It then closes the window so that the modal show returns.
    WhenModalShown([&](QWidget* modal) {
        opened = modal;
        EXPECT_TRUE(qobject_cast<AboutWindow*>(modal));
        launcherHidden = !launcher->isVisible();
        during = launcher->State();
        EXPECT_EQ(modal->parentWidget(), launcher.get());
        modal->close();
    });
    QTest::mouseClick(launcher->aboutButton, Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(launcherHidden);
    EXPECT_EQ(during, launcher::LauncherState::Covered);
    // The QPointer becomes null once the about window is deleted, which proves that it was
    // destroyed rather than only hidden.
    EXPECT_TRUE(opened.isNull()) << "the window is destroyed when its modal show returns";
    EXPECT_TRUE(launcher->isVisible());
    EXPECT_EQ(launcher->State(), launcher::LauncherState::Shown);
    EXPECT_EQ(launcher->pos(), QPoint(909, 321));
}

// With no notification area the strip must stay reachable, so it is not put away.
TEST_F(LauncherStrip, BackgroundClickKeepsTheStripWhenThereIsNoTray) {
    // This test assumes the test environment has no notification area; with one, clicking the
    // background would hide the strip into it.
    ASSERT_FALSE(platform::TrayIcon::Available());
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Point (8, 200) lies in the background's border column, away from every button.
        QTest::mouseClick(launcher->background, button, {}, QPoint(8, 200));
        EXPECT_TRUE(launcher->isVisible());
        EXPECT_FALSE(launcher->InTray());
    }
}

TEST_F(LauncherStrip, ExitSlidesTheStripAwayAndEndsTheEventLoop) {
    // The click is queued with a zero timer so that it fires only after exec() below has started
    // the event loop that the exit must end.
    QTimer::singleShot(0, [&] { QTest::mouseClick(launcher->exitButton, Qt::LeftButton); });
    // Only if the close failed; it must not outlive the test, or it would end the event
    // loops of the tests after it.
    QTimer failsafe;
    failsafe.setSingleShot(true);
    // Exit code 1 marks the fallback path, so the exec() check below fails instead of the test
    // hanging.
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    failsafe.start(3000);
    QElapsedTimer clock;
    clock.start();
    // exec() returns 0 only when the program's own exit path ends the loop.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_GE(clock.elapsed(), 300) << "the slide takes 300 ms before the program ends";
    EXPECT_FALSE(launcher->isVisible());
    EXPECT_FALSE(launcher->trayIcon->Visible());
}

TEST(Startup, SecondStartShowsOneBoxAndMakesNoLauncher) {
    Boxes().Clear();
    // The test holds the lock itself, so RunMelvogames finds another instance running.
    platform::SingleInstanceLock first(QStringLiteral("melvoyoxi"));
    ASSERT_FALSE(first.AlreadyExists());
    const auto launcherExists = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<LauncherWindow*>(window))
                return true;
        return false;
    };
    bool launcherSeen = false;
    // The check runs at the moment the box is recorded, which catches a launcher created before
    // the message as well as one still alive after it.
    Boxes().onBox = [&](const platform::MessageBoxRecord&) { launcherSeen = launcherExists(); };
    EXPECT_EQ(launcher::RunMelvogames(*platform::Application::Instance()), 0);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    const auto& box = Boxes().boxes[0];
    EXPECT_EQ(box.title, QStringLiteral("Melvo游戏集V1.21提示！"));
    EXPECT_EQ(box.text,
              QStringLiteral("＝Melvo＝提示！\r\r你好粗心呀，这个程序已经启动啦！\r\r (注：查看"
                             "Windows系统托盘淡绿水晶图标!\r  单击鼠标左键即可打开或关闭主菜单!)"));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_FALSE(launcherSeen);
    EXPECT_FALSE(launcherExists());
}

// Two locks in one process already see each other. Destroying the holder releases the name, so a
// third lock on the same name finds it free.
TEST(Startup, TheLockIsFreedWithItsHolder) {
    {
        platform::SingleInstanceLock first(QStringLiteral("melvo-lock-test"));
        EXPECT_FALSE(first.AlreadyExists());
        platform::SingleInstanceLock second(QStringLiteral("melvo-lock-test"));
        EXPECT_TRUE(second.AlreadyExists());
    }
    platform::SingleInstanceLock again(QStringLiteral("melvo-lock-test"));
    EXPECT_FALSE(again.AlreadyExists());
}

class Throwing : public QObject {
  public:
    bool event(QEvent* event) override {
        // Only QEvent::User throws; every other event goes to the base handler.
        if (event->type() == QEvent::User)
            throw std::runtime_error("something broke");
        return QObject::event(event);
    }
};

TEST(Application, AnExceptionEscapingAHandlerIsShownWithTheApplicationTitle) {
    Boxes().Clear();
    auto* app = platform::Application::Instance();
    app->SetTitle(QStringLiteral("Melvo游戏集v1.21"));
    Throwing target;
    QEvent event(QEvent::User);
    // sendEvent delivers the event at once, so the box must already be recorded when the call
    // returns. The exception does not reach the test; it ends up as one critical box carrying its
    // message and the title set above.
    QCoreApplication::sendEvent(&target, &event);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].text, QStringLiteral("something broke"));
    EXPECT_EQ(Boxes().boxes[0].title, QStringLiteral("Melvo游戏集v1.21"));
    EXPECT_EQ(Boxes().boxes[0].icon, QMessageBox::Critical);
}

TEST(Application, MinimizeHidesEveryWindowAndRestoreBringsBackThoseOnly) {
    // "hidden" is never shown and must stay hidden after Restore; notAForm is a plain QWidget that
    // Minimize leaves alone.
    platform::Form shown, hidden;
    QWidget notAForm; // e.g. the tray icon's window
    shown.show();
    notAForm.show();
    auto* app = platform::Application::Instance();
    int minimizes = 0, restores = 0;
    {
        // A subscription ends with its subscriber.
        QObject gone;
        // gone is destroyed before Minimize, so its +10 never counts; minimizes == 1 proves the
        // subscription died with it.
        platform::Connect(app, &platform::Application::Minimized, &gone, [&] { minimizes += 10; });
    }
    QObject subscriber;
    platform::Connect(app, &platform::Application::Minimized, &subscriber, [&] { ++minimizes; });
    platform::Connect(app, &platform::Application::Restored, &subscriber, [&] { ++restores; });
    app->Minimize();
    EXPECT_FALSE(shown.isVisible());
    EXPECT_TRUE(notAForm.isVisible());
    app->Restore();
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(hidden.isVisible());
    // A second Restore while not minimised emits nothing, so restores stays at 1.
    app->Restore(); // not minimised: nothing happens
    EXPECT_EQ(minimizes, 1);
    EXPECT_EQ(restores, 1);
}

TEST(Application, WithNoTrayAWindowMinimisedAndBackMinimisesAndRestoresTheProgramInPlace) {
    ASSERT_FALSE(platform::TrayIcon::Available());
    auto* app = platform::Application::Instance();
    platform::Form game, other;
    game.show();
    other.show();
    QObject subscriber;
    QStringList events;
    platform::Connect(app, &platform::Application::Minimized, &subscriber,
                      [&] { events << QStringLiteral("minimized"); });
    platform::Connect(app, &platform::Application::Restored, &subscriber,
                      [&] { events << QStringLiteral("restored"); });

    // The trace of events runs as follows: minimise gives 1 event, the second window adds none,
    // restore gives 2, a quick minimise and restore stays at 2, minimising again gives 3 and
    // closing gives 4.
    game.setWindowState(Qt::WindowMinimized);
    // Window state changes come back as events, so the wait lets them arrive before the checks.
    QTest::qWait(20); // the platform reports the state back later
    EXPECT_EQ(events, QStringList{QStringLiteral("minimized")});
    EXPECT_TRUE(app->IsMinimized());
    EXPECT_TRUE(game.isVisible()) << "nothing to hide in: the window stays the manager's";
    EXPECT_TRUE(other.isVisible());
    other.setWindowState(Qt::WindowMinimized); // already minimised: once is enough
    QTest::qWait(20);
    EXPECT_EQ(events.size(), 1);

    // One window back brings back the program, the other window with it.
    game.setWindowState(Qt::WindowNoState);
    QTest::qWait(20);
    EXPECT_EQ(events, (QStringList{QStringLiteral("minimized"), QStringLiteral("restored")}));
    EXPECT_FALSE(app->IsMinimized());
    EXPECT_FALSE(other.isMinimized());

    // Minimised and back before the program saw either: it is left as it was.
    game.setWindowState(Qt::WindowMinimized);
    game.setWindowState(Qt::WindowNoState);
    QTest::qWait(20);
    EXPECT_EQ(events.size(), 2);
    EXPECT_FALSE(app->IsMinimized());

    // The minimised window closes: nothing is left to come back, so the program is back.
    game.setWindowState(Qt::WindowMinimized);
    QTest::qWait(20);
    ASSERT_TRUE(app->IsMinimized());
    game.close();
    QTest::qWait(20);
    EXPECT_FALSE(app->IsMinimized());
    EXPECT_EQ(events.size(), 4);
}

// The companion's path is the executable's folder followed by "/Orvane&Zizor".
TEST(Launcher, CompanionIsLookedForBesideTheExecutable) {
    EXPECT_TRUE(LauncherWindow::CompanionPath().endsWith(QStringLiteral("/Orvane&Zizor")));
    EXPECT_TRUE(LauncherWindow::CompanionPath().startsWith(QCoreApplication::applicationDirPath()));
}

} // namespace

namespace {

TEST(MemoryStatus, LoadIsTheShareOfMemoryNotAvailable) {
    // Load is (total - available) / total, so (8000000 - 2000000) / 8000000 gives 75%. The total
    // in bytes is the kB figure times 1024.
    const platform::MemoryStatus status = platform::ParseMeminfo(
        "MemTotal:        8000000 kB\nMemFree:          100000 kB\nMemAvailable:    2000000 kB\n");
    EXPECT_EQ(status.totalPhysicalBytes, 8000000ull * 1024);
    EXPECT_EQ(status.loadPercent, 75u);
    // Old kernels without MemAvailable: free + buffers + cached.
    const platform::MemoryStatus old = platform::ParseMeminfo(
        "MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 100 kB\nCached: 300 kB\n");
    EXPECT_EQ(old.loadPercent, 50u);
    // Empty input yields a total of zero.
    EXPECT_EQ(platform::ParseMeminfo("").totalPhysicalBytes, 0u);
}

// The machine's own figures, read here apart from the parser.
TEST(MemoryStatus, TheMachinesTotalAndLoadAreThoseTheKernelGives) {
    // The test reads the Linux /proc file directly and fails at once if the file is absent.
    QFile file(QStringLiteral("/proc/meminfo"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    auto kilobytes = [&](const char* name) {
        // The multiline pattern matches one whole line per field; a missing field fails its
        // expectation, and the empty capture then converts to 0.
        const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB$").arg(QLatin1String(name)),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(text);
        EXPECT_TRUE(match.hasMatch()) << name;
        return match.captured(1).toULongLong();
    };
    const std::uint64_t totalKb = kilobytes("MemTotal");
    const std::uint64_t availableKb = kilobytes("MemAvailable");
    ASSERT_GT(totalKb, 0u);
    const platform::MemoryStatus status = platform::QueryMemoryStatus();
    EXPECT_EQ(status.totalPhysicalBytes, totalKb * 1024);
    // The load moves between the two reads; not by ten points.
    const double load = 100.0 * static_cast<double>(totalKb - availableKb) / totalKb;
    // Load is computed as a fraction of total, so total must be non-zero, which the assert above
    // ensures.
    EXPECT_NEAR(status.loadPercent, load, 10.0);
}

TEST_F(LauncherStrip, LooksAsItsReferencePicture) {
    // The strip is compared with the stored "launcher" reference picture.
    ExpectLooksLikeReference(launcher.get(), "launcher");
}

} // namespace
