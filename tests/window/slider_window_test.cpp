/*
 * Drives the slider puzzle window through real mouse input and checks its layout, looks, piece
 * moves, clock, win message boxes and restart. It also checks starting the puzzle from the
 * launcher, including the error paths for a broken picture and for missing piece pictures.
 * SliderWindowTest shows one window per test through ShownForm and parks the clock timer, so tests
 * advance time only through Tick. After each gesture it compares the window's buttons against the
 * PuzzleBoard model. ShortestSolution searches the model breadth first, so the win test can replay
 * a real solution as drags. The missing-pictures case runs in a copy of the test program started
 * in an empty folder, where an environment switch registers the one test that copy runs.
 */
#include "LauncherFixture.h"
#include "LayoutChecks.h"
#include "ReferencePicture.h"
#include "ScratchAssets.h"
#include "ShownForm.h"
#include "WindowTest.h"

#include "platform/Error.h"
#include "slider/SliderWindow.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using core::Point;
using slider::Direction;

// Navy and Lime are the panel background and main text colours the look tests compare against;
// NavyRgb is Navy as a fully opaque pixel value for comparing with grabbed images.
const QColor Navy(0, 0, 128);
const QColor Lime(0, 255, 0);
constexpr QRgb NavyRgb = 0xff000080;
constexpr int Frame = 2; // the window's inner border around the client area

// Indexed by piece number; Picture and UsePicturesWithOneBroken both build DAT/<name>.bmp from it,
// so both follow this one order.
const char* const PictureFiles[slider::PieceCount] = {"21", "18", "22", "23", "19",
                                                      "24", "14", "15", "16", "17"};

