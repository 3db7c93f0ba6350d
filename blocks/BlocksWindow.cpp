#include "blocks/BlocksWindow.h"

#include "platform/Accessible.h"
#include "platform/Fonts.h"
#include "platform/Handler.h"
#include "platform/Media.h"
#include "platform/MessageBox.h"
#include "platform/Palette.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QFontMetrics>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

namespace palette = platform::palette;
using blocks::WellLeft;
using blocks::WellTop;

const QString MusicFile = QStringLiteral("DAT/vrn1.mid");

// The board's texts as the catalogue holds them, numbers standing as %1 and %2.
[[maybe_unused]] const char* const BoardTexts[] = {
    QT_TRANSLATE_NOOP("blocks::BrickBoard", "%1行%2列"),
    QT_TRANSLATE_NOOP("blocks::BrickBoard", "第一级: A级"),
    QT_TRANSLATE_NOOP("blocks::BrickBoard", "第二级: AA级"),
    QT_TRANSLATE_NOOP("blocks::BrickBoard", "第三级: AAA级"),
    QT_TRANSLATE_NOOP("blocks::BrickBoard", "第四级: AAAA级"),
    QT_TRANSLATE_NOOP("blocks::BrickBoard", "第五级: AAAAA级"),
    QT_TRANSLATE_NOOP("blocks::BrickBoard", "第六级: AAAAAA级"),
    QT_TRANSLATE_NOOP("blocks::BrickBoard", "第七级: 终级快跑"),
    QT_TRANSLATE_NOOP("blocks::BrickBoard", "第八级: 神影重现"),
};

QString BoardText(const std::string& text) {
    return platform::TranslateModelText("blocks::BrickBoard", text);
}

QRect Rect(const core::Rect& area) {
    return QRect(QPoint(area.Left, area.Top), QPoint(area.Right - 1, area.Bottom - 1));
}

} // namespace

BlocksWindow::BlocksWindow(QWidget* owner, platform::Opener opener, blocks::BrickBoard::Clock clock)
    : platform::Form(owner), opener_(std::move(opener)), game_(std::move(clock)) {
    OnClose = [this] { CloseGame(); };
    platform::PrepareMedia(); // the game plays sounds
    SetBorderStyle(platform::BorderStyle::Single);
    setWindowTitle(QStringLiteral("rez"));
    setFont(platform::PixelFont(QStringLiteral("MS Sans Serif"), 11));
    BuildMenu();
    SetMenu(mainMenu);
    SetClientSize(blocks::ClientWidth, blocks::ClientHeight);
    BuildControls();
    CenterOnScreen();
    platform::Invoke([this] { Prepare(); });
}

void BlocksWindow::BuildMenu() {
    static constexpr const char* SizeCaptions[] = {"12-10", "18-15", "24-20", "30-25"};
    static constexpr const char* LevelCaptions[] = {
        QT_TR_NOOP("1.A"),        QT_TR_NOOP("2.AA"),       QT_TR_NOOP("3.AAA"),
        QT_TR_NOOP("4.AAAA"),     QT_TR_NOOP("5.AAAAA"),    QT_TR_NOOP("6.AAAAAA"),
        QT_TR_NOOP("7.终级快跑"), QT_TR_NOOP("8.神影重现"),
    };
    const auto add = [](auto* menu, const char* caption, std::function<void()> click = {}) {
        return menu->Add(tr(caption), std::move(click));
    };
    mainMenu = new platform::MainMenu(this);
    optionsMenu = add(mainMenu, QT_TR_NOOP("游戏选项"));
    startItem = add(mainMenu, QT_TR_NOOP("开始游戏"), [this] { Start(); });
    pauseItem = add(mainMenu, QT_TR_NOOP("暂停游戏"), [this] { Pause(); });
    stopItem = add(mainMenu, QT_TR_NOOP("结束此局"), [this] { Stop(); });
    exitProgramItem = add(mainMenu, QT_TR_NOOP("退出程序"), [this] { Quit(); });

    musicItem = add(optionsMenu, QT_TR_NOOP("背景音乐"), [this] { ToggleMusic(); });
    gridItem = add(optionsMenu, QT_TR_NOOP("显示网格"), [this] { ToggleGrid(); });
    add(optionsMenu, "-");
    sizeMenu = add(optionsMenu, QT_TR_NOOP("游戏区域"));
    levelMenu = add(optionsMenu, QT_TR_NOOP("游戏级别"));
    add(optionsMenu, "-");
    hintsItem = add(optionsMenu, QT_TR_NOOP("游戏提示"), [this] { ShowHints(); });
    aboutItem = add(optionsMenu, QT_TR_NOOP("关于..."), [this] { ShowAbout(); });
    add(optionsMenu, "-");
    exitItem = add(optionsMenu, QT_TR_NOOP("退出"), [this] { Quit(); });
    exitItem->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    for (int i = 0; i < static_cast<int>(sizeItems.size()); ++i)
        sizeItems[i] = add(sizeMenu, SizeCaptions[i], [this, i] { ChooseSize(i); });
    for (int i = 0; i < static_cast<int>(levelItems.size()); ++i)
        levelItems[i] = add(levelMenu, LevelCaptions[i], [this, i] { ChooseLevel(i); });
}

