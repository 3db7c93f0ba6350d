/*
 * Builds the puzzle window from fixed-pixel panels, labels and one picture button per piece, and
 * routes every player action through the PuzzleGame member. Mouse presses and releases on pieces,
 * arrow keys caught by the event filter, timer ticks and the buttons each call a game method. The
 * returned effects go to Carry, which moves the piece buttons, switches the timer and sets the
 * clock text. Piece buttons sit on the board panel at the board's own pixel coordinates, so a
 * PlacePiece position is passed to move as it stands.
 */
#include "slider/SliderWindow.h"

#include "platform/Accessible.h"
#include "platform/Fonts.h"
#include "platform/FormTables.h"
#include "platform/MessageBox.h"
#include "platform/Palette.h"
#include "platform/Picture.h"

#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace {

using namespace platform::palette;

// The client area lies inside a frame of this width in the window colour.
constexpr int FrameWidth = 2;

// In board index order, so entry 1 is the large piece's picture.
const char* const PiecePictures[slider::PieceCount] = {
    "DAT/21.bmp", "DAT/18.bmp", "DAT/22.bmp", "DAT/23.bmp", "DAT/19.bmp",
    "DAT/24.bmp", "DAT/14.bmp", "DAT/15.bmp", "DAT/16.bmp", "DAT/17.bmp",
};

struct Verse {
    int top;
    const char* text; // UTF-8
};

// top is the label's y in the side panel; each label is 20 pixels high, and the tops step by 26 or
// 27.
const Verse Verses[SliderWindow::VerseCount] = {
    {49, QT_TRANSLATE_NOOP("SliderWindow", "兵不在多，四个则行")},
    {75, QT_TRANSLATE_NOOP("SliderWindow", "将不在广，五虎则灵")},
    {102, QT_TRANSLATE_NOOP("SliderWindow", "斯是游戏，唯吾闲情")},
    {128, QT_TRANSLATE_NOOP("SliderWindow", "曹操逃得快，小兵追得勤")},
    {154, QT_TRANSLATE_NOOP("SliderWindow", "过关斩将，聚会四星")},
    {180, QT_TRANSLATE_NOOP("SliderWindow", "华容小道，关羽动心")},
    {207, QT_TRANSLATE_NOOP("SliderWindow", "私放曹操，报答恩情")},
    {233, QT_TRANSLATE_NOOP("SliderWindow", "有诗云：华容游戏见真情")},
};

using ButtonRow = platform::ControlRow<SliderWindow, platform::Button>;

// Who each piece is, as its picture shows.
const char* const PieceNames[slider::PieceCount] = {
    QT_TRANSLATE_NOOP("SliderWindow", "张飞"), QT_TRANSLATE_NOOP("SliderWindow", "曹操"),
    QT_TRANSLATE_NOOP("SliderWindow", "赵云"), QT_TRANSLATE_NOOP("SliderWindow", "马超"),
    QT_TRANSLATE_NOOP("SliderWindow", "关羽"), QT_TRANSLATE_NOOP("SliderWindow", "黄忠"),
    QT_TRANSLATE_NOOP("SliderWindow", "兵一"), QT_TRANSLATE_NOOP("SliderWindow", "兵二"),
    QT_TRANSLATE_NOOP("SliderWindow", "兵三"), QT_TRANSLATE_NOOP("SliderWindow", "兵四"),
};

// Only the four arrow keys map to a direction; any other key gives nullopt, so the filter lets it
// through.
std::optional<slider::Direction> ArrowDirection(int key) {
    switch (key) {
    case Qt::Key_Up:
        return slider::Direction::Up;
    case Qt::Key_Down:
        return slider::Direction::Down;
    case Qt::Key_Left:
        return slider::Direction::Left;
    case Qt::Key_Right:
        return slider::Direction::Right;
    default:
        return std::nullopt;
    }
}

const char* const WinText = QT_TRANSLATE_NOOP("SliderWindow", "你胜利了！你真行！");
const char* const WinTitle = QT_TRANSLATE_NOOP("SliderWindow", "恭喜");

} // namespace

SliderWindow::SliderWindow(QWidget* owner, platform::Opener opener)
    : platform::Form(owner), opener_(std::move(opener)) {
    SetBorderStyle(platform::BorderStyle::Single);
    setWindowTitle(tr("华容道"));
    // 535 is the 310-pixel board panel plus the 225-pixel side panel, and 366 is the height of
    // both, with the frame added on each side.
    SetClientSize(535 + 2 * FrameWidth, 366 + 2 * FrameWidth);
    setFont(platform::PixelFont(QStringLiteral("MS Sans Serif"), 11));
    SetColor(Lime);
    // BuildControls must run before MakePieces, which needs boardPanel as the buttons' parent and
    // restartButton and quitButton for the tab order.
    BuildControls();
    CenterOnScreen();
    MakePieces();
}

