/*
 * Builds and drives the launcher strip: a frameless, always-on-top tool window with a hatched
 * background, eight buttons made from a table, and a tray icon. The buttons open the games, the
 * instructions or the about window, or close the program. Games and the about window go through
 * OpenModal, which hides the strip and counts the window in LauncherPresence. Tray and background
 * clicks go through ToggleTray, and LauncherPresence decides their effect. Work the strip does not
 * need in order to appear waits until after its first paint.
 */
#include "launcher/LauncherWindow.h"

#include "blocks/BlocksWindow.h"
#include "launcher/AboutWindow.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/FormTables.h"
#include "platform/Handler.h"
#include "platform/MessageBox.h"
#include "platform/Palette.h"
#include "platform/Paths.h"
#include "platform/Screen.h"
#include "platform/Shell.h"
#include "platform/WindowMotion.h"
#include "points24/Points24Window.h"
#include "puppy/PuppyWindow.h"
#include "rescue/RescueWindow.h"
#include "slider/SliderWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#include <array>
#include <utility>

namespace {

const char* const InstructionsText = QT_TRANSLATE_NOOP(
    "LauncherWindow",
    "Melvo游戏集V1.21\r\r绿色并自由的益智游戏软件!适合校园...\r支持Windows9xMe,NT,2000,xp平台!"
    "\r运行后会在Windows系统栏产生一个水晶\r图标, 在这个图标点鼠标左键可显示或隐\r藏主程序菜单!"
    "\r\rOrvane Software Laboratory\rOrvane软件.Melvo\r2001.12");
const char* const MessageTitle = QT_TRANSLATE_NOOP("LauncherWindow", "Melvo游戏集V1.21提示！");

} // namespace

LauncherWindow::LauncherWindow() {
    // Closing slides the strip off toward the bottom edge, waits for the slide, then hides the
    // tray icon.
    OnClose = [this] { SlideAwayOnClose(); };
    setWindowTitle(tr("Melvo游戏集V1.2"));
    // The strip gets no title bar or frame, and it stays above other windows.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SetMainForm(true);
    SetClientSize(115, 419);
    setFont(platform::PixelFont(QStringLiteral("MS Sans Serif"), 11));
    SetColor(platform::palette::Black);
    BuildControls();
    // Shown or not, the strip keeps to the primary monitor's corner as monitors change.
    platform::Screen::WatchMonitors(this, [this] { PlaceLauncher(); });
    // The strip is placed once here, and the monitor watcher places it again whenever monitors
    // change.
    PlaceLauncher();
}