// Loads a piece picture from the test program's folder and converts it to RGB32, so pixel
// comparisons with grabbed widgets do not depend on the file's format; a missing file fails the
// expectation but still returns an image rather than stopping the test.
QImage Picture(int index) {
    const QImage picture(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/DAT/%1.bmp").arg(PictureFiles[index]));
    EXPECT_FALSE(picture.isNull()) << "piece picture " << index;
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Turns a direction into an offset of the given length in widget coordinates, where y grows
// downward, so Up gives negative y; the last return is reached only for a value outside the four
// enumerators.
QPoint Step(Direction d, int length) {
    switch (d) {
    case Direction::Up:
        return {0, -length};
    case Direction::Down:
        return {0, length};
    case Direction::Right:
        return {length, 0};
    case Direction::Left:
        return {-length, 0};
    }
    return {};
}

// The model's start positions for every piece in piece order, so a whole Board().PiecePos can be
// compared in one expectation.
std::array<Point, slider::PieceCount> StartLayout() {
    std::array<Point, slider::PieceCount> layout;
    for (int i = 0; i < slider::PieceCount; ++i)
        layout[i] = slider::StartPosition(i);
    return layout;
}

// One step of a solution: the piece to drag and the way to drag it.
struct Move {
    int piece;
    Direction direction;
};

// Which shape covers each cell: same-shape pieces are interchangeable.
std::string Placement(const slider::PuzzleBoard& board) {
    // Twenty cells, four to a row, so five rows; '.' marks a cell no piece covers.
    std::string cells(20, '.');
    for (int i = 0; i < slider::PieceCount; ++i) {
        const Point p = board.PiecePos[i];
        const core::Size s = board.PieceSize[i];
        // Cells are 74 wide and 71 high, so the letter encodes a piece's size in cells: a 1x1
        // piece gives 'a'+2+1 = 'd' and a 2x2 piece gives 'a'+4+2 = 'g'. Pieces of equal size
        // therefore write the same letter.
        const char shape = static_cast<char>('a' + s.Width / 74 * 2 + s.Height / 71);
        // Positions are 6 pixels past the grid's origin; a piece at (80,290) sized 148x71 gives
        // columns (74/74)=1 up to 222/74=3 and rows 284/71=4 up to 355/71=5, covering cells 17 and
        // 18.
        for (int c = (p.X - 6) / 74; c < (p.X - 6 + s.Width) / 74; ++c)
            for (int r = (p.Y - 6) / 71; r < (p.Y - 6 + s.Height) / 71; ++r)
                cells[r * 4 + c] = shape;
    }
    return cells;
}

// A shortest solution by the model's own move rules, breadth first.
std::vector<Move> ShortestSolution() {
    // Each node keeps its board, the index of the node it came from and the move that led to it,
    // so a path is rebuilt by following parents back to the root.
    struct Node {
        slider::PuzzleBoard board;
        int parent;
        Move move;
    };
    // The root is a fresh PuzzleBoard with parent -1; nodes doubles as the breadth-first queue,
    // read by index while later push_backs extend it.
    std::vector<Node> nodes{{slider::PuzzleBoard(), -1, {}}};
    // Maps each placement key to the first node that had it, so boards differing only by swapping
    // same-sized pieces are expanded once.
    std::unordered_map<std::string, int> seen{{Placement(nodes[0].board), 0}};
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        // Nodes are taken in the order they were found, so the first solved board reached needs
        // the fewest moves.
        if (nodes[at].board.IsSolved()) {
            std::vector<Move> moves;
            // Walks parents back to the root, inserting at the front so the moves come out in play
            // order.
            for (int n = static_cast<int>(at); nodes[n].parent >= 0; n = nodes[n].parent)
                moves.insert(moves.begin(), nodes[n].move);
            return moves;
        }
        for (int piece = 0; piece < slider::PieceCount; ++piece) {
            for (Direction d :
                 {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
                // Each try works on a copy, so a refused move leaves the node being expanded
                // untouched.
                slider::PuzzleBoard next = nodes[at].board;
                // A press then a release 5 pixels the given way lets the model decide the move
                // from the pointer's travel, as the window's gestures do; Release returns false
                // when the piece cannot go.
                next.Press(30, 30);
                const QPoint to = QPoint(30, 30) + Step(d, 5);
                if (!next.Release(piece, to.x(), to.y()))
                    continue;
                // emplace succeeds only for an unseen placement, and the new node's index is the
                // size before push_back.
                if (seen.emplace(Placement(next), static_cast<int>(nodes.size())).second)
                    nodes.push_back({next, static_cast<int>(at), {piece, d}});
            }
        }
    }
    // Reached only when every reachable placement has been expanded without a solved board.
    return {};
}

// Fixture whose form is a shown SliderWindow per test; its helpers send gestures through the
// window handle and compare buttons with the model.
class SliderWindowTest : public ShownForm<SliderWindow> {
  protected:
    // Real ticks would race the ones a test counts by calling Tick.
    void BeforeShow(SliderWindow& window) override { window.clockTimer->SetInterval(3'600'000); }

    // Real input through the window, so that Qt picks the receiver as it does for a user.
    QPoint InWindow(QWidget* control, QPoint local) const {
        // Window coordinates of a point given in a control's own coordinates.
        return control->mapTo(form.get(), local);
    }
    void Press(Qt::MouseButton button, QPoint windowPoint) {
        // The press goes to the window handle at a window point, leaving Qt to find the widget
        // under it.
        QTest::mousePress(form->windowHandle(), button, {}, windowPoint);
    }
    void Release(Qt::MouseButton button, QPoint windowPoint) {
        // The move first puts the pointer at the release point, so the release is delivered where
        // a user's pointer would be.
        QTest::mouseMove(form->windowHandle(), windowPoint);
        QTest::mouseRelease(form->windowHandle(), button, {}, windowPoint);
    }
    // A drag from the middle of a piece, 20 pixels the given way.
    void Drag(int piece, Direction d, Qt::MouseButton button = Qt::LeftButton) {
        platform::BitBtn* control = form->pieces[piece];
        const QPoint from = InWindow(control, control->rect().center());
        Press(button, from);
        Release(button, from + Step(d, 20));
    }
    // After a gesture each piece button must stand exactly at the position its piece has in the
    // model.
    void ExpectButtonsFollowTheBoard() {
        for (int i = 0; i < slider::PieceCount; ++i) {
            const Point at = form->Board().PiecePos[i];
            EXPECT_EQ(form->pieces[i]->pos(), QPoint(at.X, at.Y)) << "piece " << i;
        }
    }
};

TEST_F(SliderWindowTest, FormIsAFixedLimeFramedWindowInTheMiddleOfTheScreen) {
    // A 535 by 366 client area plus the 2-pixel frame on each side gives 539 by 370, so (538,369)
    // below is the bottom-right frame pixel.
    EXPECT_EQ(form->size(), QSize(535 + 2 * Frame, 366 + 2 * Frame));
    ExpectFixedCentredWindow(form.get(), QStringLiteral("华容道"));
    EXPECT_EQ(QFontInfo(form->font()).pixelSize(), 11);

    SaveShot(form.get(), "slider");
    const QImage image = form->grab().toImage();
    // Samples the frame's top-left corner, left edge, bottom-right corner and bottom edge, all
    // expected lime.
    for (QPoint frame : {QPoint(0, 0), QPoint(1, 200), QPoint(538, 369), QPoint(300, 368)})
        EXPECT_EQ(image.pixel(frame), qRgb(0, 255, 0)) << frame.x() << "," << frame.y();
    // Both panels navy inside a raised bevel.
    EXPECT_EQ(image.pixel(Frame + 85, Frame + 300), NavyRgb) << "exit cell beside its text";
    EXPECT_EQ(image.pixel(Frame + 310 + 5, Frame + 290), NavyRgb) << "side panel";
    EXPECT_EQ(image.pixel(Frame + 310 + 218, Frame + 100), NavyRgb) << "side panel, right";
    // The bevel's light edge at the board panel's left column and its dark edge at the panel's
    // last column, 309 pixels in.
    EXPECT_EQ(image.pixel(Frame, Frame + 100), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(Frame + 309, Frame + 100), qRgb(128, 128, 128));

    // The exit text is red on the empty exit cells.
    int reds = 0;
    // The label's geometry is relative to the board panel, which sits at the frame offset, so
    // shifting by Frame gives window pixels.
    const QRect exit = form->exitLabel->geometry().translated(Frame, Frame);
    for (int y = exit.top(); y <= exit.bottom(); ++y)
        for (int x = exit.left(); x <= exit.right(); ++x)
            reds += image.pixel(x, y) == qRgb(255, 0, 0);
    // Counting at least 100 red pixels in the label's rectangle allows for font rendering
    // differences instead of matching exact glyphs.
    EXPECT_GT(reds, 100);
}

// The board panel is the board's coordinate system; the side panel reads from top to bottom:
// the title, the poem, the clock, the two buttons side by side and the welcome text, each in
// its own place and each text inside its box.
TEST_F(SliderWindowTest, PanelsHoldTheirTextsAndButtonsEachInItsOwnPlace) {
    EXPECT_EQ(form->boardPanel->geometry(), QRect(Frame, Frame, 310, 366));
    EXPECT_EQ(form->sidePanel->geometry(), QRect(Frame + 310, Frame, 225, 366));

    // The exit text lies on the two empty exit cells, under no piece at the start.
    EXPECT_EQ(form->exitLabel->parentWidget(), form->boardPanel);
    // The two exit cells, each 74 by 71, starting at (80,290) in board coordinates.
    EXPECT_TRUE(QRect(80, 290, 2 * 74, 71).contains(form->exitLabel->geometry()));
    std::vector<QWidget*> board{form->exitLabel};
    board.insert(board.end(), form->pieces.begin(), form->pieces.end());
    ExpectInsideParent(board);
    ExpectNoOverlap(board);

    // A tick first, so the clock label has text whose fit and place can be checked.
    form->Tick();
    std::vector<QWidget*> side{form->titleLabel};
    side.insert(side.end(), form->verseLabels.begin(), form->verseLabels.end());
    side.insert(side.end(),
                {form->clockLabel, form->restartButton, form->quitButton, form->welcomeLabel});
    for (QWidget* control : side)
        EXPECT_EQ(control->parentWidget(), form->sidePanel) << Describe(control);
    ExpectInsideParent(side);
    ExpectNoOverlap(side);
    // Each control must lie lower than the one before it, except the quit button, which shares the
    // restart button's row and stands to its right.
    for (std::size_t i = 1; i < side.size(); ++i) {
        if (side[i] == form->quitButton) {
            EXPECT_EQ(side[i]->y(), form->restartButton->y()) << "the buttons share a row";
            EXPECT_GT(side[i]->x(), form->restartButton->x());
        } else {
            EXPECT_GT(side[i]->y(), side[i - 1]->y()) << Describe(side[i]);
        }
    }
    for (const QLabel* label :
         {form->exitLabel, form->titleLabel, form->clockLabel, form->welcomeLabel})
        ExpectTextFits(label);
    for (const QLabel* verse : form->verseLabels)
        ExpectTextFits(verse);
    ExpectTextFits(form->restartButton);
    ExpectTextFits(form->quitButton);

    const char* const poem[SliderWindow::VerseCount] = {
        "兵不在多，四个则行", "将不在广，五虎则灵", "斯是游戏，唯吾闲情", "曹操逃得快，小兵追得勤",
        "过关斩将，聚会四星", "华容小道，关羽动心", "私放曹操，报答恩情", "有诗云：华容游戏见真情",
    };
    for (int i = 0; i < SliderWindow::VerseCount; ++i)
        EXPECT_EQ(form->verseLabels[i]->text(), QString::fromUtf8(poem[i]));
    EXPECT_EQ(form->exitLabel->text(), QStringLiteral("出  口"));
    EXPECT_EQ(form->titleLabel->text(), QStringLiteral("华容小径"));
    EXPECT_EQ(form->restartButton->text(), QStringLiteral("重新开始"));
    EXPECT_EQ(form->quitButton->text(), QStringLiteral("退出游戏"));
    EXPECT_EQ(form->welcomeLabel->text(), QStringLiteral("Orvane软件  欢迎使用"));
}

TEST_F(SliderWindowTest, EachKindOfTextHasItsLook) {
    struct Look {
        const char* family;
        int pixelSize;
        QColor color;
        Qt::Alignment alignment;
        bool navyBackground;
    };
    // Exit, title and verse texts are centred across and top-aligned; only the clock is centred
    // both ways.
    const Qt::Alignment across = Qt::AlignHCenter | Qt::AlignTop;
    const Look exit{"AR PL UKai CN", 32, QColor(255, 0, 0), across, false};
    const Look title{"WenQuanYi Zen Hei", 20, Lime, across, true};
    const Look verse{"AR PL UMing CN", 14, Lime, across, true};
    const Look clock{"AR PL UMing CN", 14, QColor(255, 255, 0), Qt::AlignCenter, true};
    struct Styled {
        QLabel* label;
        const Look& look;
    };
    std::vector<Styled> texts{
        {form->exitLabel, exit}, {form->titleLabel, title}, {form->clockLabel, clock}};
    for (QLabel* line : form->verseLabels)
        texts.push_back({line, verse});
    for (const Styled& row : texts) {
        SCOPED_TRACE(Describe(row.label));
        EXPECT_EQ(row.label->alignment(), row.look.alignment);
        EXPECT_EQ(row.label->palette().color(QPalette::WindowText), row.look.color);
        const QFontInfo font(row.label->font());
        EXPECT_EQ(font.family(), QString::fromUtf8(row.look.family));
        EXPECT_EQ(font.pixelSize(), row.look.pixelSize);
        EXPECT_TRUE(font.bold());
        // Only labels that fill their background paint the palette's Window colour, so navy is
        // checked just for those.
        EXPECT_EQ(row.label->autoFillBackground(), row.look.navyBackground);
        if (row.look.navyBackground) {
            EXPECT_EQ(row.label->palette().color(QPalette::Window), Navy);
        }
    }

    QLabel* welcome = form->welcomeLabel;
    // Fixed in the side panel's coordinates and sized to its text's hint.
    EXPECT_EQ(welcome->pos(), QPoint(31, 337));
    EXPECT_EQ(welcome->size(), welcome->sizeHint()) << "sized to its text";
    EXPECT_EQ(QFontInfo(welcome->font()).family(), QStringLiteral("AR PL UKai CN"));
    EXPECT_EQ(QFontInfo(welcome->font()).pixelSize(), 16);
    EXPECT_TRUE(QFontInfo(welcome->font()).bold());
    EXPECT_TRUE(QFontInfo(welcome->font()).underline());
    EXPECT_EQ(welcome->palette().color(QPalette::WindowText), Lime);
    EXPECT_EQ(welcome->cursor().shape(), Qt::WhatsThisCursor);

    for (const QPushButton* button : {form->restartButton, form->quitButton})
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(SliderWindowTest, PiecesStandAtTheirPlacesShowingTheirPictures) {
    for (int i = 0; i < slider::PieceCount; ++i) {
        SCOPED_TRACE(i);
        platform::BitBtn* piece = form->pieces[i];
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->parentWidget(), form->boardPanel);
        const Point at = slider::StartPosition(i);
        const core::Size size = slider::PieceDimensions(i);
        EXPECT_EQ(piece->geometry(), QRect(at.X, at.Y, size.Width, size.Height));
        EXPECT_TRUE(piece->text().isEmpty());
        const QImage picture = Picture(i);
        EXPECT_EQ(picture.size(), piece->size()) << "the picture fits its button";
        // The button's glyph, converted the same way as Picture, must equal the file's pixels.
        EXPECT_EQ(piece->Glyph().toImage().convertToFormat(QImage::Format_RGB32), picture);
        // What is on screen is the picture.
        const QImage shown = form->grab(piece->geometry().translated(Frame, Frame)).toImage();
        for (QPoint p : {QPoint(size.Width / 2, size.Height / 2), QPoint(10, 10),
                         QPoint(size.Width - 8, size.Height - 8)})
            EXPECT_EQ(shown.pixel(p), picture.pixel(p)) << p.x() << "," << p.y();
    }
    EXPECT_EQ(form->Board().PiecePos, StartLayout());
    // Building and showing the window opens no message box.
    EXPECT_TRUE(Boxes().boxes.empty());
}

// Every piece and direction from the start: only the four moves into the exit cells go.
TEST_F(SliderWindowTest, ADragMovesThePieceOneCellAndItsButtonFollows) {
    for (int piece = 0; piece < slider::PieceCount; ++piece) {
        for (Direction d : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
            SCOPED_TRACE(testing::Message() << "piece " << piece << " way " << int(d));
            // Each case starts from the start layout, so no case depends on an earlier one.
            form->Restart();
            Drag(piece, d);
            // From the start only the pieces beside the two empty exit cells can move into them:
            // pieces 6 and 7 down, 8 right and 9 left.
            const bool legal =
                (piece == 6 && d == Direction::Down) || (piece == 7 && d == Direction::Down) ||
                (piece == 8 && d == Direction::Right) || (piece == 9 && d == Direction::Left);
            auto expected = StartLayout();
            if (legal) {
                // A move goes one whole cell, 71 pixels up or down and 74 across; piece 8 going
                // right goes from (6,290) to (80,290).
                const QPoint to = QPoint(expected[piece].X, expected[piece].Y) +
                                  Step(d, d == Direction::Up || d == Direction::Down ? 71 : 74);
                expected[piece] = {to.x(), to.y()};
            }
            EXPECT_EQ(form->Board().PiecePos, expected);
            ExpectButtonsFollowTheBoard();
        }
    }
    // None of these single moves solves the puzzle, so no box appears.
    EXPECT_TRUE(Boxes().boxes.empty());
}

TEST_F(SliderWindowTest, LeftReleaseOffThePieceStillMovesThePressedPiece) {
    struct Case {
        const char* where;
        int piece;
        QPoint release; // in the window
        Point to;
    };
    // The left button stays with the pressed piece, so the release point only sets the direction.
    // Piece 8 released over piece 9 or far right moves right one cell, piece 9 released left of
    // the window moves left, and piece 7 released 250 pixels below its press moves down.
    const Case cases[] = {
        {"over another piece", 8, InWindow(form->pieces[9], {40, 35}), {80, 290}},
        {"right of the window", 8, {700, 300}, {80, 290}},
        {"left of the window", 9, {-60, 330}, {154, 290}},
        {"below the window", 7, InWindow(form->pieces[7], {37, 285}), {154, 290}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        form->Restart();
        platform::BitBtn* piece = form->pieces[c.piece];
        Press(Qt::LeftButton, InWindow(piece, {37, 35}));
        Release(Qt::LeftButton, c.release);
        auto expected = StartLayout();
        expected[c.piece] = c.to;
        EXPECT_EQ(form->Board().PiecePos, expected);
        ExpectButtonsFollowTheBoard();
    }
}

// The right button is not captured by a picture button: its release goes to the piece
// under the pointer, in that piece's coordinates.
TEST_F(SliderWindowTest, RightReleaseGoesToThePieceUnderThePointer) {
    // Press on the large piece near its top-left, release over piece 8 right of where the
    // press was in piece 8's own coordinates: piece 8 moves right.
    const QPoint onLarge = InWindow(form->pieces[1], {10, 10});
    const QPoint onEight = InWindow(form->pieces[8], {60, 20});
    Press(Qt::RightButton, onLarge);
    Release(Qt::RightButton, onEight);
    auto expected = StartLayout();
    // Piece 8 moving right lands on the exit cell at (80,290).
    expected[8] = {80, 290};
    EXPECT_EQ(form->Board().PiecePos, expected);
    ExpectButtonsFollowTheBoard();

    // The same gesture with the left button goes to the large piece: far down, refused.
    form->Restart();
    Press(Qt::LeftButton, onLarge);
    Release(Qt::LeftButton, onEight);
    EXPECT_EQ(form->Board().PiecePos, StartLayout());

    struct Case {
        const char* where;
        QPoint release;
    };
    // With the right button, a release over no piece moves nothing.
    const Case nothing[] = {
        {"over an empty cell", InWindow(form->boardPanel, {90, 300})},
        {"over the side panel", InWindow(form->sidePanel, {100, 200})},
        {"outside the window", {700, 300}},
    };
    for (const Case& c : nothing) {
        SCOPED_TRACE(c.where);
        form->Restart();
        Press(Qt::RightButton, InWindow(form->pieces[8], {37, 35}));
        Release(Qt::RightButton, c.release);
        EXPECT_EQ(form->Board().PiecePos, StartLayout());
    }

    form->Restart();
    Drag(9, Direction::Left, Qt::RightButton);
    expected = StartLayout();
    expected[9] = {154, 290};
    EXPECT_EQ(form->Board().PiecePos, expected) << "on the pressed piece itself";
    ExpectButtonsFollowTheBoard();
}

TEST_F(SliderWindowTest, ClockRunsFromTheMomentTheWindowIsMade) {
    // Built without showing, so BeforeShow never runs and the timer keeps its own one-second
    // interval.
    SliderWindow unshown(nullptr);
    EXPECT_TRUE(unshown.clockTimer->Enabled());
    EXPECT_EQ(unshown.clockTimer->Interval(), 1000);
    EXPECT_EQ(unshown.Game().Seconds(), 0);
    // The label stays empty until the first tick writes it.
    EXPECT_TRUE(unshown.clockLabel->text().isEmpty());
    unshown.Tick();
    EXPECT_EQ(unshown.clockLabel->text(), QStringLiteral("已过时间：1秒"));
    unshown.Tick();
    EXPECT_EQ(unshown.clockLabel->text(), QStringLiteral("已过时间：2秒"));

    // And a real one.
    unshown.clockTimer->SetInterval(platform::Timer::MinimumInterval);
    EXPECT_TRUE(QTest::qWaitFor([&] { return unshown.Game().Seconds() >= 3; }, 5000));
    EXPECT_EQ(unshown.clockLabel->text(),
              QStringLiteral("已过时间：%1秒").arg(unshown.Game().Seconds()));
}

// The shortest solution, played with real mouse gestures; then the win boxes.
TEST_F(SliderWindowTest, SolvingShowsBothWinBoxesAndStopsTheClockBetweenThem) {
    // Any count other than 116 fails the test before a move is played.
    const std::vector<Move> solution = ShortestSolution();
    ASSERT_EQ(solution.size(), 116u);
    // Two ticks before the final move give two seconds; the tick inside the first box's callback
    // makes the three seconds the second box reports.
    form->Tick();
    form->Tick();
    // Plays every move but the last, checking after each that no box opened early.
    for (std::size_t n = 0; n + 1 < solution.size(); ++n) {
        Drag(solution[n].piece, solution[n].direction);
        ASSERT_TRUE(Boxes().boxes.empty()) << "move " << n;
    }
    ExpectButtonsFollowTheBoard();

    // The clock ticks on while the first box is open; that time counts.
    std::vector<bool> clockRunning;
    // Runs as each box is shown: records whether the clock is running then and ticks once, during
    // the first box only.
    Boxes().onBox = [&](const platform::MessageBoxRecord&) {
        clockRunning.push_back(form->clockTimer->Enabled());
        if (clockRunning.size() == 1)
            form->Tick();
    };
    Drag(solution.back().piece, solution.back().direction);
    ASSERT_TRUE(form->Board().IsSolved());
    // The large piece, piece 1, stands on the exit cells at (80,219) once solved.
    EXPECT_EQ(form->pieces[1]->pos(), QPoint(80, 219));
    SaveShot(form.get(), "slider_solved");
    ASSERT_EQ(Boxes().boxes.size(), 2u);
    const QString texts[] = {QStringLiteral("你胜利了！你真行！"),
                             QStringLiteral("你胜利了！你真行！，你所花时间为：3秒")};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Boxes().boxes[i].text, texts[i]);
        EXPECT_EQ(Boxes().boxes[i].title, QStringLiteral("恭喜"));
        EXPECT_EQ(Boxes().boxes[i].icon, QMessageBox::NoIcon);
        EXPECT_EQ(Boxes().boxes[i].owner, form.get());
    }
    // The clock ran while the first box was open and was stopped by the time the second appeared.
    EXPECT_EQ(clockRunning, (std::vector<bool>{true, false}));
    EXPECT_FALSE(form->clockTimer->Enabled());

    // Every release while solved, also one that moves nothing, shows both boxes again with
    // the same time, since the clock stays stopped.
    Boxes().Clear();
    Drag(1, Direction::Down);
    ASSERT_EQ(Boxes().boxes.size(), 2u);
    // Still three seconds, since the stopped clock added nothing.
    EXPECT_EQ(Boxes().boxes[1].text, texts[1]);

    // Off the exit the way it came, and back: no box on the way off.
    const Direction came = solution.back().direction;
    // Reverses the last move's direction to take the large piece off the exit the way it came.
    const Direction back = came == Direction::Up     ? Direction::Down
                           : came == Direction::Down ? Direction::Up
                           : came == Direction::Left ? Direction::Right
                                                     : Direction::Left;
    Boxes().Clear();
    Drag(1, back);
    EXPECT_FALSE(form->Board().IsSolved());
    EXPECT_TRUE(Boxes().boxes.empty());
    Drag(1, came);
    EXPECT_EQ(Boxes().boxes.size(), 2u);

    // Restart puts the pieces back and starts the clock from 0.
    Boxes().Clear();
    QTest::mouseClick(form->restartButton, Qt::LeftButton);
    EXPECT_EQ(form->Board().PiecePos, StartLayout());
    ExpectButtonsFollowTheBoard();
    EXPECT_TRUE(form->clockTimer->Enabled());
    EXPECT_EQ(form->Game().Seconds(), 0);
    // The seconds are back at 0, but the label keeps the last text until Tick rewrites it.
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("已过时间：3秒")) << "until the next tick";
    form->Tick();
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("已过时间：1秒"));
    // A move after restart works on the start layout again and opens no box.
    Drag(8, Direction::Right);
    EXPECT_EQ(form->Board().PiecePos[8], (Point{80, 290}));
    EXPECT_TRUE(Boxes().boxes.empty());
}

