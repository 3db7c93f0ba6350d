/*
 * Builds the about window as a borderless form with three green panels stacked in order: title,
 * body and close bar. A picture and labels sit inside the body panel. Nothing is read from the
 * machine while the window is being built. When the window is shown, the picture is loaded if its
 * file exists, and the memory figures are read and formatted by the launcher model. The title
 * panel drags the window. The close bar closes it by mouse, keyboard or screen-reader action, and
 * Escape closes it from anywhere.
 */
#include "launcher/AboutWindow.h"

#include "launcher/LauncherModel.h"
#include "platform/Accessible.h"
#include "platform/Fonts.h"
#include "platform/FormTables.h"
#include "platform/MemoryStatus.h"
#include "platform/MessageBox.h"
#include "platform/Palette.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/WindowMotion.h"

#include <QShowEvent>

namespace {

using platform::palette::Blue;
// PanelGreen fills every panel and the name label's background. FrameWidth is the border of window
// colour left around the panels.
const QColor PanelGreen(85, 162, 15);
constexpr int FrameWidth = 2;

using LabelRow = platform::ControlRow<AboutWindow, platform::Label>;

} // namespace

AboutWindow::AboutWindow(QWidget* owner)
    : platform::Form(owner), PictureFile(platform::BesideExecutable(QStringLiteral("DAT/20.bmp"))) {
    setWindowTitle(tr("关于Zirel"));
    SetBorderStyle(platform::BorderStyle::None);
    // The client area is 253 x 373 inside a two-pixel frame in the window colour.
    SetClientSize(253 + 2 * FrameWidth, 373 + 2 * FrameWidth);
    SetColor(Blue);
    BuildControls();
    CenterOnScreen();
    // The picture and the memory figures are filled in when the window is shown rather than when
    // it is built, so the figures are current when it opens.
    OnShow = [this] { ShowPictureAndMemory(); };
    OnKeyDown = [this](int& key) {
        if (key == Qt::Key_Escape) {
            key = platform::KeyUsedUp;
            close();
        }
    };
}