void BlocksWindow::BuildControls() {
    QWidget* client = Client();
    platform::DescribeAccessible(client, QAccessible::Canvas, tr("rez游戏区，方块井"));

    hintsPicture = new platform::Image(client);
    hintsPicture->setGeometry(485, 12, 76, 106);
    hintsPicture->SetAutoSize(true);
    hintsPicture->setCursor(Qt::WhatsThisCursor);
    hintsPicture->OnClick = [this] { ShowHints(); };

    platform::LabelStyle style(platform::PixelFont(QStringLiteral("楷体_GB2312"), 16, true),
                               palette::Lime);
    style.alignment = Qt::AlignCenter;
    studioLabel = platform::MakeLabel(client, {480, 316, 76, 57}, tr("Orvane软件"), style);
    studioLabel->setCursor(Qt::PointingHandCursor);
    studioLabel->OnMouseDown = [this](Qt::MouseButton, Qt::MouseButtons, int, int) { ShowAbout(); };
    studioLabel->OnMouseEnter = [this] { LightUpStudioLabel(); };
    studioLabel->OnMouseLeave = [this] { DimStudioLabel(); };

    divider = new platform::Bevel(client, platform::BevelShape::RightLine, true);
    divider->setGeometry(436, 8, 32, 366);

    stepTimer = new platform::Timer(this, game_.TimerIntervalMs());
    stepTimer->OnTimer = [this] { Step(); };

    OnPaint = [this](const QRegion& repainted) { PaintGame(repainted); };
    OnKeyDown = [this](int key) { SteerBrick(key); };
    OnKeyPress = [this](char16_t& key) { StartOrPause(key); };
}

void BlocksWindow::Prepare() {
    Carry(game_.Open());
    // Only decoration: a damaged picture is reported once and the game opens without it.
    platform::Invoke([this] {
        platform::LoadPictureIfPresent(hintsPicture,
                                       platform::BesideExecutable(QStringLiteral("DAT/20.bmp")));
    });
    limePen_ = {palette::Lime, 1, platform::PenStyle::Solid};
    blackPen_ = {palette::Black, 1, platform::PenStyle::Solid};
    greenBrush_ = {palette::Green, platform::BrushStyle::Solid};
    redBrush_ = {palette::Red, platform::BrushStyle::Solid};
    navyBrush_ = {palette::Navy, platform::BrushStyle::Solid};
    blackBrush_ = {palette::Black, platform::BrushStyle::Solid};
    // Crisp white on black, as the desktop's own small Song face draws it.
    QFont panelFont = platform::PixelFont(QStringLiteral("宋体"), 12);
    panelFont.setStyleStrategy(QFont::NoAntialias);
    Canvas.Font = panelFont;
    panelLineHeight_ = QFontMetrics(panelFont).height();
}

platform::MenuItem* BlocksWindow::ItemOf(blocks::MenuItem item) const {
    switch (item) {
    case blocks::MenuItem::Pause:
        return pauseItem;
    case blocks::MenuItem::Stop:
        return stopItem;
    case blocks::MenuItem::Grid:
        return gridItem;
    case blocks::MenuItem::Music:
        return musicItem;
    }
    return nullptr;
}