void SliderWindow::BuildControls() {
    boardPanel = new platform::Panel(Client());
    boardPanel->setGeometry(FrameWidth, FrameWidth, 310, 366);
    boardPanel->SetColor(Navy);
    platform::DescribeAccessible(boardPanel, QAccessible::Pane, tr("华容道棋盘"));

    platform::LabelStyle exit(platform::PixelFont(QStringLiteral("楷体_GB2312"), 32, true), Red);
    exit.alignment = Qt::AlignHCenter | Qt::AlignTop;
    // Made before the pieces, so the piece buttons created later stack above it where they cover
    // the exit area.
    exitLabel = platform::MakeLabel(boardPanel, {101, 306, 100, 33}, tr("出  口"), exit);

    sidePanel = new platform::Panel(Client());
    sidePanel->setGeometry(FrameWidth + 310, FrameWidth, 225, 366);
    sidePanel->SetColor(Navy);

    platform::LabelStyle title(platform::PixelFont(QStringLiteral("黑体"), 20, true), Lime);
    title.background = Navy;
    title.alignment = Qt::AlignHCenter | Qt::AlignTop;
    titleLabel = platform::MakeLabel(sidePanel, {13, 15, 200, 20}, tr("华容小径"), title);

    platform::LabelStyle verse(platform::PixelFont(QStringLiteral("宋体"), 14, true), Lime);
    verse.background = Navy;
    verse.alignment = Qt::AlignHCenter | Qt::AlignTop;
    for (int i = 0; i < VerseCount; ++i)
        verseLabels[i] =
            platform::MakeLabel(sidePanel, {13, Verses[i].top, 200, 20}, tr(Verses[i].text), verse);

    platform::LabelStyle clock(platform::PixelFont(QStringLiteral("宋体"), 14, true), Yellow);
    clock.background = Navy;
    clock.alignment = Qt::AlignCenter;
    clockLabel = platform::MakeLabel(sidePanel, {13, 259, 200, 25}, QString(), clock);
    // Its name is what it shows.
    clockLabel->setAccessibleDescription(tr("时钟"));

    const ButtonRow buttons[] = {
        {&SliderWindow::restartButton,
         {16, 296, 81, 25},
         QT_TR_NOOP("重新开始"),
         &SliderWindow::Restart},
        {&SliderWindow::quitButton,
         {126, 296, 75, 25},
         QT_TR_NOOP("退出游戏"),
         &SliderWindow::CloseWindow},
    };
    platform::MakeControls<SliderWindow, platform::Button>(
        this, buttons, [this](QRect bounds, const QString& caption) {
            platform::Button* button = platform::MakeButton(sidePanel, bounds, caption);
            button->setCursor(Qt::PointingHandCursor);
            return button;
        });

    QFont kai = platform::PixelFont(QStringLiteral("楷体_GB2312"), 16, true);
    kai.setUnderline(true);
    platform::LabelStyle welcome(kai, Lime);
    welcome.autoSize = true;
    welcomeLabel =
        platform::MakeLabel(sidePanel, {31, 337, 0, 0}, tr("Orvane软件  欢迎使用"), welcome);
    welcomeLabel->setCursor(Qt::WhatsThisCursor);
    welcomeLabel->OnClick = [this] { ShowAbout(); };
    welcomeLabel->OnMouseEnter = [this] { HighlightWelcome(true); };
    welcomeLabel->OnMouseLeave = [this] { HighlightWelcome(false); };

    // The clock counts from the moment the window is made, shown or not.
    clockTimer = new platform::Timer(this, 1000);
    clockTimer->OnTimer = [this] { Tick(); };
    // Enabling from the game's flag keeps the timer and clockRunning_ in step from the start.
    clockTimer->SetEnabled(game_.ClockRunning());
}

void SliderWindow::MakePieces() {
    for (int i = 0; i < slider::PieceCount; ++i) {
        auto* piece = new platform::BitBtn(boardPanel);
        const core::Point at = game_.Board().PiecePos[i];
        const core::Size size = game_.Board().PieceSize[i];
        // The start geometry comes straight from the board, whose pixel coordinates are the board
        // panel's own.
        piece->setGeometry(at.X, at.Y, size.Width, size.Height);
        // Neither handler looks at the mouse buttons.
        piece->OnMouseDown = [this](Qt::MouseButton, Qt::MouseButtons, int x, int y) {
            PressPiece(x, y);
        };
        // i is captured by value, so each button reports its own index on release.
        piece->OnMouseUp = [this, i](Qt::MouseButton, int x, int y) { ReleasePiece(i, x, y); };
        // The window filters each piece's events, so arrow keys reach eventFilter before the
        // button handles them.
        piece->installEventFilter(this);
        piece->setAccessibleName(tr(PieceNames[i]));
        pieces[i] = piece;
        // Gives the new button its starting row and column for assistive tools.
        TellPosition(i);
    }
    // Board first, then the side panel's buttons.
    for (int i = 1; i < slider::PieceCount; ++i)
        setTabOrder(pieces[i - 1], pieces[i]);
    setTabOrder(pieces[slider::PieceCount - 1], restartButton);
    setTabOrder(restartButton, quitButton);

    for (int i = 0; i < slider::PieceCount; ++i)
        pieces[i]->SetGlyph(platform::LoadAssetPicture(QString::fromLatin1(PiecePictures[i])));
}

