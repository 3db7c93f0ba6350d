/*
 * Builds a borderless about window of three green panels (title, body and close bar), with a
 * picture and fixed-text labels inside the body. When the window is shown, it loads the picture if
 * present and fills in physical memory and memory load using the launcher model's formatters.
 * Dragging the title panel moves the window. Pressing the close bar sinks it, and releasing raises
 * it and closes the window. The close handler then sets the close action.
 */
#include "launcher/Another.h"

#include "launcher/LauncherModel.h"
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
// colour around the panels.
const QColor PanelGreen(85, 162, 15);
constexpr int FrameWidth = 2;

using LabelRow = platform::ControlRow<Tgywm, platform::Label>;

} // namespace

Tgywm::Tgywm(QWidget* owner)
    : platform::Form(owner),
      PictureFile(platform::BesideExecutable(QStringLiteral("DAT\\20.bmp"))) {
    // Every close passes through FormClose, which sets the action to Free.
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
    setWindowTitle(QStringLiteral("关于Zirel"));
    SetBorderStyle(platform::BorderStyle::None);
    // The client area is 253 x 373 inside a two-pixel frame in the window colour.
    SetClientSize(253 + 2 * FrameWidth, 373 + 2 * FrameWidth);
    SetColor(Blue);
    BuildControls();
    CenterOnScreen();
    OnShow = [this] { FormShow(); };
}

void Tgywm::BuildControls() {
    auto makePanel = [this](QRect bounds) {
        auto* panel = new platform::Panel(this);
        // Bounds are client coordinates shifted by the frame. Panel1 lands at (2, 2), and the
        // heights 46 + 302 + 25 fill the 373-pixel client height.
        panel->setGeometry(bounds.translated(FrameWidth, FrameWidth));
        panel->SetColor(PanelGreen);
        panel->SetSingleBorder(true);
        panel->SetFontColor(Blue);
        return panel;
    };
    Panel1 = makePanel({0, 0, 253, 46});
    Panel1->SetCaption(QStringLiteral("Orvane软件实验室"));
    Panel1->setFont(platform::PixelFont(QStringLiteral("宋体"), 14, true));
    Panel1->SetBevelInner(platform::BevelStyle::Raised);
    // Every mouse press on the title goes to Panel1MouseDown, which drags only on the left button.
    Panel1->OnMouseDown = [this](auto... args) { Panel1MouseDown(args...); };

    Panel3 = makePanel({0, 46, 253, 302});
    Panel3->SetBevelOuter(platform::BevelStyle::Raised);
    Panel3->SetBevelInner(platform::BevelStyle::Lowered);
    Panel3->SetBorderWidth(2);

    Panel4 = makePanel({0, 348, 253, 25});
    Panel4->SetCaption(QStringLiteral("关闭"));
    Panel4->setFont(platform::PixelFont(QStringLiteral("宋体"), 12));
    Panel4->SetBevelInner(platform::BevelStyle::Raised);
    Panel4->setCursor(Qt::PointingHandCursor);
    // Pressing sinks both bevels, and releasing raises them and then closes, so the click acts on
    // release.
    Panel4->OnMouseDown = [this](auto... args) { Panel4MouseDown(args...); };
    Panel4->OnMouseUp = [this](auto... args) { Panel4MouseUp(args...); };

    Image1 = new platform::Image(Panel3);
    Image1->setGeometry(21, 22, 76, 106);
    Image1->SetAutoSize(true);
    Image1->setCursor(Qt::WhatsThisCursor);
    // The question-mark cursor shows the picture can be clicked. A click shows a message box.
    Image1->OnClick = [this] { Image1Click(); };

    const platform::LabelStyle song12(platform::PixelFont(QStringLiteral("宋体"), 12), Blue);
    platform::LabelStyle kai16(platform::PixelFont(QStringLiteral("楷体_GB2312"), 16), Blue);
    kai16.background = PanelGreen;
    Label2 =
        platform::MakeLabel(Panel3, {110, 26, 120, 16}, QStringLiteral("Melvo游戏集V1.21"), kai16);

    // Each row pairs a label member with its bounds inside Panel3 and its fixed text, all in the
    // 12-pixel style.
    const LabelRow rows[] = {
        {&Tgywm::Label4, {139, 55, 48, 12}, "简体中文"},
        {&Tgywm::Label5, {139, 71, 48, 12}, "自由绿色"},
        {&Tgywm::MarkLabel, {128, 86, 78, 12}, "FreeWare 2001"},
        {&Tgywm::Label3, {123, 106, 84, 12}, "Orvane软件·Melvo"},
        {&Tgywm::Label6, {32, 229, 84, 12}, "本机物理内存："},
        {&Tgywm::Label7, {33, 250, 60, 12}, "已经使用："},
    };
    // The factory places every label from the table in Panel3.
    platform::MakeControls<Tgywm, platform::Label>(
        this, rows, [this, &song12](QRect bounds, const QString& text) {
            return platform::MakeLabel(Panel3, bounds, text, song12);
        });

    platform::LabelStyle motto = song12;
    motto.wordWrap = true;
    Label1 = platform::MakeLabel(
        Panel3, {15, 150, 220, 62},
        QStringLiteral("    尽管有一种境界永远不能达到，因为这个世界有太多的偶然，太多的无奈，"
                       "太多的不理解......但我相信有了真诚，梦想将不再遥远！"),
        motto);

    // The figure labels start empty and zero pixels wide. Auto-size lets them widen to the text
    // written in FormShow.
    platform::LabelStyle figure = song12;
    figure.autoSize = true;
    PhysMem = platform::MakeLabel(Panel3, {160, 229, 0, 12}, QString(), figure);
    mm = platform::MakeLabel(Panel3, {160, 250, 0, 12}, QString(), figure);
}

void Tgywm::FormShow() {
    platform::LoadPictureIfPresent(Image1, PictureFile);
    const platform::MemoryStatus status = platform::QueryMemoryStatus();
    // Megabytes are rounded down by the shift: 1572864 bytes gives "1 MB", and 1073741824 gives
    // "1024 MB".
    platform::SetLabelText(PhysMem, platform::Q(launcher::PhysMemText(status.totalPhysicalBytes)),
                           true);
    platform::SetLabelText(mm, platform::Q(launcher::MemoryLoadText(status.loadPercent)), true);
}

void Tgywm::Image1Click() {
    platform::MessageBox(this, QStringLiteral("敬请关注更为华丽的Orvane软件[Sarro]系列极品游戏！"),
                         QStringLiteral("Melvo游戏集V1.21"), platform::MB_ICONINFORMATION);
}

// Only the left button drags, from the press point in Panel1's coordinates.
void Tgywm::Panel1MouseDown(platform::MouseButton button, platform::ShiftState, int x, int y) {
    if (button == platform::MouseButton::Left)
        platform::DragWindow(this, Panel1, QPoint(x, y));
}

void Tgywm::Panel4MouseDown(platform::MouseButton, platform::ShiftState, int, int) {
    Panel4->SetBevelOuter(platform::BevelStyle::Lowered);
    Panel4->SetBevelInner(platform::BevelStyle::Lowered);
}

// Closes after raising the bevels, whichever button was released.
void Tgywm::Panel4MouseUp(platform::MouseButton, platform::ShiftState, int, int) {
    Panel4->SetBevelOuter(platform::BevelStyle::Raised);
    Panel4->SetBevelInner(platform::BevelStyle::Raised);
    close();
}

void Tgywm::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