void BlocksWindow::Carry(const blocks::Effects& effects) {
    // The areas to repaint are gathered and invalidated at once: a step asks for one update.
    QRegion repainted;
    const auto invalidate = [&] {
        if (!repainted.isEmpty())
            InvalidateRegion(std::exchange(repainted, QRegion()));
    };
    core::Apply(
        effects, [&](const blocks::Repaint& e) { repainted += Rect(e.Area); },
        [this](const blocks::EnableItem& e) { ItemOf(e.Item)->SetEnabled(e.Enabled); },
        [this](const blocks::CheckItem& e) { ItemOf(e.Item)->SetChecked(e.Checked); },
        [this](const blocks::RunTimer& e) { stepTimer->SetEnabled(e.Running); },
        [this](const blocks::SetTimerInterval& e) { stepTimer->SetInterval(e.Ms); },
        [](const blocks::OpenMusic&) {
            // A missing or unplayable tune is silent: no message, and the item keeps its mark.
            // Its end is not handled: the tune plays once.
            platform::PlayTune(MusicFile);
        },
        [](const blocks::CloseMusic&) { platform::StopTune(); },
        [&](const blocks::ShowGameOver& e) {
            invalidate(); // the well shows the last brick behind the box
            platform::MessageBox(this, GameOverText(e), tr("Melvo提示！"),
                                 QMessageBox::Information);
            Carry(game_.EndGame());
        });
    invalidate();
    TellState();
}

void BlocksWindow::TellState() {
    if (game_.Idle()) {
        platform::SetAccessibleState(Client(), tr("按回车键开始"));
        return;
    }
    const QString score = QStringLiteral("总分为：%1 分").arg(game_.Board().Score());
    platform::SetAccessibleState(Client(), game_.Paused() ? score + tr("，暂停") : score);
}

void BlocksWindow::Start() { Carry(game_.Start()); }
void BlocksWindow::Pause() { Carry(game_.Pause()); }
void BlocksWindow::Stop() { Carry(game_.Stop()); }
void BlocksWindow::Step() { Carry(game_.Tick()); }

QString BlocksWindow::GameOverText(const blocks::ShowGameOver& over) {
    const QString rule(30, QLatin1Char('='));
    return rule +
           tr("\r\r您好大意噢，游戏结束！\r\r总分为：『%1 』分！\r\r游戏区域：%2\r游戏级别：%3\r\r")
               .arg(QString::number(over.Score), BoardText(over.AreaText),
                    BoardText(over.LevelText)) +
           rule;
}

QString BlocksWindow::HintsText() {
    return tr(
        "\rOrvane软件.Melvo\r\r\r免费使用，祝您天天好心情！\r\r游戏玩法：\r使用 ↑ "
        "键，变方块的形状；\r使用 ↓ 键，方块垂直加速下降；\r使用 → 键，方块向右移动；\r使用 ← "
        "键，方块向左移动；\r使用Enter键（即回车键），开始游戏；\r使用空格键暂停游戏；\r\r"
        "Orvane Software Laboratory\rOrvane软件.Melvo\r2001.12");
}

void BlocksWindow::SteerBrick(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_A:
        Carry(game_.MoveLeft());
        break;
    case Qt::Key_Up:
    case Qt::Key_S:
        Carry(game_.Rotate());
        break;
    case Qt::Key_Right:
    case Qt::Key_D:
        Carry(game_.MoveRight());
        break;
    case Qt::Key_Down:
    case Qt::Key_X:
        Carry(game_.StepDown());
        break;
    default:
        break;
    }
}

void BlocksWindow::StartOrPause(char16_t& key) {
    if (key == u'\r')
        Start();
    // Pauses only while the Pause item is enabled.
    if (key == u' ')
        Pause();
}

void BlocksWindow::ChooseSize(int index) { Carry(game_.SetSize(index)); }
void BlocksWindow::ChooseLevel(int level) { Carry(game_.SetLevel(level)); }

void BlocksWindow::ToggleGrid() { Carry(game_.ToggleGrid()); }
void BlocksWindow::ToggleMusic() { Carry(game_.ToggleMusic()); }

void BlocksWindow::ShowHints() {
    platform::MessageBox(this, HintsText(), tr("Melvo游戏集V1.21提示："), QMessageBox::Information);
}

void BlocksWindow::ShowAbout() {
    opener_.About();
    // The about button shows the launcher when the about window closes; the game still runs.
    opener_.Show(false);
}

void BlocksWindow::Quit() { close(); }

void BlocksWindow::LightUpStudioLabel() {
    studioLabel->SetFontStyle(true, true, true);
    studioLabel->SetFontColor(palette::Yellow);
}