void LauncherWindow::BuildControls() {
    background = new platform::Shape(this);
    background->setGeometry(0, 0, 115, 419);
    background->SetPen(QPen(Qt::black, 10));
    background->SetBrush(QBrush(QColor(38, 217, 52), Qt::DiagCrossPattern));
    // A background release toggles the tray just as the tray icon does, whatever the button.
    background->OnMouseUp = [this](Qt::MouseButton button, int x, int y) {
        BackgroundClicked(button, x, y);
    };

    using Row = platform::ControlRow<LauncherWindow, platform::ColorButton>;
    // Each row holds the member to fill, its bounds, its caption and the handler it triggers. The
    // buttons run down from y 23 to 365, about 49 pixels apart, so the last ends at 402 inside the
    // 419-pixel strip.
    const Row rows[] = {
        {&LauncherWindow::blocksButton, {27, 23, 54, 37}, "rez", &LauncherWindow::OpenBlocks},
        {&LauncherWindow::sliderButton,
         {27, 71, 54, 37},
         QT_TR_NOOP("华容道"),
         &LauncherWindow::OpenSlider},
        {&LauncherWindow::rescueButton,
         {27, 120, 54, 37},
         QT_TR_NOOP("救神族"),
         &LauncherWindow::OpenRescue},
        {&LauncherWindow::puppyButton, {27, 169, 54, 37}, "zuz", &LauncherWindow::OpenPuppy},
        {&LauncherWindow::points24Button,
         {27, 218, 54, 37},
         QT_TR_NOOP("快速算"),
         &LauncherWindow::OpenPoints24},
        {&LauncherWindow::instructionsButton,
         {27, 267, 54, 37},
         QT_TR_NOOP("说明"),
         &LauncherWindow::ShowInstructions},
        {&LauncherWindow::aboutButton,
         {27, 316, 54, 37},
         QT_TR_NOOP("关于"),
         &LauncherWindow::ShowAbout},
        {&LauncherWindow::exitButton, {27, 365, 54, 37}, QT_TR_NOOP("退出"), &LauncherWindow::Exit},
    };
    const QFont song = platform::PixelFont(QStringLiteral("宋体"), 12);
    // Every button gets the same black face, lime caption and 12-pixel font.
    platform::MakeControls<LauncherWindow, platform::ColorButton>(
        this, rows, [this, &song](const QRect& bounds, const QString& caption) {
            auto* button = new platform::ColorButton(this);
            button->setGeometry(bounds);
            button->setText(caption);
            button->SetColor(platform::palette::Black);
            button->setFont(song);
            button->SetFontColor(platform::palette::Lime);
            return button;
        });
    // What a screen reader says of each button: which game or page it opens.
    const std::pair<platform::ColorButton*, QString> spokenNames[] = {
        {blocksButton, tr("rez，方块下落游戏")},
        {sliderButton, tr("华容道，滑块游戏")},
        {rescueButton, tr("救神族，救援游戏")},
        {puppyButton, tr("zuz，打小狗游戏")},
        {points24Button, tr("快速算，24点纸牌游戏")},
        {instructionsButton, tr("说明")},
        {aboutButton, tr("关于")},
        {exitButton, tr("退出")},
    };
    // Each button gets the spoken name paired with it above.
    for (const auto& [button, name] : spokenNames)
        button->setAccessibleName(name);
    // The keyboard starts on the first game; the ring shows once a key moves it.
    blocksButton->setFocus();

    trayIcon = new platform::TrayIcon(this);
    trayIcon->SetHint(tr("Melvo游戏集v1.21*-*"));
    trayIcon->SetClickItem(tr("打开或关闭主菜单"));
    // A tray click toggles the strip.
    trayIcon->OnRestore = [this] { ToggleTray(); };
    // If the notification area goes away while the strip is put away, bring the strip back.
    trayIcon->OnTrayLost = [this] {
        if (presence_.InTray())
            trayIcon->Restore();
    };
    // A minimise of the whole application counts as going to the tray only when a tray exists and
    // the strip is not already there, so the next tray click brings the application back.
    platform::Connect(platform::Application::Instance(), &platform::Application::Minimized, this,
                      [this] {
                          // With no tray the program stays where the window manager put it.
                          if (!presence_.InTray() && platform::TrayIcon::Available())
                              presence_.ApplicationMinimized();
                      });
}

QString LauncherWindow::CompanionPath() {
#ifdef Q_OS_WIN
    // The companion is looked for in the executable's folder, with the .exe suffix only on
    // Windows.
    return platform::ExecutableFolder() + QStringLiteral("Orvane&Zizor.exe");
#else
    return platform::ExecutableFolder() + QStringLiteral("Orvane&Zizor");
#endif
}

void LauncherWindow::AfterFirstPaint() {
    // Read once, for every window of the program and for the tray.
    const QIcon icon(QStringLiteral(":/melvogames.png"));
    QGuiApplication::setWindowIcon(icon);
    trayIcon->SetIcon(icon);
    trayIcon->SetVisible(true);
    StartCompanion();
}

void LauncherWindow::StartCompanion() {
    const QString companion = CompanionPath();
    // A missing companion is skipped. The argument "1" is what the info window reads as a start by
    // the collection.
    if (QFileInfo(companion).isFile())
        platform::StartProgram(companion, {QStringLiteral("1")});
}

bool LauncherWindow::event(QEvent* event) {
    const bool handled = platform::Form::event(event);
    // std::exchange sets the flag and returns its old value, so only the first paint schedules
    // AfterFirstPaint. The zero-delay timer runs it after this paint event has been handled.
    if (event->type() == QEvent::Paint && !std::exchange(firstPaintSeen_, true))
        QTimer::singleShot(0, this, &LauncherWindow::AfterFirstPaint);
    return handled;
}

