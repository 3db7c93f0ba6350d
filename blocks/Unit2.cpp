/*
 * Hosts the game in a Qt window: builds the menu, picture, label, divider and step timer, forwards
 * each menu click, key and timer step to the game object, and applies the effects it returns
 * through Carry. Repaint effects only invalidate rectangles, so drawing happens later in FormPaint
 * over the merged region. FormPaint fills the background and the well, draws the grid and the
 * occupied cells and, unless the game is idle, the side panel texts and the next brick, skipping
 * whatever the region does not reach. The canvas keeps its pen and brush between calls, so paint
 * steps set them in a fixed order.
 */
#include "blocks/Unit2.h"

#include "platform/Fonts.h"
#include "platform/FormTables.h"
#include "platform/Handler.h"
#include "platform/Media.h"
#include "platform/MessageBox.h"
#include "platform/Palette.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QFontMetrics>

#include <algorithm>
#include <span>

namespace {

namespace palette = platform::palette;
using blocks::WellLeft;
using blocks::WellTop;

// OpenMusic replaces %s with the file path; the alias names the tune in the later play and close
// commands.
const QString MusicOpenFormat = QStringLiteral("open %s type sequencer alias myseq");
const QString MusicFile = QStringLiteral("DAT\\vrn1.mid");

// The area's right and bottom are exclusive while QRect's corner points are inclusive, hence the 1
// taken off: {330, 190, 450, 210} becomes a 120 by 20 rectangle from (330, 190) to (449, 209).
QRect Rect(const blocks::TArea& area) {
    return QRect(QPoint(area.Left, area.Top), QPoint(area.Right - 1, area.Bottom - 1));
}

} // namespace

TForm2::TForm2(QWidget* owner, platform::Opener opener, blocks::TBrickBoard::TClock clock)
    : platform::Form(owner), opener_(std::move(opener)), game_(std::move(clock)) {
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
    SetBorderStyle(platform::BorderStyle::Single);
    setWindowTitle(QStringLiteral("rez"));
    setFont(platform::PixelFont(QStringLiteral("MS Sans Serif"), 11));
    BuildMenu();
    SetMenu(MainMenu1);
    SetClientSize(blocks::ClientWidth, blocks::ClientHeight);
    BuildControls();
    CenterOnScreen();
    // OnCreate is assigned after BuildControls and just before Created(), so FormCreate can reach
    // Image1 and the canvas.
    OnCreate = [this] { FormCreate(); };
    Created();
}

