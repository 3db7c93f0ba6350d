/*
 * Builds the launcher strip and the tray icon that hides and shows it. The strip is a full-size
 * bordered shape with a column of colour buttons; most buttons open a window through OpenModal,
 * which hides the strip, runs the window modally, destroys it and reports to presence_ when it
 * opens and closes. presence_ holds the launcher's tray and window state, and when the tray icon
 * or the shape is clicked its Toggle decides whether to place the strip, minimise the program or
 * do nothing. The first Paint event queues AfterFirstPaint, which sets the icons, shows the tray
 * icon and starts the companion program.
 */
#include "launcher/Unit1.h"

#include "blocks/Unit2.h"
#include "launcher/Another.h"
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
#include "points24/Unit6.h"
#include "puppy/Unit4.h"
#include "rescue/Unit5.h"
#include "slider/Unit3.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#include <array>
#include <utility>

// The destructor clears this only while it still points at the launcher being destroyed, so a
// pointer to another launcher is left alone.
Tmelvop* melvop = nullptr;

namespace {

const QString InstructionsText = QStringLiteral(
    "Melvo游戏集V1.21\r\r绿色并自由的益智游戏软件!适合校园...\r支持Windows9xMe,NT,2000,xp平台!"
    "\r运行后会在Windows系统栏产生一个水晶\r图标, 在这个图标点鼠标左键可显示或隐\r藏主程序菜单!"
    "\r\rOrvane Software Laboratory\rOrvane软件.Melvo\r2001.12");
const QString MessageTitle = QStringLiteral("Melvo游戏集V1.21提示！");

} // namespace

