#include "blocks/Unit2.h"

#include "platform/Fonts.h"
#include "platform/Handler.h"
#include "platform/Media.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <chrono>

namespace {

const QColor Navy(0, 0, 128);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor Lime(0, 255, 0);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);

// Set while the program loads, so the clock counts from its start.
const auto ProgramStart = std::chrono::steady_clock::now();

constexpr int WellLeft = 10;
constexpr int WellTop = 10;

const QString MusicOpenFormat = QStringLiteral("open %s type sequencer alias myseq");
const QString MusicFile = QStringLiteral("DAT\\vrn1.mid");

// From (x1, y1) to (x2, y2), the right and bottom edges excluded.
QRect Area(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)); }

struct LevelRow {
    const char* caption;
    platform::MenuItem* TForm2::*item;
    void (TForm2::*click)();
};

} // namespace

TForm2::TForm2(QWidget* owner, platform::Opener opener, blocks::TBrickBoard::TClock clock)
    : platform::Form(owner), opener_(std::move(opener)), board_(std::move(clock)) {
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
    SetBorderStyle(platform::BorderStyle::Single);
    setWindowTitle(QStringLiteral("rez"));
    setFont(platform::PixelFont(QStringLiteral("MS Sans Serif"), 11));
    BuildMenu();
    SetMenu(MainMenu1);
    SetClientSize(567, 382);
    BuildControls();
    CenterOnScreen();
    OnCreate = [this] { FormCreate(); };
    Created();
}