void BlocksWindow::DimStudioLabel() {
    studioLabel->SetFontStyle(true, false, false);
    studioLabel->SetFontColor(palette::Lime);
}

void BlocksWindow::CloseGame() {
    Carry(game_.Close());
    // The launcher leaves showing itself to this window.
    opener_.Show(true);
}

void BlocksWindow::PaintCell(int x, int y, int size, const QColor& ground) {
    // Where the canvas has a pixel per unit, a picture of the cell drawn once per size and
    // ground: the same pixels in two drawings instead of five, the pen and brush left as the
    // cell leaves them. The cell leaves its top row, its left column and its bottom-right
    // pixel to what lies beneath, so the picture is the block from its second row to its last
    // but one, and the last row's black line is filled apart. Inside the block the cell
    // leaves a one-pixel gap, which shows the ground the paint has just filled there.
    if (devicePixelRatioF() == 1.0) {
        QImage& picture = cellPictures_[{size, ground.rgb()}];
        if (picture.isNull()) {
            QImage whole(size, size, QImage::Format_RGB32);
            whole.fill(ground);
            platform::Canvas canvas;
            canvas.BindImage([&whole] { return &whole; });
            DrawCell(canvas, 0, 0, size);
            picture = whole.copy(1, 1, size - 1, size - 2);
        }
        Canvas.Draw(x + 1, y + 1, picture);
        Canvas.Brush = blackBrush_;
        Canvas.FillRect(QRect(x + 1, y + size - 1, size - 2, 1));
        Canvas.Pen = limePen_;
        Canvas.Brush = redBrush_;
        return;
    }
    DrawCell(Canvas, x, y, size);
}

void BlocksWindow::DrawCell(platform::Canvas& canvas, int x, int y, int size) const {
    const int x2 = x + size;
    const int y2 = y + size;
    canvas.Pen = blackPen_;
    canvas.MoveTo(x + 1, y + 1);
    canvas.LineTo(x + 1, y2 - 1);
    canvas.MoveTo(x + 1, y2 - 1);
    canvas.LineTo(x2 - 1, y2 - 1);
    canvas.Pen = limePen_;
    canvas.MoveTo(x + 1, y + 1);
    canvas.LineTo(x2 - 1, y + 1);
    canvas.MoveTo(x2 - 1, y + 1);
    canvas.LineTo(x2 - 1, y2 - 1);
    canvas.Brush = redBrush_;
    canvas.Rectangle(x + 2, y + 2, x2 - 2, y2 - 2);
}

void BlocksWindow::PaintBox(const QRect& box, const QRegion& repainted) {
    if (!repainted.intersects(box))
        return;
    // Where the region does not reach the outline, filling alone gives the same pixels
    // without drawing the outline into the clip.
    const bool outline = Canvas.Pen.Width != 1 ||
                         repainted.intersects(QRect(box.topLeft(), box.topRight())) ||
                         repainted.intersects(QRect(box.bottomLeft(), box.bottomRight())) ||
                         repainted.intersects(QRect(box.topLeft(), box.bottomLeft())) ||
                         repainted.intersects(QRect(box.topRight(), box.bottomRight()));
    if (outline)
        Canvas.Rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    else
        // Rectangle by rectangle of the region: the clip is not run down the whole box.
        for (const QRect& rect : repainted& box)
            Canvas.FillRect(rect);
}

void BlocksWindow::DrawGridAcross(platform::Canvas& canvas, const QRect& rect, QPoint shift) const {
    // Each line only where it crosses the rectangle: the same pixels as the whole line
    // clipped, without running the clip along all of it. A line is given as the
    // one-pixel-thick rectangle it covers.
    const blocks::BrickBoard& board = game_.Board();
    const int size = board.CellSize();
    const auto drawPiece = [&](const QRect& line) {
        const QRect piece = (line & rect).translated(shift);
        if (piece.isEmpty())
            return;
        canvas.MoveTo(piece.left(), piece.top());
        if (line.height() == 1)
            canvas.LineTo(piece.right() + 1, piece.top());
        else
            canvas.LineTo(piece.left(), piece.bottom() + 1);
    };
    for (int i = 0; i <= board.Rows(); ++i)
        drawPiece(QRect(WellLeft, WellTop + i * size, 300, 1));
    for (int j = 0; j <= board.Cols(); ++j)
        drawPiece(QRect(WellLeft + j * size, WellTop, 1, 360));
}