void TForm2::BuildMenu() {
    using Row = platform::MenuRow<TForm2>;
    // Each row names the member that receives the new item, its caption and an optional click
    // handler.
    const Row bar[] = {
        {&TForm2::N1, "游戏选项"},
        {&TForm2::Start, "开始游戏", &TForm2::StartClick},
        {&TForm2::Pause, "暂停游戏", &TForm2::PauseClick},
        {&TForm2::Stop, "结束此局", &TForm2::StopClick},
        {&TForm2::N14, "退出程序", &TForm2::N11Click},
    };
    const Row options[] = {
        {&TForm2::Sound, "背景音乐", &TForm2::SoundClick},
        {&TForm2::Grid, "显示网格", &TForm2::GridClick},
        {&TForm2::N4, "-"},
        {&TForm2::N5, "游戏区域"},
        {&TForm2::N6, "游戏级别"},
        {&TForm2::N7, "-"},
        {&TForm2::N16, "游戏提示", &TForm2::N16Click},
        {&TForm2::N9, "关于...", &TForm2::N9Click},
        {&TForm2::N10, "-"},
        {&TForm2::N11, "退出", &TForm2::N11Click},
    };
    const Row sizes[] = {
        {&TForm2::N12101, "12-10", &TForm2::N12101Click},
        {&TForm2::N18151, "18-15", &TForm2::N18151Click},
        {&TForm2::N24201, "24-20", &TForm2::N24201Click},
        {&TForm2::N30251, "30-25", &TForm2::N30251Click},
    };
    const Row levels[] = {
        {&TForm2::N1A1, "1.A", &TForm2::N1A1Click},
        {&TForm2::N2AA1, "2.AA", &TForm2::N2AA1Click},
        {&TForm2::N3AAA1, "3.AAA", &TForm2::N3AAA1Click},
        {&TForm2::N4AAAA1, "4.AAAA", &TForm2::N4AAAA1Click},
        {&TForm2::N5AAAAA1, "5.AAAAA", &TForm2::N5AAAAA1Click},
        {&TForm2::N6AAAAAA1, "6.AAAAAA", &TForm2::N6AAAAAA1Click},
        {&TForm2::N71, "7.终级快跑", &TForm2::N71Click},
        {&TForm2::N81, "8.神影重现", &TForm2::N81Click},
    };
    MainMenu1 = new platform::MainMenu(this);
    // The order of these calls matters: the bar creates N1, and the options create N5 and N6,
    // which the later calls use as parents.
    platform::AddItems(this, MainMenu1, std::span<const Row>(bar));
    platform::AddItems(this, N1, std::span<const Row>(options));
    platform::AddItems(this, N5, std::span<const Row>(sizes));
    platform::AddItems(this, N6, std::span<const Row>(levels));
    // Only N11 has the shortcut; N14 runs the same handler without one.
    N11->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TForm2::BuildControls() {
    QWidget* client = Client();

    Image1 = new platform::Image(client);
    Image1->setGeometry(485, 12, 76, 106);
    Image1->SetAutoSize(true);
    Image1->setCursor(Qt::WhatsThisCursor);
    Image1->OnClick = [this] { N16Click(); };

    platform::LabelStyle style(platform::PixelFont(QStringLiteral("楷体_GB2312"), 16, true),
                               palette::Lime);
    style.alignment = Qt::AlignCenter;
    Label1 = platform::MakeLabel(client, {480, 316, 76, 57}, QStringLiteral("Orvane软件"), style);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->OnMouseDown = [this](platform::MouseButton button, platform::ShiftState shift, int x,
                                 int y) { Label1MouseDown(button, shift, x, y); };
    Label1->OnMouseEnter = [this] { Label1MouseEnter(); };
    Label1->OnMouseLeave = [this] { Label1MouseLeave(); };

    Bevel1 = new platform::Bevel(client, platform::BevelShape::RightLine, true);
    Bevel1->setGeometry(436, 8, 32, 366);

    // The timer starts with the game's first wait; whether it runs is set only by RunTimer
    // effects.
    Timer1 = new platform::Timer(this, game_.TimerIntervalMs());
    Timer1->OnTimer = [this] { Timer1Timer(); };

    OnPaint = [this](const QRegion& repainted) { FormPaint(repainted); };
    OnKeyDown = [this](int& key, platform::ShiftState shift) { FormKeyDown(key, shift); };
    OnKeyPress = [this](char16_t& key) { FormKeyPress(key); };
}

void TForm2::FormCreate() {
    // Applies the game's opening item states before anything else is set up.
    Carry(game_.Create());
    // Only decoration: a damaged picture is reported once and the game opens without it.
    platform::Invoke([this] {
        platform::LoadPictureIfPresent(Image1,
                                       platform::BesideExecutable(QStringLiteral("DAT\\20.bmp")));
    });
    // Pens and brushes are built once here and reused by every paint.
    LimePen = {palette::Lime, 1, platform::PenStyle::Solid};
    BlackPen = {palette::Black, 1, platform::PenStyle::Solid};
    GreenBrush = {palette::Green, platform::BrushStyle::Solid};
    RedBrush = {palette::Red, platform::BrushStyle::Solid};
    NavyBrush = {palette::Navy, platform::BrushStyle::Solid};
    // Crisp white on black, as the desktop's own small Song face draws it.
    QFont panelFont = platform::PixelFont(QStringLiteral("宋体"), 12);
    panelFont.setStyleStrategy(QFont::NoAntialias);
    Canvas.Font = panelFont;
    // FormPaint's text helper uses this height to decide which panel lines a region reaches.
    panelLineHeight_ = QFontMetrics(panelFont).height();
}

// Maps the game's item ids to the menu items made in BuildMenu.
platform::MenuItem* TForm2::ItemOf(blocks::TItem item) const {
    switch (item) {
    case blocks::TItem::Pause:
        return Pause;
    case blocks::TItem::Stop:
        return Stop;
    case blocks::TItem::Grid:
        return Grid;
    case blocks::TItem::Sound:
        return Sound;
    }
    return nullptr;
}

void TForm2::Carry(const blocks::Effects& effects) {
    // Effects run in list order. The game-over box is modal, so the effects the game returns when
    // it closes run nested inside this call.
    core::Apply(
        effects, [this](const blocks::Repaint& e) { InvalidateRect(Rect(e.Area)); },
        [this](const blocks::EnableItem& e) { ItemOf(e.Item)->SetEnabled(e.Enabled); },
        [this](const blocks::CheckItem& e) { ItemOf(e.Item)->SetChecked(e.Checked); },
        [this](const blocks::RunTimer& e) { Timer1->SetEnabled(e.On); },
        [this](const blocks::SetTimerInterval& e) { Timer1->SetInterval(e.Ms); },
        [this](const blocks::OpenMusic&) { OpenMusic(); },
        [](const blocks::CloseMusic&) {
            platform::SendMediaCommand(QStringLiteral("close myseq"));
        },
        [this](const blocks::ShowGameOver& e) {
            platform::MessageBox(this, GameOverText(e), QStringLiteral("Melvo提示！"),
                                 platform::MB_ICONINFORMATION);
            Carry(game_.GameOverClosed());
        });
}

void TForm2::OpenMusic() {
    // A missing or unplayable tune is silent: no message, and the item keeps its mark.
    QString command = MusicOpenFormat;
    command.replace(QStringLiteral("%s"), MusicFile);
    if (platform::SendMediaCommand(command) != platform::MEDIA_OK)
        return;
    // The completion notice is not handled: the tune plays once.
    if (platform::SendMediaCommand(QStringLiteral("play myseq notify"), this) != platform::MEDIA_OK)
        platform::SendMediaCommand(QStringLiteral("close myseq"));
}

void TForm2::StartClick() { Carry(game_.Start()); }
void TForm2::PauseClick() { Carry(game_.Pause()); }
void TForm2::StopClick() { Carry(game_.Stop()); }
void TForm2::Timer1Timer() { Carry(game_.Tick()); }

QString TForm2::GameOverText(const blocks::ShowGameOver& over) {
    // A rule of 30 '=' signs frames the message; "\r" breaks the lines.
    const QString rule(30, QLatin1Char('='));
    return rule + QStringLiteral("\r\r您好大意噢，游戏结束！\r\r总分为：『") +
           QString::number(over.Score) + QStringLiteral(" 』分！\r\r") +
           QStringLiteral("游戏区域：") + platform::Q(over.AreaText) +
           QStringLiteral("\r游戏级别：") + platform::Q(over.LevelText) + QStringLiteral("\r\r") +
           rule;
}

QString TForm2::HintsText() {
    return QStringLiteral(
        "\rOrvane软件.Melvo\r\r\r免费使用，祝您天天好心情！\r\r游戏玩法：\r使用 ↑ "
        "键，变方块的形状；\r使用 ↓ 键，方块垂直加速下降；\r使用 → 键，方块向右移动；\r使用 ← "
        "键，方块向左移动；\r使用Enter键（即回车键），开始游戏；\r使用空格键暂停游戏；\r\r"
        "Orvane Software Laboratory\rOrvane软件.Melvo\r2001.12");
}

void TForm2::FormKeyDown(int& key, platform::ShiftState) {
    namespace vk = platform::vk;
    // Arrow keys and the letters A, S, D and X reach the game in every run state; any other key is
    // ignored.
    switch (key) {
    case vk::Left:
    case vk::Letter('A'):
        Carry(game_.MoveLeft());
        break;
    case vk::Up:
    case vk::Letter('S'):
        Carry(game_.Rotate());
        break;
    case vk::Right:
    case vk::Letter('D'):
        Carry(game_.MoveRight());
        break;
    case vk::Down:
    case vk::Letter('X'):
        Carry(game_.StepDown());
        break;
    default:
        break;
    }
}

void TForm2::FormKeyPress(char16_t& key) {
    // Both tests run on every key, and each handler checks the game's state itself.
    if (key == platform::vk::Return)
        StartClick();
    // Pauses only while the Pause item is enabled.
    if (key == platform::vk::Space)
        PauseClick();
}

// The size items in menu order give indices 0 to 3.
void TForm2::N12101Click() { Carry(game_.SetSize(0)); }
void TForm2::N18151Click() { Carry(game_.SetSize(1)); }
void TForm2::N24201Click() { Carry(game_.SetSize(2)); }
void TForm2::N30251Click() { Carry(game_.SetSize(3)); }

// The level items, numbered 1 to 8, map to levels 0 to 7.
void TForm2::N1A1Click() { Carry(game_.SetLevel(0)); }
void TForm2::N2AA1Click() { Carry(game_.SetLevel(1)); }
void TForm2::N3AAA1Click() { Carry(game_.SetLevel(2)); }
void TForm2::N4AAAA1Click() { Carry(game_.SetLevel(3)); }
void TForm2::N5AAAAA1Click() { Carry(game_.SetLevel(4)); }
void TForm2::N6AAAAAA1Click() { Carry(game_.SetLevel(5)); }
void TForm2::N71Click() { Carry(game_.SetLevel(6)); }
void TForm2::N81Click() { Carry(game_.SetLevel(7)); }

void TForm2::GridClick() { Carry(game_.ToggleGrid()); }
void TForm2::SoundClick() { Carry(game_.ToggleMusic()); }

void TForm2::N16Click() {
    platform::MessageBox(this, HintsText(), QStringLiteral("Melvo游戏集V1.21提示："),
                         platform::MB_ICONINFORMATION);
}

void TForm2::N9Click() {
    // The launcher is shown without activating this window's close path.
    opener_.About();
    // The about button shows the launcher when the about window closes; the game still runs.
    opener_.Show(false);
}

void TForm2::N11Click() { close(); }

void TForm2::Label1MouseEnter() {
    // Hover turns the text to bold, italic and underlined yellow; leaving restores bold lime.
    Label1->SetFontStyle(true, true, true);
    Label1->SetFontColor(palette::Yellow);
}

void TForm2::Label1MouseLeave() {
    Label1->SetFontStyle(true, false, false);
    Label1->SetFontColor(palette::Lime);
}

// A click on the label opens the about window, as the menu item does.
void TForm2::Label1MouseDown(platform::MouseButton, platform::ShiftState, int, int) { N9Click(); }

void TForm2::FormClose(platform::CloseAction& action) {
    Carry(game_.Close());
    // The launcher leaves showing itself to this window.
    opener_.Show(true);
    // The form is freed on close, so nothing may use it after this handler returns.
    action = platform::CloseAction::Free;
}

void TForm2::PaintCell(int x, int y, int size) {
    // Where the canvas has a pixel per unit, a picture of the cell drawn once per size: one
    // drawing instead of five, the same pixels, the pen and brush left as the cell leaves them.
    if (devicePixelRatioF() == 1.0) {
        // The cache is keyed by cell size and never cleared: at most one picture for each size
        // used, e.g. 30 for the preview.
        QImage& picture = cellPictures_[size];
        if (picture.isNull()) {
            picture = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent); // what the cell does not draw stays as it was
            platform::Canvas canvas;
            canvas.BindImage([&picture] { return &picture; });
            DrawCell(canvas, 0, 0, size);
        }
        // Draw copies the cached picture; transparent pixels leave what is already under them.
        Canvas.Draw(x, y, picture);
        Canvas.Pen = LimePen;
        Canvas.Brush = RedBrush;
        return;
    }
    DrawCell(Canvas, x, y, size);
}