Tmelvop::Tmelvop() {
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
    setWindowTitle(QStringLiteral("Melvo游戏集V1.2"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SetMainForm(true);
    // PlaceLauncher picks its corner from width() and height(), so the size must be set before the
    // strip is first placed.
    SetClientSize(115, 419);
    setFont(platform::PixelFont(QStringLiteral("MS Sans Serif"), 11));
    SetColor(platform::palette::Black);
    BuildControls();
    // Shown or not, the strip keeps to the primary monitor's corner as monitors change.
    platform::Screen::WatchMonitors(this, [this] { PlaceLauncher(); });
    OnCreate = [this] { FormCreate(); };
    Created();
}

Tmelvop::~Tmelvop() {
    if (melvop == this)
        melvop = nullptr;
}

void Tmelvop::BuildControls() {
    Shape1 = new platform::Shape(this);
    // Covers the whole 115 by 419 client area, so a click anywhere off the buttons reaches
    // Shape1MouseUp and toggles like the tray icon.
    Shape1->setGeometry(0, 0, 115, 419);
    Shape1->SetPen(QPen(Qt::black, 10));
    Shape1->SetBrush(QBrush(QColor(38, 217, 52), Qt::DiagCrossPattern));
    Shape1->OnMouseUp = [this](platform::MouseButton button, platform::ShiftState shift, int x,
                               int y) { Shape1MouseUp(button, shift, x, y); };

    using Row = platform::ControlRow<Tmelvop, platform::ColorButton>;
    // Array order sets the order from top to bottom, not the number in the member name. Each row
    // has x, y, width and height: the tops step by 48 or 49 pixels from 23, so the last button
    // ends at 365 + 37 = 402, which leaves 17 pixels above the strip's bottom edge.
    const Row rows[] = {
        {&Tmelvop::dxfColorButton2, {27, 23, 54, 37}, "rez", &Tmelvop::dxfColorButton2Click},
        {&Tmelvop::dxfColorButton3, {27, 71, 54, 37}, "华容道", &Tmelvop::dxfColorButton3Click},
        {&Tmelvop::dxfColorButton4, {27, 120, 54, 37}, "救神族", &Tmelvop::dxfColorButton4Click},
        {&Tmelvop::dxfColorButton7, {27, 169, 54, 37}, "zuz", &Tmelvop::dxfColorButton7Click},
        {&Tmelvop::dxfColorButton8, {27, 218, 54, 37}, "快速算", &Tmelvop::dxfColorButton8Click},
        {&Tmelvop::dxfColorButton1, {27, 267, 54, 37}, "说明", &Tmelvop::dxfColorButton1Click},
        {&Tmelvop::dxfColorButton5, {27, 316, 54, 37}, "关于", &Tmelvop::dxfColorButton5Click},
        {&Tmelvop::dxfColorButton6, {27, 365, 54, 37}, "退出", &Tmelvop::dxfColorButton6Click},
    };
    // Built once and captured by reference, so every button shares one font.
    const QFont song = platform::PixelFont(QStringLiteral("宋体"), 12);
    platform::MakeControls<Tmelvop, platform::ColorButton>(
        this, rows, [this, &song](const QRect& bounds, const QString& caption) {
            auto* button = new platform::ColorButton(this);
            button->setGeometry(bounds);
            button->setText(caption);
            button->SetColor(platform::palette::Black);
            button->setFont(song);
            button->SetFontColor(platform::palette::Lime);
            return button;
        });

    TrayIcon1 = new platform::TrayIcon(this);
    TrayIcon1->SetHint(QStringLiteral("Melvo游戏集v1.21*-*"));
    TrayIcon1->SetClickItem(QStringLiteral("打开或关闭主菜单"));
    TrayIcon1->OnRestore = [this] { TrayIcon1Restore(); };
    // If the notification area goes away while the strip is put away, bring the strip back.
    TrayIcon1->OnTrayLost = [this] {
        if (presence_.InTray())
            TrayIcon1->Restore();
    };
    platform::Connect(platform::Application::Instance(), &platform::Application::Minimized, this,
                      [this] {
                          // With no tray the program stays where the window manager put it.
                          if (!presence_.InTray() && platform::TrayIcon::Available())
                              presence_.ApplicationMinimized();
                      });
}

// Same folder and name on every platform, with the .exe suffix only on Windows.
QString Tmelvop::CompanionPath() {
#ifdef Q_OS_WIN
    return platform::ExecutableFolder() + QStringLiteral("Orvane&Zizor.exe");
#else
    return platform::ExecutableFolder() + QStringLiteral("Orvane&Zizor");
#endif
}

void Tmelvop::FormCreate() { PlaceLauncher(); }

void Tmelvop::AfterFirstPaint() {
    // Read once, for every window of the program and for the tray.
    const QIcon icon(QStringLiteral(":/melvogames.png"));
    QGuiApplication::setWindowIcon(icon);
    TrayIcon1->SetIcon(icon);
    // The icon is set before the tray icon is made visible, so it is never shown without one.
    TrayIcon1->SetVisible(true);
    StartCompanion();
}

void Tmelvop::StartCompanion() {
    const QString companion = CompanionPath();
    // If no regular file is at the path, nothing is started and nothing is reported.
    if (QFileInfo(companion).isFile())
        platform::StartProgram(companion, {QStringLiteral("1")});
}

bool Tmelvop::event(QEvent* event) {
    // The base class runs first, so the paint is done before the check. std::exchange sets the
    // flag and returns its old value, so only the first Paint queues the call. A zero timer runs
    // it after the event has been handled.
    const bool handled = platform::Form::event(event);
    if (event->type() == QEvent::Paint && !std::exchange(firstPaintSeen_, true))
        QTimer::singleShot(0, this, &Tmelvop::AfterFirstPaint);
    return handled;
}

void Tmelvop::PlaceLauncher() {
    const QRect monitor = platform::Screen::Area();
    // QRect's right() and bottom() are the last pixel, so 1 is added to get exclusive edges. For
    // example, a 1920 by 1080 monitor at 0,0 gives {0, 0, 1920, 1080}.
    const core::Point corner = launcher::PlacementCorner(
        {monitor.left(), monitor.top(), monitor.right() + 1, monitor.bottom() + 1},
        {width(), height()});
    // On a screen too small for the strip, its top stays on the screen.
    move(platform::Screen::KeepOnScreen(QPoint(corner.X, corner.Y), size()));
    // A hidden strip is moved but is not raised.
    if (isVisible())
        raise();
}

void Tmelvop::TrayIcon1Restore() {
    // A failing toggle leaves the strip as it is; there is nothing to tell the user.
    platform::InvokeSilently([this] {
        // presence_ is told the program is back before Toggle decides. Toggle gets whether a tray
        // exists, and its effect is carried out here.
        presence_.ApplicationRestored();
        switch (presence_.Toggle(platform::TrayIcon::Available())) {
        case launcher::ToggleEffect::Place:
            PlaceLauncher();
            break;
        case launcher::ToggleEffect::MinimizeApplication:
            TrayIcon1->Minimize();
            break;
        case launcher::ToggleEffect::None:
            break;
        }
    });
}

// Button, modifier keys and position are ignored: any click acts as a tray click.
void Tmelvop::Shape1MouseUp(platform::MouseButton, platform::ShiftState, int, int) {
    TrayIcon1Restore();
}

void Tmelvop::OpenModal(std::unique_ptr<platform::Form> window, bool showLauncherAfter) {
    presence_.WindowOpened();
    SetVisible(false);
    // The destructor runs both when ShowModal returns and when it throws, so presence_ always
    // hears that the window closed.
    struct AfterModal {
        Tmelvop* launcher;
        bool showLauncher;
        ~AfterModal() {
            launcher->presence_.WindowClosed();
            if (showLauncher)
                launcher->SetVisible(true);
        }
    } after{this, showLauncherAfter};
    window->ShowModal();
    // The window is destroyed before the guard's destructor runs, so the strip reappears only
    // after the window is gone.
    window.reset();
}

void Tmelvop::dxfColorButton1Click() {
    platform::MessageBox(this, InstructionsText, MessageTitle, platform::MB_ICONINFORMATION);
}

platform::Opener Tmelvop::OpenerForGames() {
    // The first function opens the about window through its button handler; the second shows or
    // hides the strip.
    return {[this] { dxfColorButton5Click(); }, [this](bool visible) { SetVisible(visible); }};
}

// The game window shows the launcher again from its own close handler.
void Tmelvop::dxfColorButton2Click() {
    // false, because the game shows the launcher again itself.
    OpenModal(std::make_unique<TForm2>(this, OpenerForGames()), false);
}
void Tmelvop::dxfColorButton3Click() {
    OpenModal(std::make_unique<TForm3>(this, OpenerForGames()), true);
}
void Tmelvop::dxfColorButton7Click() { OpenModal(std::make_unique<TForm4>(this), true); }

void Tmelvop::dxfColorButton4Click() { OpenModal(std::make_unique<TForm5>(this), true); }

void Tmelvop::dxfColorButton5Click() { OpenModal(std::make_unique<Tgywm>(this), true); }

void Tmelvop::dxfColorButton8Click() { OpenModal(std::make_unique<TForm6>(this), true); }

// The close goes through FormClose, installed as OnClose in the constructor.
void Tmelvop::dxfColorButton6Click() { close(); }

void Tmelvop::FormClose(platform::CloseAction&) {
    // Slides the strip out downward over 300 ms while hiding it, then removes the tray icon. The
    // close action is left unchanged.
    platform::AnimateWindow(this, 300,
                            platform::AW_SLIDE | platform::AW_HIDE | platform::AW_VER_POSITIVE);
    TrayIcon1->SetVisible(false);
}