const QImage& BlocksWindow::WellInside(const QRect& inside) {
    const std::pair shape(game_.Board().CellSize(), game_.ShowGrid());
    if (wellInside_.isNull() || wellInsideShape_ != shape) {
        wellInside_ = QImage(inside.size(), QImage::Format_RGB32);
        wellInside_.fill(palette::Green);
        if (game_.ShowGrid()) {
            platform::Canvas canvas;
            canvas.BindImage([this] { return &wellInside_; });
            canvas.Pen = limePen_;
            DrawGridAcross(canvas, inside, -inside.topLeft());
        }
        wellInsideShape_ = shape;
    }
    return wellInside_;
}

void BlocksWindow::PaintGame(const QRegion& repainted) {
    // Drawing outside the region is clipped away, so whatever lies wholly outside it is
    // skipped: a step repaints a few cells of the well.
    // The outline takes the pen the previous paint left: black only the first time.
    const QRect client = Client()->rect();
    const QRect well(QPoint(WellLeft, WellTop), QPoint(310, 369));
    // The well covers all of its box: the client's colour goes only round it.
    Canvas.Brush = navyBrush_;
    PaintBox(client, repainted - well);
    // Where the canvas has a pixel per unit, the inside of the well, green under the grid,
    // comes from a picture drawn once; its outline and what lies round it are drawn here.
    const bool fromPicture = devicePixelRatioF() == 1.0;
    const QRect inside = well.adjusted(1, 1, -1, -1);
    const QRegion drawn = fromPicture ? repainted - inside : repainted;
    // Round the picture, the box is its outline alone.
    Canvas.Brush =
        fromPicture ? platform::Brush{palette::Green, platform::BrushStyle::Clear} : greenBrush_;
    PaintBox(well, drawn);

    Canvas.Brush = redBrush_;
    Canvas.Pen = limePen_;
    if (game_.ShowGrid()) {
        for (const QRect& rect : drawn)
            DrawGridAcross(Canvas, rect, QPoint());
    }
    if (fromPicture && repainted.intersects(inside))
        Canvas.Draw(inside.left(), inside.top(), WellInside(inside));
    const blocks::BrickBoard& board = game_.Board();
    const int size = board.CellSize();
    // Only the rows and columns the region reaches.
    const QRect bounds = repainted.boundingRect();
    const int firstRow = std::max(0, (bounds.top() - WellTop) / size);
    const int lastRow = std::min(board.Rows() - 1, (bounds.bottom() - WellTop) / size);
    const int firstCol = std::max(0, (bounds.left() - WellLeft) / size);
    const int lastCol = std::min(board.Cols() - 1, (bounds.right() - WellLeft) / size);
    for (int i = firstRow; i <= lastRow; ++i) {
        for (int j = firstCol; j <= lastCol; ++j) {
            const QRect cell(WellLeft + j * size, WellTop + i * size, size, size);
            if (board.Cell(i, j) != 0 && repainted.intersects(cell))
                PaintCell(cell.left(), cell.top(), size, palette::Green);
        }
    }
    if (game_.Idle())
        return;

    Canvas.Brush = blackBrush_;
    Canvas.FontColor = palette::White;
    // Each text only where the region reaches its line; the score is formatted only then.
    const auto text = [&](int x, int y, const auto& shown) {
        // A little room around the line for glyphs that reach past its box.
        const int room = panelLineHeight_ / 2;
        if (repainted.intersects(
                QRect(x - 4, y - room, client.right() + 1 - (x - 4), panelLineHeight_ + 2 * room)))
            Canvas.TextOut(x, y, shown());
    };
    text(330, 230, [] { return tr("游戏区域大小："); });
    text(330, 250, [&] { return BoardText(board.AreaText()); });
    text(330, 290, [] { return tr("游戏级别："); });
    text(330, 310, [&] { return BoardText(board.LevelText()); });
    text(330, 190, [&] { return tr("总分为：%1 分").arg(board.Score()); });
    text(330, 10, [] { return tr("下一个砖头："); });
    for (const blocks::GridCell& cell : board.NextCells()) {
        const QRect place(330 + 30 * cell.Col, 40 + 30 * cell.Row, 30, 30);
        if (repainted.intersects(place))
            PaintCell(place.left(), place.top(), 30, palette::Navy);
    }
}