void AboutWindow::BuildControls() {
    auto makePanel = [this](QRect bounds) {
        auto* panel = new platform::Panel(this);
        // Bounds are given in client coordinates and shifted by the frame. The panel at {0, 0}
        // lands at (2, 2), and the panel heights 46 + 302 + 25 make up the 373-pixel client height
        // exactly.
        panel->setGeometry(bounds.translated(FrameWidth, FrameWidth));
        panel->SetColor(PanelGreen);
        panel->SetSingleBorder(true);
        panel->SetFontColor(Blue);
        return panel;
    };
    titlePanel = makePanel({0, 0, 253, 46});
    titlePanel->SetCaption(tr("Orvane软件实验室"));
    titlePanel->setFont(platform::PixelFont(QStringLiteral("宋体"), 14, true));
    titlePanel->SetBevelInner(platform::BevelStyle::Raised);
    // Every mouse press on the title goes to DragByTitle, which drags only on the left button.
    titlePanel->OnMouseDown = [this](auto... args) { DragByTitle(args...); };

    bodyPanel = makePanel({0, 46, 253, 302});
    bodyPanel->SetBevelOuter(platform::BevelStyle::Raised);
    bodyPanel->SetBevelInner(platform::BevelStyle::Lowered);
    bodyPanel->SetBorderWidth(2);

    closeBar = makePanel({0, 348, 253, 25});
    closeBar->SetCaption(tr("关闭"));
    closeBar->setFont(platform::PixelFont(QStringLiteral("宋体"), 12));
    closeBar->SetBevelInner(platform::BevelStyle::Raised);
    closeBar->setCursor(Qt::PointingHandCursor);
    // Pressing sinks both bevels, and releasing raises them and closes the window, so the click
    // acts on release.
    closeBar->OnMouseDown = [this](auto... args) { PressCloseBar(args...); };
    closeBar->OnMouseUp = [this](auto... args) { ReleaseCloseBar(args...); };
    // A screen reader's press action on the bar closes the window in the same way.
    platform::DescribeAccessible(closeBar, QAccessible::Button, tr("关闭"), [this] { close(); });
    // Tab reaches the bar; Enter or Space on it close as a click does.
    closeBar->setFocusPolicy(Qt::TabFocus);
    closeBar->OnKeyDown = [this](int& key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            key = platform::KeyUsedUp;
            close();
        }
    };

    picture = new platform::Image(bodyPanel);
    picture->setGeometry(21, 22, 76, 106);
    picture->SetAutoSize(true);
    picture->setCursor(Qt::WhatsThisCursor);
    // The question-mark cursor shows that the picture can be clicked. Clicking it opens a message
    // box.
    picture->OnClick = [this] { ShowPromotion(); };

    const platform::LabelStyle song12(platform::PixelFont(QStringLiteral("宋体"), 12), Blue);
    platform::LabelStyle kai16(platform::PixelFont(QStringLiteral("楷体_GB2312"), 16), Blue);
    kai16.background = PanelGreen;
    nameLabel = platform::MakeLabel(bodyPanel, {110, 26, 120, 16}, tr("Melvo游戏集V1.21"), kai16);

    // Each row pairs a label member with its bounds inside the body panel and its text, all in the
    // 12-pixel style.
    const LabelRow rows[] = {
        {&AboutWindow::languageLabel, {139, 55, 48, 12}, QT_TR_NOOP("简体中文")},
        {&AboutWindow::portableLabel, {139, 71, 48, 12}, QT_TR_NOOP("自由绿色")},
        {&AboutWindow::markLabel, {128, 86, 78, 12}, QT_TR_NOOP("FreeWare 2001")},
        {&AboutWindow::studioLabel, {123, 106, 84, 12}, QT_TR_NOOP("Orvane软件·Melvo")},
        {&AboutWindow::memoryCaption, {32, 229, 84, 12}, QT_TR_NOOP("本机物理内存：")},
        {&AboutWindow::loadCaption, {33, 250, 60, 12}, QT_TR_NOOP("已经使用：")},
    };
    // The factory builds each row's label in the body panel, not in the form.
    platform::MakeControls<AboutWindow, platform::Label>(
        this, rows, [this, &song12](QRect bounds, const QString& text) {
            return platform::MakeLabel(bodyPanel, bounds, text, song12);
        });

    // Each copy of the shared style changes one setting: wrapping for the motto, auto-size for the
    // two figures.
    platform::LabelStyle motto = song12;
    motto.wordWrap = true;
    mottoLabel = platform::MakeLabel(
        bodyPanel, {15, 150, 220, 62},
        tr("    尽管有一种境界永远不能达到，因为这个世界有太多的偶然，太多的无奈，"
           "太多的不理解......但我相信有了真诚，梦想将不再遥远！"),
        motto);

    platform::LabelStyle figure = song12;
    figure.autoSize = true;
    // The figure labels start empty and zero pixels wide. Auto-size lets them grow to the text set
    // when the window is shown, at x 160 beside their captions.
    memoryFigure = platform::MakeLabel(bodyPanel, {160, 229, 0, 12}, QString(), figure);
    loadFigure = platform::MakeLabel(bodyPanel, {160, 250, 0, 12}, QString(), figure);
}

void AboutWindow::ShowPictureAndMemory() {
    // Example of the memory text: 536870912 total bytes shifted right by 20 gives "512 MB".
    platform::LoadPictureIfPresent(picture, PictureFile);
    const platform::MemoryStatus status = platform::QueryMemoryStatus();
    platform::SetLabelText(memoryFigure,
                           platform::Q(launcher::PhysMemText(status.totalPhysicalBytes)), true);
    platform::SetLabelText(loadFigure, platform::Q(launcher::MemoryLoadText(status.loadPercent)),
                           true);
}

void AboutWindow::ShowPromotion() {
    platform::MessageBox(this, tr("敬请关注更为华丽的Orvane软件[Sarro]系列极品游戏！"),
                         tr("Melvo游戏集V1.21"), QMessageBox::Information);
}

// Only the left button drags. The press point, in title-panel coordinates, tells DragWindow where
// the window was grabbed.
void AboutWindow::DragByTitle(Qt::MouseButton button, Qt::MouseButtons, int x, int y) {
    if (button == Qt::LeftButton)
        platform::DragWindow(this, titlePanel, QPoint(x, y));
}

void AboutWindow::PressCloseBar(Qt::MouseButton, Qt::MouseButtons, int, int) {
    closeBar->SetBevelOuter(platform::BevelStyle::Lowered);
    closeBar->SetBevelInner(platform::BevelStyle::Lowered);
}

// The release handler closes whatever button was released, since it never looks at the button.
void AboutWindow::ReleaseCloseBar(Qt::MouseButton, int, int) {
    closeBar->SetBevelOuter(platform::BevelStyle::Raised);
    closeBar->SetBevelInner(platform::BevelStyle::Raised);
    close();
}