TEST_F(SliderWindowTest, RestartPutsThePiecesBackAndKeepsTheLabelUntilTheNextTick) {
    Drag(8, Direction::Right);
    Drag(6, Direction::Down);
    form->Tick();
    // The timer is switched off before restart to show that restart turns it back on.
    form->clockTimer->SetEnabled(false);
    QTest::mouseClick(form->restartButton, Qt::LeftButton);
    EXPECT_EQ(form->Board().PiecePos, StartLayout());
    ExpectButtonsFollowTheBoard();
    EXPECT_TRUE(form->clockTimer->Enabled());
    EXPECT_EQ(form->Game().Seconds(), 0);
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("已过时间：1秒"));
}

TEST_F(SliderWindowTest, WelcomeTextTurnsRedUnderThePointer) {
    // The enter event is sent straight to the label at a point inside it, without moving the
    // pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(form->welcomeLabel, &enter);
    EXPECT_EQ(form->welcomeLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form->welcomeLabel, &leave);
    EXPECT_EQ(form->welcomeLabel->palette().color(QPalette::WindowText), Lime);
}

// --- with the launcher ----------------------------------------------------------------

class SliderFromLauncher : public WithLauncher {
  protected:
    // True while a SliderWindow exists, used to check that the puzzle is gone after closing or
    // failing.
    static bool PuzzleExists() { return Exists<SliderWindow>(); }
};