// Black lines on the left and bottom, lime on the top and right, then the red body two pixels in
// from each edge. E.g. size 30 at (100, 70) draws lines at x 101 and 129 and at y 71 and 99, and
// the body from (102, 72) to (128, 98).
void TForm2::DrawCell(platform::Canvas& canvas, int x, int y, int size) const {
    const int x2 = x + size;
    const int y2 = y + size;
    canvas.Pen = BlackPen;
    canvas.MoveTo(x + 1, y + 1);
    canvas.LineTo(x + 1, y2 - 1);
    canvas.MoveTo(x + 1, y2 - 1);
    canvas.LineTo(x2 - 1, y2 - 1);
    canvas.Pen = LimePen;
    canvas.MoveTo(x + 1, y + 1);
    canvas.LineTo(x2 - 1, y + 1);
    canvas.MoveTo(x2 - 1, y + 1);
    canvas.LineTo(x2 - 1, y2 - 1);
    canvas.Brush = RedBrush;
    canvas.Rectangle(x + 2, y + 2, x2 - 2, y2 - 2);
}

// Skips the box entirely when the region misses it.
void TForm2::PaintBox(const QRect& box, const QRegion& repainted) {
    if (!repainted.intersects(box))
        return;
    // Where the region does not reach the outline, filling alone gives the same pixels
    // without drawing the outline into the clip.
    const bool outline = Canvas.Pen.Width != 1 ||
                         repainted.intersects(QRect(box.topLeft(), box.topRight())) ||
                         repainted.intersects(QRect(box.bottomLeft(), box.bottomRight())) ||
                         repainted.intersects(QRect(box.topLeft(), box.bottomLeft())) ||
                         repainted.intersects(QRect(box.topRight(), box.bottomRight()));
    // Only a one-pixel pen lets the outline test above stand for the whole outline, which is why
    // other widths always outline.
    if (outline)
        Canvas.Rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    else
        // Rectangle by rectangle of the region: the clip is not run down the whole box.
        for (const QRect& rect : repainted& box)
            Canvas.FillRect(rect);
}