void LauncherWindow::PlaceLauncher() {
    const QRect monitor = platform::Screen::Area();
    // QRect right() and bottom() are inclusive, so +1 gives the exclusive edges PlacementCorner
    // subtracts from. A 1920 x 1080 screen at the origin gives 1920 and 1080.
    const core::Point corner = launcher::PlacementCorner(
        {monitor.left(), monitor.top(), monitor.right() + 1, monitor.bottom() + 1},
        {width(), height()});
    // On a screen too small for the strip, its top stays on the screen.
    move(platform::Screen::KeepOnScreen(QPoint(corner.X, corner.Y), size()));
    // Raising is skipped while the strip is hidden.
    if (isVisible())
        raise();
}

void LauncherWindow::ToggleTray() {
    // A failing toggle leaves the strip as it is; there is nothing to tell the user.
    platform::InvokeSilently([this] {
        // The restore clears the minimised flag before the toggle decides what happens.
        presence_.ApplicationRestored();
        // Place brings the strip back to its corner from the tray, MinimizeApplication puts it
        // away, and None means there is no tray to come back from.
        switch (presence_.Toggle(platform::TrayIcon::Available())) {
        case launcher::ToggleEffect::Place:
            PlaceLauncher();
            break;
        case launcher::ToggleEffect::MinimizeApplication:
            trayIcon->Minimize();
            break;
        case launcher::ToggleEffect::None:
            break;
        }
    });
}

void LauncherWindow::BackgroundClicked(Qt::MouseButton, int, int) { ToggleTray(); }

void LauncherWindow::OpenModal(std::unique_ptr<platform::Form> window, bool showLauncherAfter) {
    // The cover count goes up before the strip is hidden.
    presence_.WindowOpened();
    SetVisible(false);
    // The guard's destructor also runs if ShowModal throws, so the cover count still goes down and
    // the strip is shown again when asked.
    struct AfterModal {
        LauncherWindow* launcher;
        bool showLauncher;
        ~AfterModal() {
            launcher->presence_.WindowClosed();
            if (showLauncher)
                launcher->SetVisible(true);
        }
    } after{this, showLauncherAfter};
    window->ShowModal();
    // Resetting here destroys the window before the guard shows the strip again. Without it, the
    // parameter would still hold the window at that point.
    window.reset();
}

void LauncherWindow::ShowInstructions() {
    platform::MessageBox(this, tr(InstructionsText), tr(MessageTitle), QMessageBox::Information);
}

platform::Opener LauncherWindow::OpenerForGames() {
    // A game gets two callbacks: one opens the about window through OpenModal, raising the cover
    // count to two, and one shows or hides the strip.
    return {[this] { ShowAbout(); }, [this](bool visible) { SetVisible(visible); }};
}

// The game window shows the launcher again from its own close handler.
void LauncherWindow::OpenBlocks() {
    OpenModal(std::make_unique<BlocksWindow>(this, OpenerForGames()), false);
}
void LauncherWindow::OpenSlider() {
    // The slider also gets the opener, yet the strip is shown again here after it closes.
    OpenModal(std::make_unique<SliderWindow>(this, OpenerForGames()), true);
}
void LauncherWindow::OpenPuppy() { OpenModal(std::make_unique<PuppyWindow>(this), true); }

void LauncherWindow::OpenRescue() { OpenModal(std::make_unique<RescueWindow>(this), true); }

void LauncherWindow::ShowAbout() { OpenModal(std::make_unique<AboutWindow>(this), true); }

void LauncherWindow::OpenPoints24() { OpenModal(std::make_unique<Points24Window>(this), true); }

// Closing runs SlideAwayOnClose through OnClose.
void LauncherWindow::Exit() { close(); }

void LauncherWindow::SlideAwayOnClose() {
    platform::SlideAwayAndWait(this, 300, Qt::BottomEdge);
    trayIcon->SetVisible(false);
}