// The about window from the welcome text: the clock stops while it is open, and the
// launcher, which its handler shows again, is hidden again while the puzzle stays.
TEST_F(SliderFromLauncher, WelcomeTextOpensAboutAndKeepsTheLauncherHidden) {
    bool aboutSeen = false, clockStoppedDuringAbout = false;
    bool launcherHiddenAfter = false, clockRunningAfter = false;
    // The launcher shows the puzzle modally, so these checks run inside the handler while the
    // puzzle's modal loop is open; the nested handler does the same for the about window.
    WhenModalShown([&](QWidget* modal) {
        auto* puzzle = qobject_cast<SliderWindow*>(modal);
        ASSERT_TRUE(puzzle);
        puzzle->clockTimer->SetEnabled(false); // started again by the about steps
        WhenModalShown([&](QWidget* about) {
            aboutSeen = about != puzzle && about->windowTitle() == QStringLiteral("关于Zirel");
            clockStoppedDuringAbout = !puzzle->clockTimer->Enabled();
            about->close();
        });
        // Clicking the welcome text opens the about window, which the inner handler checks and
        // closes.
        QTest::mouseClick(puzzle->welcomeLabel, Qt::LeftButton);
        ProcessEvents();
        launcherHiddenAfter = !launcher->isVisible();
        clockRunningAfter = puzzle->clockTimer->Enabled();
        // Closing the puzzle ends its modal loop and returns control to the launcher click below.
        puzzle->close();
    });
    QTest::mouseClick(launcher->sliderButton, Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(aboutSeen);
    EXPECT_TRUE(clockStoppedDuringAbout);
    EXPECT_TRUE(launcherHiddenAfter);
    EXPECT_TRUE(clockRunningAfter);
    EXPECT_TRUE(launcher->isVisible()) << "back when the puzzle closes";
    EXPECT_FALSE(PuzzleExists());
}

// The folder's DAT holds the piece pictures, one of them unreadable, and the pictures are
// looked for there.
void UsePicturesWithOneBroken(ScratchAssets& folder, const char* broken) {
    // Fills DAT with every picture the puzzle loads, writing a short text that is not a valid
    // picture in place of the one named broken.
    for (const char* name : PictureFiles) {
        const QString file = QStringLiteral("DAT/%1.bmp").arg(name);
        if (qstrcmp(name, broken) == 0)
            folder.Put(file, "BM this is no picture");
        else
            folder.Copy(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file, file);
    }
    // Points asset lookup at the scratch folder.
    folder.UseAsAssets();
}

TEST_F(SliderFromLauncher, UnreadablePictureShowsTheErrorAndTheLauncherStays) {
    {
        // The scratch folder is in use only inside this scope, so the puzzle is built and fails
        // while the broken picture is being looked up.
        ScratchAssets pictures;
        UsePicturesWithOneBroken(pictures, "18");
        // Building the window directly throws; the launcher click below must instead turn the same
        // failure into a message box.
        EXPECT_THROW(SliderWindow puzzle(nullptr), platform::Error);
        QTest::mouseClick(launcher->sliderButton, Qt::LeftButton);
    }
    // Pending events deliver the error box; the launcher must stay shown and no puzzle may remain.
    ProcessEvents();
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].text, QStringLiteral("Bitmap image is not valid"));
    EXPECT_EQ(Boxes().boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(launcher->isVisible());
    EXPECT_EQ(launcher->State(), launcher::LauncherState::Shown);
    EXPECT_FALSE(PuzzleExists());
}