void SliderWindow::PressPiece(int x, int y) { Carry(game_.Press(x, y)); }

void SliderWindow::ReleasePiece(int piece, int x, int y) { Carry(game_.Release(piece, x, y)); }

void SliderWindow::ChoosePiece(int from, slider::Direction direction) {
    const int nearest = game_.NearestPiece(from, direction);
    // -1 means no piece lies that way, and the focus stays put. TabFocusReason makes the change
    // look like keyboard navigation to the focused widget.
    if (nearest >= 0)
        pieces[static_cast<std::size_t>(nearest)]->setFocus(Qt::TabFocusReason);
}

void SliderWindow::SlidePiece(int piece, slider::Direction direction) {
    Carry(game_.Slide(piece, direction));
}

bool SliderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return platform::Form::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto piece = std::find(pieces.begin(), pieces.end(), watched);
    const std::optional<slider::Direction> direction = ArrowDirection(key->key());
    // Keys on widgets other than pieces, and keys other than arrows, return false so they are
    // delivered as usual.
    if (piece == pieces.end() || !direction)
        return false;
    const int index = static_cast<int>(piece - pieces.begin());
    // The keypad flag is dropped so keypad arrows act like the main ones. Shift alone slides, no
    // modifier chooses, and any other combination, such as Ctrl, is passed on.
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    if (held == Qt::ShiftModifier)
        SlidePiece(index, *direction);
    else if (held == Qt::NoModifier)
        ChoosePiece(index, *direction);
    else
        return false;
    return true;
}

void SliderWindow::TellPosition(int piece) {
    const core::Point at = game_.Board().PiecePos[static_cast<std::size_t>(piece)];
    // Row and column count from 1: a piece at {80, 219} gives (219 - 6) / 71 + 1 = 4 and (80 - 6)
    // / 74 + 1 = 2.
    platform::SetAccessibleState(pieces[static_cast<std::size_t>(piece)],
                                 tr("第%1行，第%2列")
                                     .arg((at.Y - slider::BoardTop) / slider::CellHeight + 1)
                                     .arg((at.X - slider::BoardLeft) / slider::CellWidth + 1));
}

void SliderWindow::Tick() { Carry(game_.Tick()); }

void SliderWindow::Restart() { Carry(game_.Restart()); }

void SliderWindow::CloseWindow() { close(); }

void SliderWindow::ShowAbout() {
    // The clock is held before the about window opens and resumed after the launcher is hidden
    // again, so it runs afterwards even if a win had stopped it.
    Carry(game_.HoldClock());
    // The launcher's about handler shows the launcher again when the about window closes;
    // it stays hidden while the puzzle is open.
    opener_.About();
    opener_.Show(false);
    Carry(game_.ResumeClock());
}

void SliderWindow::HighlightWelcome(bool highlighted) {
    welcomeLabel->SetFontColor(highlighted ? Red : Lime);
}

void SliderWindow::Carry(const slider::Effects& effects) {
    core::Apply(
        effects,
        [this](const slider::PlacePiece& e) {
            // Each move is followed by TellPosition so the accessible row and column match the new
            // place.
            pieces[static_cast<std::size_t>(e.Index)]->move(e.At.X, e.At.Y);
            TellPosition(e.Index);
        },
        [this](const slider::RunTimer& e) { clockTimer->SetEnabled(e.Running); },
        [this](const slider::ShowClock& e) {
            clockLabel->setText(tr("已过时间：%1秒").arg(e.Seconds));
        },
        [this](const slider::AnnounceWin&) {
            // The second box comes only from this nested Carry, after this box returns and
            // WinAnnounced finds the board still solved.
            platform::MessageBox(this, tr(WinText), tr(WinTitle), QMessageBox::NoIcon);
            Carry(game_.WinAnnounced());
        },
        [this](const slider::ShowWinTime& e) {
            // The first box stays open as long as the player likes; its time counts.
            platform::MessageBox(this, tr("你胜利了！你真行！，你所花时间为：%1秒").arg(e.Seconds),
                                 tr(WinTitle), QMessageBox::NoIcon);
        });
}