std::uint32_t TForm2::ProgramMilliseconds() {
    const auto elapsed = std::chrono::steady_clock::now() - ProgramStart;
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void TForm2::BuildMenu() {
    MainMenu1 = new platform::MainMenu(this);
    auto bind = [this](void (TForm2::*click)()) { return [this, click] { (this->*click)(); }; };

    N1 = MainMenu1->Add(QStringLiteral("游戏选项"));
    Sound = N1->Add(QStringLiteral("背景音乐"), bind(&TForm2::SoundClick));
    Grid = N1->Add(QStringLiteral("显示网格"), bind(&TForm2::GridClick));
    Grid->SetChecked(true);
    N4 = N1->Add(QStringLiteral("-"));

    N5 = N1->Add(QStringLiteral("游戏区域"));
    N12101 = N5->Add(QStringLiteral("12-10"), bind(&TForm2::N12101Click));
    N18151 = N5->Add(QStringLiteral("18-15"), bind(&TForm2::N18151Click));
    N24201 = N5->Add(QStringLiteral("24-20"), bind(&TForm2::N24201Click));
    N30251 = N5->Add(QStringLiteral("30-25"), bind(&TForm2::N30251Click));

    N6 = N1->Add(QStringLiteral("游戏级别"));
    const LevelRow levels[] = {
        {"1.A", &TForm2::N1A1, &TForm2::N1A1Click},
        {"2.AA", &TForm2::N2AA1, &TForm2::N2AA1Click},
        {"3.AAA", &TForm2::N3AAA1, &TForm2::N3AAA1Click},
        {"4.AAAA", &TForm2::N4AAAA1, &TForm2::N4AAAA1Click},
        {"5.AAAAA", &TForm2::N5AAAAA1, &TForm2::N5AAAAA1Click},
        {"6.AAAAAA", &TForm2::N6AAAAAA1, &TForm2::N6AAAAAA1Click},
        {"7.终级快跑", &TForm2::N71, &TForm2::N71Click},
        {"8.神影重现", &TForm2::N81, &TForm2::N81Click},
    };
    for (const LevelRow& row : levels)
        this->*row.item = N6->Add(QString::fromUtf8(row.caption), bind(row.click));

    N7 = N1->Add(QStringLiteral("-"));
    N16 = N1->Add(QStringLiteral("游戏提示"), bind(&TForm2::N16Click));
    N9 = N1->Add(QStringLiteral("关于..."), bind(&TForm2::N9Click));
    N10 = N1->Add(QStringLiteral("-"));
    N11 = N1->Add(QStringLiteral("退出"), bind(&TForm2::N11Click));
    N11->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    Start = MainMenu1->Add(QStringLiteral("开始游戏"), bind(&TForm2::StartClick));
    Pause = MainMenu1->Add(QStringLiteral("暂停游戏"), bind(&TForm2::PauseClick));
    Stop = MainMenu1->Add(QStringLiteral("结束此局"), bind(&TForm2::StopClick));
    N14 = MainMenu1->Add(QStringLiteral("退出程序"), bind(&TForm2::N11Click));
}

void TForm2::BuildControls() {
    QWidget* client = Client();

    Image1 = new platform::Image(client);
    Image1->setGeometry(485, 12, 76, 106);
    Image1->SetAutoSize(true);
    Image1->setCursor(Qt::WhatsThisCursor);
    Image1->OnClick = [this] { N16Click(); };

    platform::LabelStyle style(platform::PixelFont(QStringLiteral("楷体_GB2312"), 16, true), Lime);
    style.alignment = Qt::AlignCenter;
    Label1 = platform::MakeLabel(client, {480, 316, 76, 57}, QStringLiteral("Orvane软件"), style);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->OnMouseDown = [this](platform::MouseButton button, platform::ShiftState shift, int x,
                                 int y) { Label1MouseDown(button, shift, x, y); };
    Label1->OnMouseEnter = [this] { Label1MouseEnter(); };
    Label1->OnMouseLeave = [this] { Label1MouseLeave(); };

    Bevel1 = new platform::Bevel(client, platform::BevelShape::RightLine, true);
    Bevel1->setGeometry(436, 8, 32, 366);

    Timer1 = new platform::Timer(this, 1000);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    OnPaint = [this](const QRegion&) { FormPaint(); };
    OnKeyDown = [this](int& key, platform::ShiftState shift) { FormKeyDown(key, shift); };
    OnKeyPress = [this](char16_t& key) { FormKeyPress(key); };
}

void TForm2::FormCreate() {
    Stop->SetEnabled(false);
    Pause->SetEnabled(false);
    const QString picture = platform::BesideExecutable(QStringLiteral("DAT\\20.bmp"));
    // Only decoration: a damaged picture is reported once and the game opens without it.
    if (platform::FileExists(picture))
        platform::Invoke([&] { Image1->LoadFromFile(picture); });
    LimePen = {Lime, 1, platform::PenStyle::Solid};
    BlackPen = {Qt::black, 1, platform::PenStyle::Solid};
    GreenBrush = {Green, platform::BrushStyle::Solid};
    RedBrush = {Red, platform::BrushStyle::Solid};
    NavyBrush = {Navy, platform::BrushStyle::Solid};
    // Crisp white on black, as the desktop's own small Song face draws it.
    QFont panelFont = platform::PixelFont(QStringLiteral("宋体"), 12);
    panelFont.setStyleStrategy(QFont::NoAntialias);
    Canvas.Font = panelFont;
}

void TForm2::StartClick() {
    Stop->SetEnabled(true);
    Pause->SetEnabled(true);
    if (!Paused) {
        // Also in the middle of a game: the score starts again, the board stays.
        Idle = false;
        board_.ResetScore();
        InvalidateRect(Area(10, 10, 450, 380));
    }
    Paused = false;
    Timer1->SetEnabled(true);
}

void TForm2::PauseClick() {
    Paused = true;
    Pause->SetEnabled(false);
    Timer1->SetEnabled(false);
    Stop->SetEnabled(true);
}

void TForm2::StopClick() {
    Idle = true;
    board_.ClearBoard();
    InvalidateRect(Area(10, 10, 450, 380));
    Paused = false;
    Timer1->SetEnabled(false);
    Pause->SetEnabled(false);
    Stop->SetEnabled(false);
}

void TForm2::Timer1Timer() {
    Timer1->SetInterval(board_.IntervalMs());
    const blocks::TTickResult result = board_.Tick();
    InvalidateChange();
    if (result != blocks::TTickResult::trGameOver)
        return;
    Timer1->SetEnabled(false);
    Stop->SetEnabled(false);
    Pause->SetEnabled(false);
    platform::MessageBox(this, GameOverText(), QStringLiteral("Melvo提示！"),
                         platform::MB_ICONINFORMATION);
    board_.ClearBoard();
    InvalidateWhole();
    Idle = true;
}

QString TForm2::GameOverText() const {
    const QString rule(30, QLatin1Char('='));
    return rule + QStringLiteral("\r\r您好大意噢，游戏结束！\r\r总分为：『") +
           QString::number(board_.Score()) + QStringLiteral(" 』分！\r\r") +
           QStringLiteral("游戏区域：") + platform::Q(board_.AreaText()) +
           QStringLiteral("\r游戏级别：") + platform::Q(board_.LevelText()) +
           QStringLiteral("\r\r") + rule;
}

QString TForm2::HintsText() {
    return QStringLiteral(
        "\rOrvane软件.Melvo\r\r\r免费使用，祝您天天好心情！\r\r游戏玩法：\r使用 ↑ "
        "键，变方块的形状；\r使用 ↓ 键，方块垂直加速下降；\r使用 → 键，方块向右移动；\r使用 ← "
        "键，方块向左移动；\r使用Enter键（即回车键），开始游戏；\r使用空格键暂停游戏；\r\r"
        "Orvane Software Laboratory\rOrvane软件.Melvo\r2001.12");
}

void TForm2::FormKeyDown(int& key, platform::ShiftState) {
    switch (key) {
    case 37:
    case 65:
        board_.MoveLeft();
        break;
    case 38:
    case 83:
        board_.Rotate();
        break;
    case 39:
    case 68:
        board_.MoveRight();
        break;
    case 40:
    case 88:
        board_.StepDown();
        break;
    default:
        return;
    }
    InvalidateChange();
}

void TForm2::FormKeyPress(char16_t& key) {
    if (key == 13)
        StartClick();
    if (Pause->Enabled() && key == 32)
        PauseClick();
}

void TForm2::SetSize(int index) {
    board_.SetSize(index);
    InvalidateWhole();
}

void TForm2::SetLevel(int level) {
    board_.SetLevel(level);
    InvalidateWhole();
}

void TForm2::N12101Click() { SetSize(0); }
void TForm2::N18151Click() { SetSize(1); }
void TForm2::N24201Click() { SetSize(2); }
void TForm2::N30251Click() { SetSize(3); }

void TForm2::N1A1Click() { SetLevel(0); }
void TForm2::N2AA1Click() { SetLevel(1); }
void TForm2::N3AAA1Click() { SetLevel(2); }
void TForm2::N4AAAA1Click() { SetLevel(3); }
void TForm2::N5AAAAA1Click() { SetLevel(4); }
void TForm2::N6AAAAAA1Click() { SetLevel(5); }
void TForm2::N71Click() { SetLevel(6); }
void TForm2::N81Click() { SetLevel(7); }

void TForm2::GridClick() {
    ShowGrid = !ShowGrid;
    Grid->SetChecked(ShowGrid);
    InvalidateWhole();
}

void TForm2::SoundClick() {
    if (MusicOn) {
        MusicOn = false;
        Sound->SetChecked(false);
        platform::SendMediaCommand(QStringLiteral("close myseq"));
        return;
    }
    MusicOn = true;
    Sound->SetChecked(true);
    // A missing or unplayable tune is silent: no message, and the item keeps its mark.
    QString command = MusicOpenFormat;
    command.replace(QStringLiteral("%s"), MusicFile);
    if (platform::SendMediaCommand(command) != platform::MEDIA_OK)
        return;
    // The completion notice is not handled: the tune plays once.
    if (platform::SendMediaCommand(QStringLiteral("play myseq notify"), this) != platform::MEDIA_OK)
        platform::SendMediaCommand(QStringLiteral("close myseq"));
}

void TForm2::N16Click() {
    platform::MessageBox(this, HintsText(), QStringLiteral("Melvo游戏集V1.21提示："),
                         platform::MB_ICONINFORMATION);
}

void TForm2::N9Click() {
    opener_.About();
    // The about button shows the launcher when the about window closes; the game still runs.
    opener_.Show(false);
}

void TForm2::N11Click() { close(); }

void TForm2::Label1MouseEnter() {
    Label1->SetFontStyle(true, true, true);
    Label1->SetFontColor(Yellow);
}

void TForm2::Label1MouseLeave() {
    Label1->SetFontStyle(true, false, false);
    Label1->SetFontColor(Lime);
}

void TForm2::Label1MouseDown(platform::MouseButton, platform::ShiftState, int, int) { N9Click(); }

void TForm2::FormClose(platform::CloseAction& action) {
    platform::SendMediaCommand(QStringLiteral("close myseq"));
    // The launcher leaves showing itself to this window.
    opener_.Show(true);
    action = platform::CloseAction::Free;
}

void TForm2::InvalidateCells(const blocks::TBrickCells& cells) {
    const int size = board_.CellSize();
    for (const blocks::TCell& cell : cells)
        InvalidateRect(Area(WellLeft + cell.Col * size, WellTop + cell.Row * size,
                            15 + (cell.Col + 1) * size, WellTop + (cell.Row + 1) * size));
}

void TForm2::InvalidateChange() {
    const blocks::TBrickChange& change = board_.LastChange();
    InvalidateCells(change.Before);
    InvalidateCells(board_.Brick());
    if (change.BrickPlaced)
        InvalidateRect(Area(330, 10, 450, 170));
    if (change.RowsRemoved) {
        InvalidateRect(Area(10, 10, 310, 370));
        InvalidateRect(Area(330, 190, 450, 210));
    }
}

void TForm2::InvalidateWhole() { InvalidateRect(Client()->rect()); }

void TForm2::PaintCell(int x, int y, int size) {
    const int x2 = x + size;
    const int y2 = y + size;
    Canvas.Pen = BlackPen;
    Canvas.MoveTo(x + 1, y + 1);
    Canvas.LineTo(x + 1, y2 - 1);
    Canvas.MoveTo(x + 1, y2 - 1);
    Canvas.LineTo(x2 - 1, y2 - 1);
    Canvas.Pen = LimePen;
    Canvas.MoveTo(x + 1, y + 1);
    Canvas.LineTo(x2 - 1, y + 1);
    Canvas.MoveTo(x2 - 1, y + 1);
    Canvas.LineTo(x2 - 1, y2 - 1);
    Canvas.Brush = RedBrush;
    Canvas.Rectangle(x + 2, y + 2, x2 - 2, y2 - 2);
}

void TForm2::FormPaint() {
    // The outline takes the pen the previous paint left: black only the first time.
    const QRect client = Client()->rect();
    Canvas.Brush = NavyBrush;
    Canvas.Rectangle(client.left(), client.top(), client.right() + 1, client.bottom() + 1);
    Canvas.Brush = GreenBrush;
    Canvas.Rectangle(WellLeft, WellTop, 311, 370);

    Canvas.Brush = RedBrush;
    Canvas.Pen = LimePen;
    // A step repaints a few cells: lines and cells wholly outside them would be clipped away.
    const QRect repainted = LastPaintRegion().boundingRect();
    const int size = board_.CellSize();
    if (ShowGrid) {
        for (int i = 0; i <= board_.Rows(); ++i) {
            const int y = WellTop + i * size;
            if (repainted.intersects(QRect(WellLeft, y, 300, 1))) {
                Canvas.MoveTo(WellLeft, y);
                Canvas.LineTo(310, y);
            }
        }
        for (int j = 0; j <= board_.Cols(); ++j) {
            const int x = WellLeft + j * size;
            if (repainted.intersects(QRect(x, WellTop, 1, 360))) {
                Canvas.MoveTo(x, WellTop);
                Canvas.LineTo(x, 370);
            }
        }
    }
    for (int i = 0; i < board_.Rows(); ++i) {
        for (int j = 0; j < board_.Cols(); ++j) {
            const QRect cell(WellLeft + j * size, WellTop + i * size, size, size);
            if (board_.Cell(i, j) != 0 && repainted.intersects(cell))
                PaintCell(cell.left(), cell.top(), size);
        }
    }
    if (Idle)
        return;

    Canvas.Brush = {Qt::black, platform::BrushStyle::Solid};
    Canvas.FontColor = White;
    Canvas.TextOut(330, 230, QStringLiteral("游戏区域大小："));
    Canvas.TextOut(330, 250, platform::Q(board_.AreaText()));
    Canvas.TextOut(330, 290, QStringLiteral("游戏级别："));
    Canvas.TextOut(330, 310, platform::Q(board_.LevelText()));
    Canvas.TextOut(330, 190, QStringLiteral("总分为：%1 分").arg(board_.Score()));
    Canvas.TextOut(330, 10, QStringLiteral("下一个砖头："));
    for (const blocks::TCell& cell : board_.NextCells())
        PaintCell(330 + 30 * cell.Col, 40 + 30 * cell.Row, 30);
}