void TForm2::FormPaint(const QRegion& repainted) {
    // Drawing outside the region is clipped away, so whatever lies wholly outside it is
    // skipped: a step repaints a few cells of the well.
    // The outline takes the pen the previous paint left: black only the first time.
    const QRect client = Client()->rect();
    // The corners are inclusive: 300 by 360 pixels, the same span the grid lines below are drawn
    // over.
    const QRect well(QPoint(WellLeft, WellTop), QPoint(310, 369));
    // The well covers all of its box: the client's colour goes only round it.
    Canvas.Brush = NavyBrush;
    // Subtracting the well keeps the navy fill off it, so the well is filled only once.
    PaintBox(client, repainted - well);
    Canvas.Brush = GreenBrush;
    PaintBox(well, repainted);

    Canvas.Brush = RedBrush;
    Canvas.Pen = LimePen;
    const blocks::TBrickBoard& board = game_.Board();
    const int size = board.CellSize();
    if (game_.ShowGrid()) {
        // Each line only across the rectangles of the region: the same pixels as the whole
        // line clipped, without running the clip along all of it. A line is given as the
        // one-pixel-thick rectangle it covers.
        const auto drawPiece = [this](const QRect& line, const QRect& rect) {
            const QRect piece = line & rect;
            if (piece.isEmpty())
                return;
            Canvas.MoveTo(piece.left(), piece.top());
            if (line.height() == 1)
                Canvas.LineTo(piece.right() + 1, piece.top());
            else
                Canvas.LineTo(piece.left(), piece.bottom() + 1);
        };
        for (const QRect& rect : repainted) {
            // Rows + 1 horizontal lines and Cols + 1 vertical ones close the grid on all four
            // sides.
            for (int i = 0; i <= board.Rows(); ++i)
                drawPiece(QRect(WellLeft, WellTop + i * size, 300, 1), rect);
            for (int j = 0; j <= board.Cols(); ++j)
                drawPiece(QRect(WellLeft + j * size, WellTop, 1, 360), rect);
        }
    }
    // Only the rows and columns the region reaches.
    const QRect bounds = repainted.boundingRect();
    // E.g. a region from y 70 to 99 with size 30 gives (70 - 10) / 30 = 2 and (99 - 10) / 30 = 2:
    // only row 2. A negative offset truncates toward zero, and the clamp keeps it at 0.
    const int firstRow = std::max(0, (bounds.top() - WellTop) / size);
    const int lastRow = std::min(board.Rows() - 1, (bounds.bottom() - WellTop) / size);
    const int firstCol = std::max(0, (bounds.left() - WellLeft) / size);
    const int lastCol = std::min(board.Cols() - 1, (bounds.right() - WellLeft) / size);
    for (int i = firstRow; i <= lastRow; ++i) {
        for (int j = firstCol; j <= lastCol; ++j) {
            const QRect cell(WellLeft + j * size, WellTop + i * size, size, size);
            // Within the bounding box, a cell the region itself misses is still skipped.
            if (board.Cell(i, j) != 0 && repainted.intersects(cell))
                PaintCell(cell.left(), cell.top(), size);
        }
    }
    // When idle, neither the panel texts nor the next brick are drawn.
    if (game_.Idle())
        return;

    // The text background is black while the white font draws.
    Canvas.Brush = {palette::Black, platform::BrushStyle::Solid};
    Canvas.FontColor = palette::White;
    // Each text only where the region reaches its line; the score is formatted only then.
    const auto text = [&](int x, int y, const auto& shown) {
        // A little room around the line for glyphs that reach past its box.
        const int room = panelLineHeight_ / 2;
        if (repainted.intersects(
                QRect(x - 4, y - room, client.right() + 1 - (x - 4), panelLineHeight_ + 2 * room)))
            Canvas.TextOut(x, y, shown());
    };
    text(330, 230, [] { return QStringLiteral("游戏区域大小："); });
    text(330, 250, [&] { return platform::Q(board.AreaText()); });
    text(330, 290, [] { return QStringLiteral("游戏级别："); });
    text(330, 310, [&] { return platform::Q(board.LevelText()); });
    text(330, 190, [&] { return QStringLiteral("总分为：%1 分").arg(board.Score()); });
    text(330, 10, [] { return QStringLiteral("下一个砖头："); });
    // The preview uses a fixed 30-pixel cell whatever the well's size, in a 4 by 3 grid from (330,
    // 40).
    for (const blocks::TCell& cell : board.NextCells()) {
        const QRect place(330 + 30 * cell.Col, 40 + 30 * cell.Row, 30, 30);
        if (repainted.intersects(place))
            PaintCell(place.left(), place.top(), 30);
    }
}