// No picture in the current folder nor beside the program. Only a copy of the test
// program in a folder of its own has none beside it: that copy runs this test, which only
// such a copy registers, started by the one below.
class SliderInAFolderWithoutPictures : public SliderFromLauncher {
  public:
    static constexpr const char* Switch = "MELVO_SLIDER_NO_PICTURES";

    void TestBody() override {
        // Both places the pictures are looked for, the working folder and the program's folder,
        // must lack them for this test to check anything.
        ASSERT_FALSE(QFile::exists(QStringLiteral("DAT/21.bmp")));
        ASSERT_FALSE(QFile::exists(QCoreApplication::applicationDirPath() + "/DAT/21.bmp"));
        QTest::mouseClick(launcher->sliderButton, Qt::LeftButton);
        ProcessEvents();
        ASSERT_EQ(Boxes().boxes.size(), 1u);
        // The message names the relative path of the first entry of PictureFiles.
        EXPECT_EQ(Boxes().boxes[0].text, QStringLiteral("Cannot open file DAT/21.bmp"));
        EXPECT_EQ(Boxes().boxes[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(launcher->isVisible());
        EXPECT_FALSE(PuzzleExists());
    }
};

// Runs during static initialisation, before any test runs, and registers the test only when the
// switch is exactly "1", so an ordinary run never sees it.
const bool registeredInTheCopy = [] {
    const char* value = std::getenv(SliderInAFolderWithoutPictures::Switch);
    if (value && std::string(value) == "1") {
        ::testing::RegisterTest(
            "SliderInAFolderWithoutPictures", "MissingPictureNamesTheFileAndTheLauncherStays",
            nullptr, nullptr, __FILE__, __LINE__,
            []() -> SliderFromLauncher* { return new SliderInAFolderWithoutPictures; });
    }
    return true;
}();

// Runs the test program again from an empty temporary folder beside it, with the switch set, and
// checks that the one test registered there passed.
TEST(SliderWithoutPictures, MissingPictureNamesTheFileAndTheLauncherStays) {
    // Beside the test program, so that a hard link can be made.
    QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/slider-no-pictures-XXXXXX");
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("window_tests"));
    const QByteArray source = QCoreApplication::applicationFilePath().toLocal8Bit();
    // A hard link where the file system allows it, a copy elsewhere.
    if (::link(source.constData(), program.toLocal8Bit().constData()) != 0) {
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program));
    }
    QProcess child;
    // The child's working folder is the empty temporary folder, which is also its program folder,
    // so neither holds DAT.
    child.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(SliderInAFolderWithoutPictures::Switch),
                       QStringLiteral("1"));
    environment.remove(QStringLiteral("MELVO_SCREENSHOT_DIR"));
    child.setProcessEnvironment(environment);
    // Merged channels put the child's error output into the text the expectations below print on
    // failure.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, {QStringLiteral("--gtest_filter=SliderInAFolderWithoutPictures.*")});
    ASSERT_TRUE(child.waitForFinished(60'000)) << "the child did not end";
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // Needs exactly one passing test and no skip, so a child that registered nothing or skipped
    // fails here.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test.")) &&
                !output.contains(QStringLiteral("SKIPPED")))
        << output.toStdString();
}

TEST_F(SliderWindowTest, LooksAsItsReferencePicture) {
    // Compares the whole window with the stored "slider" reference picture.
    ExpectLooksLikeReference(form.get(), "slider");
}

} // namespace
