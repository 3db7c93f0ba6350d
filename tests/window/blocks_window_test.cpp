/*
 * Tests the falling-brick window BlocksWindow through its widgets, menu items, keys, step timer
 * and rendered pixels. The fixture opens a fresh window for each case with a fixed clock value,
 * chosen by ClockForType so every brick drawn is of a known type. It records media requests
 * instead of playing them, and logs what the window asks of its launcher through the opener
 * callbacks. Most tests start a game with Enter, switch off the real timer and call Step
 * themselves, so brick positions are fixed, then inspect the BrickBoard model and grabs of the
 * client area. A second fixture opens the game from the real launcher to check modal windows and
 * launcher visibility.
 */
#include "LauncherFixture.h"
#include "LayoutChecks.h"
#include "ReferencePicture.h"
#include "ScratchAssets.h"
#include "ShownForm.h"
#include "WindowTest.h"

#include "blocks/BlocksWindow.h"
#include "platform/Media.h"

#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using blocks::BrickBoard;
using blocks::GridCell;
using platform::MenuItem;

// These colours are compared as exact pixels, so they must match what the window paints with no
// blending.
const QRgb Navy = qRgb(0, 0, 128);
const QRgb Green = qRgb(0, 128, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Lime = qRgb(0, 255, 0);
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

// What a media call asked for, and its file as the window wrote it.
using MediaCall = std::pair<platform::MediaRecord::Kind, QString>;

// A fixed clock value whose draws all give the brick type wanted.
std::uint32_t ClockForType(std::int32_t type) {
    // Searches upward from 0 for the first value whose freshly built throwaway board draws the
    // wanted type next.
    for (std::uint32_t ms = 0;; ++ms) {
        if (BrickBoard([ms] { return ms; }).NextType() == type)
            return ms;
    }
}

class BlocksWindowTest : public ShownForm<BlocksWindow> {
  protected:
    void SetUp() override { Open(ClockForType(1)); }
    void TearDown() override {
        // The window is destroyed while the recorder still catches any media calls its closing
        // makes. Only then is the media layer shut down and the recorder removed, and the last
        // event pass runs queued deferred deletes.
        form.reset();
        platform::ShutdownMedia();
        platform::SetMediaRecorder(nullptr);
        ProcessEvents();
    }

    // A new window whose bricks are all of the type the clock value draws.
    void Open(std::uint32_t ms) {
        // Dropping the old window first lets its closing calls happen before the log and counters
        // below are reset, so they start empty for the new window.
        form.reset();
        Boxes().Clear();
        mediaCalls.clear();
        // The recorder keeps each request and returns false. The music tests treat this as holding
        // the tune back from the device, so no sound plays.
        platform::SetMediaRecorder([this](const platform::MediaRecord& record) {
            mediaCalls.push_back(record);
            return false;
        });
        // Make() reads clockValue, so it must be set before ShownForm::Open builds the window.
        clockValue = ms;
        aboutShown = 0;
        launcherShown.clear();
        ShownForm::Open();
    }
    // The opener records what the window asks of it.
    std::unique_ptr<BlocksWindow> Make() override {
        // The first callback counts about-window requests; the second logs each launcher
        // visibility the window asks for.
        const platform::Opener opener{[this] { ++aboutShown; },
                                      [this](bool visible) { launcherShown.push_back(visible); }};
        // The clock captures the value by copy, so a later Open with another value does not change
        // this window's bricks.
        return std::make_unique<BlocksWindow>(nullptr, opener, [ms = clockValue] { return ms; });
    }

    BrickBoard& Board() { return form->Board(); }
    QImage Shot() { return form->Client()->grab().toImage(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form.get(), key, modifiers);
    }
    // Steps come from the test only.
    void StopRealTicks() { form->stepTimer->SetEnabled(false); }
    // A new game whose first brick is in the well.
    void StartWithBrick() {
        // Enter starts the game, the real timer is then disabled, and one manual Step puts the
        // first brick in the well. ProcessEvents lets the repaint run before any pixels are
        // grabbed.
        Key(Qt::Key_Return);
        StopRealTicks();
        form->Step();
        ProcessEvents();
    }
    void FillRow(int row) {
        // Sets every cell of the row to 1, so a later landing or down key finds the row full.
        for (int col = 0; col < Board().Cols(); ++col)
            Board().SetCell(row, col, 1);
    }
    // The media calls so far.
    std::vector<MediaCall> MediaCalls() const {
        // Each record is reduced to its kind and the file name as given, without the resolved
        // path, so expected calls can be compared without knowing where the assets lie.
        std::vector<MediaCall> calls;
        for (const platform::MediaRecord& record : mediaCalls)
            calls.emplace_back(record.kind, record.given);
        return calls;
    }

    std::vector<platform::MediaRecord> mediaCalls;
    std::uint32_t clockValue = 0;
    int aboutShown = 0;
    std::vector<bool> launcherShown; // each visibility the window asked of the launcher
};

TEST_F(BlocksWindowTest, FormIsAFixedDialogInTheMiddleOfTheScreen) {
    // The client area is exactly 567 x 382, and the window is as wide but taller by the height of
    // its menu bar.
    EXPECT_EQ(form->Client()->size(), QSize(567, 382));
    EXPECT_EQ(form->width(), 567);
    EXPECT_GT(form->height(), 382) << "the menu bar lies above the client area";
    ExpectFixedCentredWindow(form.get(), QStringLiteral("rez"));
    EXPECT_EQ(QFontInfo(form->font()).pixelSize(), 11);
}

TEST_F(BlocksWindowTest, ControlsStandWhereTheLayoutPutsThem) {
    platform::Image* image = form->hintsPicture;
    EXPECT_EQ(image->parentWidget(), form->Client());
    // This position is in client coordinates, because the picture's parent is the client area.
    EXPECT_EQ(image->pos(), QPoint(485, 12));
    ASSERT_TRUE(image->HasPicture()) << "DAT/20.bmp beside the program";
    EXPECT_EQ(image->size(), image->Picture().size()) << "sized to its picture";
    EXPECT_EQ(image->cursor().shape(), Qt::WhatsThisCursor);

    platform::Label* label = form->studioLabel;
    EXPECT_EQ(label->parentWidget(), form->Client());
    EXPECT_EQ(label->text(), QStringLiteral("Orvane软件"));
    EXPECT_EQ(label->pos(), QPoint(480, 316));
    EXPECT_EQ(label->height(), 57);
    EXPECT_GE(label->width(), 76);
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(label->autoFillBackground()) << "transparent";
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb(), Lime);
    const QFontInfo font(label->font());
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.family(), QStringLiteral("AR PL UKai CN"));

    EXPECT_EQ(form->divider->geometry(), QRect(436, 8, 32, 366));
    const QImage bevel = form->divider->grab().toImage();
    // A raised line along the right edge: shadow, then highlight.
    int shadow = -1, light = -1;
    // Scans row 100 of the 32-pixel divider from left to right. The last grey pixel and the last
    // white pixel must be neighbours at x of 28 or more: a grey line with a white one just after
    // it, near the right edge.
    for (int x = 0; x < 32; ++x) {
        if (bevel.pixel(x, 100) == qRgb(128, 128, 128))
            shadow = x;
        if (bevel.pixel(x, 100) == White)
            light = x;
    }
    EXPECT_GE(shadow, 28);
    EXPECT_EQ(light, shadow + 1);
    // x = 451 lies inside the divider's span of 436 to 467 in client coordinates, so navy there
    // means the divider paints nothing over the background.
    EXPECT_EQ(Shot().pixel(451, 100), Navy) << "nothing drawn inside the divider";
}

// The picture, the label and the divider stand clear of one another and of the well, and
// the label's text shows whole.
TEST_F(BlocksWindowTest, ControlsAreClearOfTheWellAndOfEachOther) {
    ExpectTidyLayout(form->Client(), form.get());
    // The well starts 10 pixels in: 10 columns of 30 pixels, plus its right edge line at x = 310.
    const QRect well(10, 10, 301, 360);
    for (const QWidget* control :
         {static_cast<QWidget*>(form->hintsPicture), static_cast<QWidget*>(form->studioLabel),
          static_cast<QWidget*>(form->divider)}) {
        SCOPED_TRACE(Describe(control));
        EXPECT_FALSE(control->geometry().intersects(well));
    }
    ExpectTextFits(form->studioLabel);
}

TEST_F(BlocksWindowTest, LabelLightsUpUnderThePointer) {
    // Enter and Leave are sent straight to the label with no real pointer. Hovering adds italic
    // and underline and turns the text yellow; leaving goes back to bold lime.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(form->studioLabel, &enter);
    QFont font = form->studioLabel->font();
    EXPECT_TRUE(font.bold() && font.italic() && font.underline());
    EXPECT_EQ(form->studioLabel->palette().color(QPalette::WindowText).rgb(), qRgb(255, 255, 0));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form->studioLabel, &leave);
    font = form->studioLabel->font();
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic() || font.underline());
    EXPECT_EQ(form->studioLabel->palette().color(QPalette::WindowText).rgb(), Lime);
}

// The item reached from the menu bar through these captions, or null.
MenuItem* ItemAt(const platform::MainMenu& menu, const std::vector<const char*>& path) {
    // Walks down one menu level per caption, matching captions exactly after UTF-8 conversion. A
    // caption missing at any level gives null, and so does an empty path.
    const std::vector<std::unique_ptr<MenuItem>>* items = &menu.Items();
    MenuItem* found = nullptr;
    for (const char* caption : path) {
        const auto item = std::find_if(items->begin(), items->end(), [caption](const auto& item) {
            return item->Caption() == QString::fromUtf8(caption);
        });
        if (item == items->end())
            return nullptr;
        found = item->get();
        items = &found->Items();
    }
    return found;
}

// Every item that runs a command, depth first.
void CollectCommands(const std::vector<std::unique_ptr<MenuItem>>& items,
                     std::vector<MenuItem*>& commands) {
    // Submenu parents are descended into and separators skipped, so only leaves that are not
    // separators count as commands.
    for (const auto& item : items) {
        if (!item->Items().empty())
            CollectCommands(item->Items(), commands);
        else if (!item->IsSeparator())
            commands.push_back(item.get());
    }
}

// Each command is found by its captions from the menu bar and does its job in a fresh
// window; there is no item without a job here.
TEST_F(BlocksWindowTest, EveryMenuItemIsThereAndDoesItsJob) {
    // Each job holds the captions that lead to its item, a preparation run on the fresh window,
    // and a check that the click did its work.
    struct Job {
        std::vector<const char*> path;
        std::function<void(BlocksWindow&)> before;
        std::function<bool(BlocksWindow&)> done;
    };
    const auto nothing = [](BlocksWindow&) {};
    const auto started = [](BlocksWindow& f) { f.Start(); };
    const auto closed = [](BlocksWindow& f) { return !f.isVisible(); };
    std::vector<Job> jobs = {
        {{"开始游戏"},
         nothing,
         [](BlocksWindow& f) { return !f.Game().Idle() && f.stepTimer->Enabled(); }},
        {{"暂停游戏"}, started, [](BlocksWindow& f) { return f.Game().Paused(); }},
        {{"结束此局"}, started, [](BlocksWindow& f) { return f.Game().Idle(); }},
        {{"退出程序"}, nothing, closed},
        {{"游戏选项", "背景音乐"}, nothing, [](BlocksWindow& f) { return f.Game().MusicOn(); }},
        {{"游戏选项", "显示网格"}, nothing, [](BlocksWindow& f) { return !f.Game().ShowGrid(); }},
        {{"游戏选项", "游戏提示"},
         nothing,
         [](BlocksWindow&) {
             return Boxes().boxes.size() == 1 &&
                    Boxes().boxes[0].title == QStringLiteral("Melvo游戏集V1.21提示：");
         }},
        {{"游戏选项", "关于..."}, nothing, [this](BlocksWindow&) { return aboutShown == 1; }},
        {{"游戏选项", "退出"}, nothing, closed},
    };
    const char* const sizes[] = {"12-10", "18-15", "24-20", "30-25"};
    const int rows[] = {12, 18, 24, 30};
    // Before each size click the window is set to the next size, (i + 1) % 4, so the click must
    // really change the rows. For example, "12-10" starts from size 1 (18 rows) and must end at
    // 12.
    for (int i = 0; i < 4; ++i)
        jobs.push_back({{"游戏选项", "游戏区域", sizes[i]},
                        [i](BlocksWindow& f) { f.ChooseSize((i + 1) % 4); },
                        [i, &rows](BlocksWindow& f) { return f.Board().Rows() == rows[i]; }});
    const char* const levels[] = {"1.A",     "2.AA",     "3.AAA",      "4.AAAA",
                                  "5.AAAAA", "6.AAAAAA", "7.终级快跑", "8.神影重现"};
    // The same rotation applies to levels: level 7's item is clicked after the window was set to
    // level 0.
    for (int i = 0; i < 8; ++i)
        jobs.push_back({{"游戏选项", "游戏级别", levels[i]},
                        [i](BlocksWindow& f) { f.ChooseLevel((i + 1) % 8); },
                        [i](BlocksWindow& f) { return f.Board().Level() == i; }});

    for (const Job& job : jobs) {
        SCOPED_TRACE(job.path.back());
        // Each job gets a fresh window. The box log is cleared after the preparation, so only
        // boxes raised by the click itself are counted.
        Open(ClockForType(1));
        job.before(*form);
        Boxes().Clear();
        MenuItem* item = ItemAt(*form->mainMenu, job.path);
        ASSERT_TRUE(item);
        item->Click();
        EXPECT_TRUE(job.done(*form));
    }
    std::vector<MenuItem*> commands;
    CollectCommands(form->mainMenu->Items(), commands);
    // Each job reaches its own item, so equal counts leave no command without a job.
    EXPECT_EQ(commands.size(), jobs.size());
}

TEST_F(BlocksWindowTest, OnlyTheGridAndMusicItemsCarryMarksAndOnlyExitAShortcut) {
    // Grid starts checked and music unchecked. Below, no command other than the grid item may
    // carry a mark, and none other than exit a shortcut.
    EXPECT_TRUE(form->gridItem->Checked());
    EXPECT_FALSE(form->musicItem->Checked());
    std::vector<MenuItem*> commands;
    CollectCommands(form->mainMenu->Items(), commands);
    for (MenuItem* item : commands) {
        SCOPED_TRACE(item->Caption().toStdString());
        if (item != form->gridItem) {
            EXPECT_FALSE(item->Checked());
        }
        if (item != form->exitItem) {
            EXPECT_TRUE(item->ShortCut().isEmpty());
        }
    }
    EXPECT_EQ(form->exitItem->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// Separators are lines only: the "-" they are made from shows nowhere.
TEST_F(BlocksWindowTest, SeparatorsShowNoDash) {
    // The submenu is polished and sized without being shown, so grab() and actionGeometry()
    // reflect its real layout.
    QMenu* menu = form->optionsMenu->Submenu();
    ASSERT_TRUE(menu);
    menu->ensurePolished();
    menu->adjustSize();
    const QImage image = menu->grab().toImage();
    int separators = 0;
    for (const auto& separator : form->optionsMenu->Items()) {
        if (!separator->IsSeparator())
            continue;
        ++separators;
        const QRect row = menu->actionGeometry(separator->Action());
        ASSERT_FALSE(row.isEmpty());
        // Counts pixels darker than grey 100 in the leftmost 14 columns of each separator row,
        // where a drawn dash would appear. Any such pixel fails the check.
        int dark = 0;
        for (int x = row.left(); x < row.left() + 14; ++x)
            for (int y = row.top(); y <= row.bottom(); ++y)
                dark += qGray(image.pixel(x, y)) < 100;
        EXPECT_EQ(dark, 0) << "separator " << separators;
    }
    EXPECT_EQ(separators, 3);
}

TEST_F(BlocksWindowTest, SizeAndLevelItemsSetTheModel) {
    const int rows[] = {12, 18, 24, 30};
    // i-- > 0 counts down from size() - 1 to 0 without the unsigned index wrapping in the test.
    // Each click must set the rows and leave no check mark.
    for (std::size_t i = form->sizeItems.size(); i-- > 0;) {
        form->sizeItems[i]->Click();
        EXPECT_EQ(Board().Rows(), rows[i]);
        EXPECT_FALSE(form->sizeItems[i]->Checked());
    }
    for (std::size_t i = 0; i < form->levelItems.size(); ++i) {
        form->levelItems[i]->Click();
        EXPECT_EQ(Board().Level(), static_cast<int>(i));
        EXPECT_FALSE(form->levelItems[i]->Checked());
    }
    // The last level clicked, index 7, must give the eighth level's text.
    EXPECT_EQ(Board().LevelText(), "第八级: 神影重现");
}

// The pen of the previous paint outlines the client area: black the first time only.
TEST(BlocksWindowPaint, FirstPaintOutlinesInBlackLaterOnesInLime) {
    // The window is never shown: each grab() paints it off screen, and the outline colour depends
    // on the pen left over from the paint before.
    BlocksWindow form(nullptr);
    const QImage first = form.Client()->grab().toImage();
    EXPECT_EQ(first.pixel(0, 0), Black);
    EXPECT_EQ(first.pixel(566, 381), Black);
    EXPECT_EQ(first.pixel(25, 369), Black) << "the well's outline";
    EXPECT_EQ(first.pixel(1, 1), Navy);
    const QImage second = form.Client()->grab().toImage();
    EXPECT_EQ(second.pixel(0, 0), Lime);
    EXPECT_EQ(second.pixel(566, 381), Lime);
    EXPECT_EQ(second.pixel(300, 0), Lime);
    EXPECT_EQ(second.pixel(25, 369), Lime);
    EXPECT_EQ(second.pixel(1, 1), Navy);
}

// cell is the pixel size of one square. Rows times cell is 360 and columns times cell is 300 for
// every size, for example 12 x 30 and 30 x 12.
struct SizeCase {
    int item; // of the size items
    int rows, cols, cell;
};

const SizeCase Sizes[] = {
    {0, 12, 10, 30},
    {1, 18, 15, 20},
    {2, 24, 20, 15},
    {3, 30, 25, 12},
};

TEST_F(BlocksWindowTest, WellIsGreenWithLimeGridLinesOnNavy) {
    for (const SizeCase& size : Sizes) {
        SCOPED_TRACE(size.rows);
        form->sizeItems[size.item]->Click();
        ProcessEvents();
        const QImage image = Shot();
        const int c = size.cell;
        EXPECT_EQ(image.pixel(5, 5), Navy);
        EXPECT_EQ(image.pixel(380, 200), Navy);
        EXPECT_EQ(image.pixel(335, 195), Navy) << "no side panel before a game";
        EXPECT_EQ(image.pixel(320, 100), Navy) << "right of the well";
        EXPECT_EQ(image.pixel(100, 375), Navy) << "below the well";
        // Lines fall every cell pixels from the well's corner at (10, 10). Sampling half a cell
        // along each line avoids the crossings, and cell centres must show green.
        for (int i = 0; i <= size.rows; ++i)
            EXPECT_EQ(image.pixel(10 + c / 2, 10 + i * c), Lime) << "row line " << i;
        for (int j = 0; j <= size.cols; ++j)
            EXPECT_EQ(image.pixel(10 + j * c, 10 + c / 2), Lime) << "column line " << j;
        for (const QPoint cell : {QPoint(0, 0), QPoint(size.cols - 1, size.rows - 1)})
            EXPECT_EQ(image.pixel(10 + cell.x() * c + c / 2, 10 + cell.y() * c + c / 2), Green);
        // The right edge sits at 10 + 300 = 310 for every size, with navy one pixel further out.
        EXPECT_EQ(image.pixel(310, 10 + c / 2), Lime) << "the well's right edge";
        EXPECT_EQ(image.pixel(311, 10 + c / 2), Navy);
        if (c == 12)
            SaveShot(form.get(), "blocks_idle_30_25");
        if (c == 30)
            SaveShot(form.get(), "blocks_idle_12_10");
    }
}

TEST_F(BlocksWindowTest, GridItemHidesAndShowsTheLines) {
    // Two clicks from the default, where the grid is on: the first hides the lines and the second
    // restores them. While they are hidden, line pixels show the cell green inside the well and
    // navy at y = 370 below it.
    for (const bool shown : {false, true}) {
        form->gridItem->Click();
        ProcessEvents();
        EXPECT_EQ(form->Game().ShowGrid(), shown);
        EXPECT_EQ(form->gridItem->Checked(), shown);
        const QImage image = Shot();
        EXPECT_EQ(image.pixel(40, 25), shown ? Lime : Green);
        EXPECT_EQ(image.pixel(25, 40), shown ? Lime : Green);
        EXPECT_EQ(image.pixel(25, 370), shown ? Lime : Navy) << "the last row line";
        EXPECT_EQ(image.pixel(10, 100), Lime) << "the well's outline stays";
    }
}

// A cell: black left and bottom edges, lime top and right edges, a red centre framed in lime.
void ExpectCell(const QImage& image, int x, int y, int size) {
    SCOPED_TRACE(testing::Message() << "cell at " << x << ", " << y << " size " << size);
    // Offsets are measured from the cell's top-left corner in client pixels. x + 2 and x + size -
    // 3 are on the lime frame, and x + 3 is the first red column.
    const int half = size / 2;
    EXPECT_EQ(image.pixel(x + 1, y + half), Black);
    EXPECT_EQ(image.pixel(x + half, y + size - 1), Black);
    EXPECT_EQ(image.pixel(x + half, y + 1), Lime);
    EXPECT_EQ(image.pixel(x + size - 1, y + half), Lime);
    EXPECT_EQ(image.pixel(x + 2, y + half), Lime);
    EXPECT_EQ(image.pixel(x + size - 3, y + half), Lime);
    EXPECT_EQ(image.pixel(x + 3, y + half), Red);
    EXPECT_EQ(image.pixel(x + half, y + half), Red);
}

TEST_F(BlocksWindowTest, OccupiedCellsLookRaisedInEverySize) {
    for (const SizeCase& size : Sizes) {
        SCOPED_TRACE(size.rows);
        form->sizeItems[size.item]->Click();
        // Cells are set directly on the model, so update() is needed to make the window repaint
        // them.
        Board().SetCell(0, 0, 1);
        Board().SetCell(size.rows - 1, size.cols - 1, 1);
        form->update();
        ProcessEvents();
        const QImage image = Shot();
        const int c = size.cell;
        ExpectCell(image, 10, 10, c);
        ExpectCell(image, 10 + (size.cols - 1) * c, 10 + (size.rows - 1) * c, c);
        // The centre of column 1 in the top row is the neighbour of the top-left cell, which stays
        // empty.
        EXPECT_EQ(image.pixel(10 + c + c / 2, 10 + c / 2), Green) << "its neighbour is empty";
    }
}

TEST_F(BlocksWindowTest, KeysBeforeTheFirstGameChangeNothing) {
    const BrickBoard::Grid before = Board().Board();
    const blocks::BrickCells brick = Board().Brick();
    // Every steering key, Space and Escape, with and without Shift and each pressed twice before
    // any Enter, must leave the board, brick, run state, timer and menu unchanged and raise no
    // box.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_A, Qt::Key_S,
                        Qt::Key_D, Qt::Key_X, Qt::Key_Space, Qt::Key_Escape}) {
        for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
            Key(key, modifiers);
            Key(key, modifiers);
        }
    }
    EXPECT_EQ(Board().Board(), before);
    EXPECT_EQ(Board().Brick(), brick);
    EXPECT_TRUE(form->Game().Idle());
    EXPECT_FALSE(form->Game().Paused());
    EXPECT_FALSE(form->stepTimer->Enabled());
    EXPECT_FALSE(form->pauseItem->Enabled());
    EXPECT_TRUE(Boxes().boxes.empty());
    EXPECT_TRUE(form->isVisible());
}

// Every key and item, from every state: nothing breaks, and the items keep matching the
// run state.
TEST_F(BlocksWindowTest, EveryKeyAndItemIsSafeInEveryState) {
    struct State {
        const char* what;
        std::function<void()> reach;
    };
    // Fills columns 4 to 6 of rows 2 to 11 in the default 12-row well, where the first brick is
    // placed, so the next step cannot place it and the game ends with a box.
    auto gameOver = [this] {
        Key(Qt::Key_Return);
        for (int row = 2; row < 12; ++row)
            for (int col = 4; col <= 6; ++col)
                Board().SetCell(row, col, 1);
        form->Step();
    };
    const State states[] = {
        {"before the first game", [] {}},
        {"running", [this] { StartWithBrick(), form->Start(); }},
        {"paused", [this] { StartWithBrick(), Key(Qt::Key_Space); }},
        {"stopped in mid-fall", [this] { StartWithBrick(), form->Stop(); }},
        {"after the game-over box", gameOver},
    };
    std::vector<std::pair<QString, std::function<void()>>> actions;
    std::function<void(MenuItem*)> addItems = [&](MenuItem* item) {
        if (!item->Items().empty()) {
            for (const auto& child : item->Items())
                addItems(child.get());
        } else if (item != form->exitItem && item != form->exitProgramItem &&
                   !item->IsSeparator()) {
            actions.emplace_back(item->Caption(), [item] { item->Click(); });
        }
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.what);
        Open(ClockForType(4));
        actions.clear();
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_A,
                            Qt::Key_S, Qt::Key_D, Qt::Key_X, Qt::Key_Space, Qt::Key_Return})
            actions.emplace_back(QKeySequence(key).toString(), [this, key] { Key(key); });
        for (const auto& item : form->mainMenu->Items())
            addItems(item.get());
        state.reach();
        // After each action the menu must match the model: stop is enabled whenever a game is on,
        // pause only while running, and the timer runs exactly when pause is enabled.
        for (const auto& [name, act] : actions) {
            SCOPED_TRACE(name.toStdString());
            act();
            ProcessEvents();
            ASSERT_TRUE(form->isVisible());
            EXPECT_EQ(form->stopItem->Enabled(), !form->Game().Idle());
            EXPECT_EQ(form->pauseItem->Enabled(), !form->Game().Idle() && !form->Game().Paused());
            EXPECT_EQ(form->stepTimer->Enabled(), form->pauseItem->Enabled());
        }
        // Ten keys plus every command except the two exits; more than 25 shows the menu items were
        // collected.
        EXPECT_GT(actions.size(), 25u);
    }
}

// The run state and the menu items after each step.
TEST_F(BlocksWindowTest, RunStateFollowsStartPauseAndStop) {
    struct Step {
        const char* what;
        std::function<void(BlocksWindow&)> act;
        bool idle, paused, timer, pause, stop;
    };
    // The steps run in order on one window, each starting from the state the previous one left.
    const Step steps[] = {
        {"fresh", [](BlocksWindow&) {}, true, false, false, false, false},
        {"pause while idle does nothing", [](BlocksWindow& f) { f.pauseItem->Click(); }, true,
         false, false, false, false},
        {"start", [](BlocksWindow& f) { f.startItem->Click(); }, false, false, true, true, true},
        {"pause", [](BlocksWindow& f) { f.pauseItem->Click(); }, false, true, false, false, true},
        {"start resumes", [](BlocksWindow& f) { f.startItem->Click(); }, false, false, true, true,
         true},
        {"start again", [](BlocksWindow& f) { f.Start(); }, false, false, true, true, true},
        {"stop", [](BlocksWindow& f) { f.stopItem->Click(); }, true, false, false, false, false},
        {"stop while idle does nothing", [](BlocksWindow& f) { f.stopItem->Click(); }, true, false,
         false, false, false},
        {"start", [](BlocksWindow& f) { f.Start(); }, false, false, true, true, true},
        {"pause", [](BlocksWindow& f) { f.Pause(); }, false, true, false, false, true},
        {"stop while paused", [](BlocksWindow& f) { f.Stop(); }, true, false, false, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*form);
        EXPECT_EQ(form->Game().Idle(), step.idle);
        EXPECT_EQ(form->Game().Paused(), step.paused);
        EXPECT_EQ(form->stepTimer->Enabled(), step.timer);
        // Start stays enabled in every state, because it also resumes and restarts.
        EXPECT_TRUE(form->startItem->Enabled());
        EXPECT_EQ(form->pauseItem->Enabled(), step.pause);
        EXPECT_EQ(form->stopItem->Enabled(), step.stop);
    }
}

TEST_F(BlocksWindowTest, EnterStartsSpacePausesEnterResumesWithoutReset) {
    Key(Qt::Key_Return);
    ASSERT_FALSE(form->Game().Idle());
    ASSERT_TRUE(form->stepTimer->Enabled());
    // A full row found by the down key scores while the first brick is still to come.
    FillRow(11);
    Key(Qt::Key_Down);
    ASSERT_EQ(Board().Score(), 100);
    const BrickBoard::Grid board = Board().Board();

    Key(Qt::Key_Space);
    EXPECT_TRUE(form->Game().Paused());
    EXPECT_FALSE(form->stepTimer->Enabled());
    Key(Qt::Key_Space);
    EXPECT_TRUE(form->Game().Paused()) << "space pauses only a running game";
    EXPECT_FALSE(form->stepTimer->Enabled());

    // Keypad Enter resumes just as Return does.
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(form->Game().Paused());
    EXPECT_TRUE(form->stepTimer->Enabled());
    EXPECT_EQ(Board().Score(), 100) << "resuming keeps the score";

    // Enter during a running game restarts it: the score goes back to 0, but the board stays as it
    // was after the row went.
    Key(Qt::Key_Return);
    EXPECT_EQ(Board().Score(), 0) << "enter in a running game starts the score again";
    EXPECT_EQ(Board().Board(), board) << "and keeps the board";
    EXPECT_FALSE(form->Game().Idle());
}

TEST_F(BlocksWindowTest, FirstStepPlacesTheBrickInColumnsFourToSix) {
    Key(Qt::Key_Return);
    StopRealTicks();
    form->Step();
    ProcessEvents();
    EXPECT_EQ(Board().CurrentType(), 1);
    const QImage image = Shot();
    // On the default 12 x 10 well, cell (row, col) starts at pixel (10 + 30 col, 10 + 30 row). The
    // first brick must lie within columns 4 to 6 and rows 0 to 3.
    for (const GridCell& cell : Board().Brick()) {
        EXPECT_GE(cell.Col, 4);
        EXPECT_LE(cell.Col, 6);
        EXPECT_LE(cell.Row, 3);
        ExpectCell(image, 10 + 30 * cell.Col, 10 + 30 * cell.Row, 30);
    }
    SaveShot(form.get(), "blocks_running_12_10");
}

TEST_F(BlocksWindowTest, SidePanelShowsScoreSizeLevelAndNextBrick) {
    Open(ClockForType(3)); // T: a preview of three columns
    StartWithBrick();
    const QImage image = Shot();
    // White text on opaque black at each text's place.
    for (const QPoint at : {QPoint(330, 10), QPoint(330, 190), QPoint(330, 230), QPoint(330, 250),
                            QPoint(330, 290), QPoint(330, 310)}) {
        SCOPED_TRACE(testing::Message() << at.x() << ", " << at.y());
        EXPECT_EQ(image.pixel(at), Black);
        int whites = 0;
        for (int x = at.x(); x < at.x() + 40; ++x) {
            for (int y = at.y(); y < at.y() + 12; ++y) {
                const QColor pixel = image.pixelColor(x, y);
                whites += pixel.red() > 160 && pixel.green() > 160 && pixel.blue() > 160;
                EXPECT_NE(image.pixel(x, y), Navy);
            }
        }
        EXPECT_GT(whites, 10);
    }
    const blocks::BrickCells preview = Board().NextCells();
    // The preview is drawn from (330, 40) in 30-pixel cells, at the next brick's own row and
    // column offsets.
    for (const GridCell& cell : preview)
        ExpectCell(image, 330 + 30 * cell.Col, 40 + 30 * cell.Row, 30);
    EXPECT_EQ(image.pixel(330 + 15, 40 + 15), Navy) << "T: no cell top left";
    SaveShot(form.get(), "blocks_side_panel");

    form->stopItem->Click();
    ProcessEvents();
    const QImage stopped = Shot();
    // After Stop, both a text position and a preview cell are navy again.
    EXPECT_EQ(stopped.pixel(330, 190), Navy) << "the side panel goes with the game";
    EXPECT_EQ(stopped.pixel(330 + 45, 40 + 45), Navy);
}

// rows and cols are the shift expected for every brick cell. turns means the brick's state value
// must change instead.
struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int rows, cols;
    bool turns;
};

const KeyCase MoveKeys[] = {
    {Qt::Key_Left, Qt::NoModifier, 0, -1, false},
    {Qt::Key_A, Qt::ShiftModifier, 0, -1, false},
    {Qt::Key_Right, Qt::NoModifier, 0, 1, false},
    {Qt::Key_D, Qt::NoModifier, 0, 1, false},
    {Qt::Key_Down, Qt::NoModifier, 1, 0, false},
    {Qt::Key_X, Qt::ControlModifier, 1, 0, false},
    {Qt::Key_Up, Qt::NoModifier, 0, 0, true},
    {Qt::Key_S, Qt::ControlModifier, 0, 0, true},
    // The keypad's arrows, with Num Lock off.
    {Qt::Key_Left, Qt::KeypadModifier, 0, -1, false},
    {Qt::Key_Right, Qt::KeypadModifier, 0, 1, false},
    {Qt::Key_Down, Qt::KeypadModifier, 1, 0, false},
    {Qt::Key_Up, Qt::KeypadModifier, 0, 0, true},
    // With Num Lock on, its digits steer nothing.
    {Qt::Key_4, Qt::KeypadModifier, 0, 0, false},
    {Qt::Key_6, Qt::KeypadModifier, 0, 0, false},
    {Qt::Key_2, Qt::KeypadModifier, 0, 0, false},
    {Qt::Key_8, Qt::KeypadModifier, 0, 0, false},
};

TEST_F(BlocksWindowTest, KeysMoveTurnAndStepTheBrickRunningOrPaused) {
    for (const bool paused : {false, true}) {
        for (const KeyCase& c : MoveKeys) {
            SCOPED_TRACE(testing::Message() << (paused ? "paused " : "running ") << c.key);
            // Every case starts from a fresh window and the same first brick, once running and
            // once paused.
            Open(ClockForType(1));
            StartWithBrick();
            Key(Qt::Key_Down); // out of the top row, so the I brick may turn
            if (paused)
                Key(Qt::Key_Space);
            ASSERT_EQ(form->Game().Paused(), paused);
            const blocks::BrickCells before = Board().Brick();
            const std::int32_t state = Board().BrickState();
            Key(c.key, c.modifiers);
            // A turn is checked only through the changed state value.
            if (c.turns) {
                EXPECT_NE(Board().BrickState(), state);
                continue;
            }
            // Every cell moves by the same amount; a keypad digit with Num Lock on expects no
            // shift.
            for (std::size_t i = 0; i < before.size(); ++i) {
                EXPECT_EQ(Board().Brick()[i].Row, before[i].Row + c.rows);
                EXPECT_EQ(Board().Brick()[i].Col, before[i].Col + c.cols);
            }
        }
    }
}

TEST_F(BlocksWindowTest, KeyRepaintsOnlyTheBrickCells) {
    StartWithBrick();
    ProcessEvents();
    const blocks::BrickCells before = Board().Brick();
    Key(Qt::Key_Left);
    ProcessEvents();
    const QRegion painted = form->LastPaintRegion();
    // Points sampled are cell centres, 10 + 30 col + 15. The last paint region must hold both the
    // old and the new brick cells, but not the well's bottom or the score.
    for (const GridCell& cell : before)
        EXPECT_TRUE(painted.contains(QPoint(10 + 30 * cell.Col + 15, 10 + 30 * cell.Row + 15)));
    for (const GridCell& cell : Board().Brick())
        EXPECT_TRUE(painted.contains(QPoint(10 + 30 * cell.Col + 15, 10 + 30 * cell.Row + 15)));
    EXPECT_FALSE(painted.contains(QPoint(100, 350))) << "the bottom of the well";
    EXPECT_FALSE(painted.contains(QPoint(335, 195))) << "the score";
    ExpectCell(Shot(), 10 + 30 * Board().Brick()[0].Col, 10 + 30 * Board().Brick()[0].Row, 30);
}

TEST_F(BlocksWindowTest, TimerWaitsASecondFirstThenTheIntervalOfTheLevel) {
    // The first wait is 1000 ms. After the first Step the default level's interval applies: 1100 =
    // 1500 - 200 x 2, level index 2, the third level the game-over text reports.
    EXPECT_EQ(form->stepTimer->Interval(), 1000);
    EXPECT_FALSE(form->stepTimer->Enabled());
    form->Start();
    EXPECT_EQ(form->stepTimer->Interval(), 1000);
    StopRealTicks();
    form->Step();
    EXPECT_EQ(form->stepTimer->Interval(), 1100);

    MenuItem* const levels[] = {form->levelItems[0], form->levelItems[1], form->levelItems[2],
                                form->levelItems[3], form->levelItems[4], form->levelItems[5],
                                form->levelItems[6], form->levelItems[7]};
    for (int level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        const int previous = form->stepTimer->Interval();
        // A level click leaves the current wait alone. The next Step applies 1500 - 200 x level,
        // from 1500 ms at level 0 down to 100 ms at level 7.
        levels[level]->Click();
        EXPECT_EQ(form->stepTimer->Interval(), previous) << "the next wait is already set";
        form->Step();
        EXPECT_EQ(form->stepTimer->Interval(), 1500 - 200 * level);
    }
    form->Stop();
    form->Start();
    // Stop and Start after level 7 keep 100 ms as the first wait.
    EXPECT_EQ(form->stepTimer->Interval(), 100) << "a new game waits the last interval";
}

TEST_F(BlocksWindowTest, RunningTimerPlacesTheFirstBrick) {
    form->Start();
    // The real timer runs here. It must place a brick, a non-zero current type, within five
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Board().CurrentType() != 0; }, 5000));
    EXPECT_EQ(form->stepTimer->Interval(), 1100);
}

// Score 1300 on the default settings: three rows, then two, then a brick that cannot fall.
TEST_F(BlocksWindowTest, GameOverBoxTellsTheScoreWithTheTimerAlreadyOff) {
    Key(Qt::Key_Return);
    for (int rows : {3, 2}) {
        // Rows are filled from the bottom row 11 upward, so each down key clears them all at once.
        for (int r = 0; r < rows; ++r)
            FillRow(11 - r);
        Key(Qt::Key_Down);
    }
    ASSERT_EQ(Board().Score(), 1300);
    for (int row = 2; row < 12; ++row) {
        for (int col = 4; col <= 6; ++col)
            Board().SetCell(row, col, 1);
    }
    bool timerOn = true, pauseOn = true, stopOn = true, idle = true;
    // onBox runs while the box would be up, so these snapshots record the run state at that moment
    // rather than after it.
    Boxes().onBox = [&](const platform::MessageBoxRecord&) {
        timerOn = form->stepTimer->Enabled();
        pauseOn = form->pauseItem->Enabled();
        stopOn = form->stopItem->Enabled();
        idle = form->Game().Idle();
    };
    form->Step();

    ASSERT_EQ(Boxes().boxes.size(), 1u);
    const platform::MessageBoxRecord& box = Boxes().boxes[0];
    // Lines in the box text are separated by carriage returns, with a rule of 30 '=' at the top
    // and the bottom.
    const QStringList lines = box.text.split(QLatin1Char('\r'));
    const QString rule(30, QLatin1Char('='));
    EXPECT_EQ(lines, QStringList({rule, "", "您好大意噢，游戏结束！", "", "总分为：『1300 』分！",
                                  "", "游戏区域：12行10列", "游戏级别：第三级: AAA级", "", rule}));
    EXPECT_EQ(box.title, QStringLiteral("Melvo提示！"));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.owner, form.get());
    EXPECT_FALSE(timerOn);
    EXPECT_FALSE(pauseOn);
    EXPECT_FALSE(stopOn);
    EXPECT_FALSE(idle) << "the board is cleared after the box";

    // Once the box is answered the game is idle, the timer off and the well empty, but the score
    // is kept.
    EXPECT_TRUE(form->Game().Idle());
    EXPECT_FALSE(form->stepTimer->Enabled());
    EXPECT_EQ(Board().Score(), 1300) << "until the next start";
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 10; ++col)
            ASSERT_EQ(Board().Cell(row, col), 0);

    // After the end the keys change nothing, and the next game places a new brick.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
        Key(key);
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 10; ++col)
            ASSERT_EQ(Board().Cell(row, col), 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(Board().Score(), 0);
    StopRealTicks();
    EXPECT_EQ(form->stepTimer->Interval(), 1100);
    form->Step();
    EXPECT_EQ(Board().Brick()[0], (GridCell{0, 5}));
    // The box count is still one: only the game-over box has appeared.
    EXPECT_EQ(Boxes().boxes.size(), 1u);
}

TEST_F(BlocksWindowTest, HintsComeFromTheMenuAndThePictureAndLeaveTheGameRunning) {
    form->Start();
    std::vector<bool> timerDuringBox;
    // Records whether the step timer runs at each box, one from the menu item and one from a click
    // on the picture.
    Boxes().onBox = [&](const platform::MessageBoxRecord&) {
        timerDuringBox.push_back(form->stepTimer->Enabled());
    };
    form->hintsItem->Click();
    QTest::mouseClick(form->hintsPicture, Qt::LeftButton);
    ASSERT_EQ(Boxes().boxes.size(), 2u);
    for (const platform::MessageBoxRecord& box : Boxes().boxes) {
        EXPECT_TRUE(box.text.startsWith(QStringLiteral(
            "\rOrvane软件.Melvo\r\r\r免费使用，祝您天天好心情！\r\r游戏玩法：\r使用 ↑ "
            "键，变方块的形状；\r使用 ↓ 键，方块垂直加速下降；\r使用 → 键，方块向右移动；\r使用 "
            "← "
            "键，方块向左移动；\r使用Enter键（即回车键），开始游戏；\r使用空格键暂停游戏；\r\r")));
        EXPECT_GT(box.text.size(), 120) << "with the signature lines";
        EXPECT_EQ(box.title, QStringLiteral("Melvo游戏集V1.21提示："));
        EXPECT_EQ(box.icon, QMessageBox::Information);
        EXPECT_EQ(box.owner, form.get());
    }
    // The timer was running at both boxes.
    EXPECT_EQ(timerDuringBox, (std::vector<bool>{true, true}));
}

// Where two pictures first differ, or nothing if they are the same.
std::string FirstDifference(const QImage& shown, const QImage& fresh) {
    // Compares pixel by pixel in row order and reports the first mismatch, giving both colours in
    // hex padded to eight characters. An empty string means the images are equal.
    if (shown.size() != fresh.size())
        return "different sizes";
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != fresh.pixel(x, y))
                return QStringLiteral("at %1, %2: %3 where a fresh paint has %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(fresh.pixel(x, y), 8, 16)
                    .toStdString();
        }
    }
    return {};
}

// The repaints of steps, moves, a landing and a removed row, one on top of the other as the
// screen keeps them, show what a fresh paint of the whole window shows: a repaint leaves
// out nothing that changed and skips nothing inside its region.
TEST_F(BlocksWindowTest, RepaintsAddUpToAFreshPaint) {
    for (const SizeCase& size : {Sizes[0], Sizes[3]}) {
        for (const bool grid : {true, false}) {
            SCOPED_TRACE(testing::Message() << size.rows << (grid ? " with grid" : " no grid"));
            Open(ClockForType(1)); // I bricks, upright in column 5
            form->sizeItems[size.item]->Click();
            if (!grid)
                form->gridItem->Click();
            for (int col = 0; col < size.cols; ++col) {
                if (col != 5)
                    Board().SetCell(size.rows - 1, col, 1);
            }
            StartWithBrick();
            QImage shown = Shot();
            // Each repaint region is drawn onto the running copy exactly where it lies, building
            // the screen up from partial updates.
            const auto repaintedAfter = [&](const std::function<void()>& action) {
                action();
                ProcessEvents();
                const QRegion repainted = form->LastPaintRegion();
                // Drawn with the region's corner at the offset given.
                form->Client()->render(&shown, repainted.boundingRect().topLeft(), repainted);
            };
            // The first brick fills the bottom row; the next ones turn and move, and land.
            for (int step = 0; step < 2 * size.rows; ++step) {
                // There are up to two steps per row. Once a row has gone and a new brick is at row
                // 1, it is turned and moved left, so turn and move repaints are covered too.
                repaintedAfter([&] { form->Step(); });
                if (Board().Score() > 0 && Board().Brick()[0].Row == 1) {
                    repaintedAfter([&] { Key(Qt::Key_Up); });
                    repaintedAfter([&] { Key(Qt::Key_Left); });
                }
            }
            ASSERT_GT(Board().Score(), 0) << "the bottom row went";
            // Any pixel a partial repaint missed shows up as a difference from a fresh full grab.
            EXPECT_EQ(FirstDifference(shown, Shot()), "");
        }
    }
}

TEST_F(BlocksWindowTest, ShrinkingTheWellInMidGameKeepsEveryCell) {
    form->sizeItems[3]->Click();
    // Cells (20, 20) and (29, 24) lie outside the 12 x 10 well. Shrinking hides them but the model
    // keeps them, and growing back to 30 x 25 shows them again in 12-pixel cells.
    Board().SetCell(20, 20, 1);
    Board().SetCell(29, 24, 1);
    StartWithBrick();
    form->sizeItems[0]->Click();
    ProcessEvents();
    EXPECT_EQ(Board().Cell(20, 20), 1);
    EXPECT_EQ(Board().Cell(29, 24), 1);
    ExpectCell(Shot(), 10 + 30 * Board().Brick()[0].Col, 10 + 30 * Board().Brick()[0].Row, 30);
    form->sizeItems[3]->Click();
    ProcessEvents();
    const QImage image = Shot();
    ExpectCell(image, 10 + 12 * 20, 10 + 12 * 20, 12);
    ExpectCell(image, 10 + 12 * 24, 10 + 12 * 29, 12);
    ExpectCell(image, 10 + 12 * Board().Brick()[0].Col, 10 + 12 * Board().Brick()[0].Row, 12);
    SaveShot(form.get(), "blocks_running_30_25");
    form->gridItem->Click();
    SaveShot(form.get(), "blocks_running_30_25_no_grid");
}

// The expected media calls: the tune played by its file name as given, and a stop with no file.
const MediaCall PlayTheTune{platform::MediaRecord::Tune, QStringLiteral("DAT/vrn1.mid")};
const MediaCall StopTheTune{platform::MediaRecord::TuneStop, QString()};

TEST_F(BlocksWindowTest, MusicItemPlaysAndStopsTheTune) {
    form->musicItem->Click();
    EXPECT_TRUE(form->Game().MusicOn());
    EXPECT_TRUE(form->musicItem->Checked());
    ASSERT_EQ(MediaCalls(), std::vector<MediaCall>{PlayTheTune});
    // The resolved path must exist, so the recorded tune file is a real asset.
    EXPECT_TRUE(QFile::exists(mediaCalls[0].resolved)) << mediaCalls[0].resolved.toStdString();
    // Held back from the device, the tune ends at once: its end starts nothing.
    EXPECT_FALSE(platform::TunePlaying());
    ProcessEvents();
    // The tune's end must not start it again.
    EXPECT_EQ(MediaCalls().size(), 1u) << "the tune plays once";

    form->musicItem->Click();
    EXPECT_FALSE(form->Game().MusicOn());
    EXPECT_FALSE(form->musicItem->Checked());
    EXPECT_EQ(MediaCalls(), (std::vector<MediaCall>{PlayTheTune, StopTheTune}));

    form->musicItem->Click();
    EXPECT_EQ(MediaCalls(), (std::vector<MediaCall>{PlayTheTune, StopTheTune, PlayTheTune}));
    EXPECT_TRUE(Boxes().boxes.empty());
}

TEST_F(BlocksWindowTest, UnplayableTuneIsSilentAndKeepsTheCheckMark) {
    {
        // The scratch folder serves as the asset folder only for the one click inside this block.
        // The play request is still recorded, and the failure raises no box and leaves music on.
        ScratchAssets unplayable; // a tune no synthesiser can read
        unplayable.Put(QStringLiteral("DAT/vrn1.mid"), "MThd, and nothing after it");
        unplayable.UseAsAssets();
        form->musicItem->Click();
    }
    EXPECT_EQ(MediaCalls(), std::vector<MediaCall>{PlayTheTune});
    EXPECT_TRUE(form->Game().MusicOn());
    EXPECT_TRUE(form->musicItem->Checked());
    EXPECT_TRUE(Boxes().boxes.empty());

    form->musicItem->Click();
    EXPECT_EQ(MediaCalls().back(), StopTheTune);
    EXPECT_FALSE(form->Game().MusicOn());
    EXPECT_FALSE(form->musicItem->Checked());
}

TEST_F(BlocksWindowTest, EveryWayOfClosingStopsTheMusicAndShowsTheLauncher) {
    struct Case {
        const char* what;
        std::function<void(BlocksWindow&)> close;
    };
    // Four ways of closing: both exit items, the Ctrl+Q shortcut and close(). Each starts from a
    // fresh window with music on and a game running.
    const Case cases[] = {
        {"退出", [](BlocksWindow& f) { f.exitItem->Click(); }},
        {"退出程序", [](BlocksWindow& f) { f.exitProgramItem->Click(); }},
        {"Ctrl+Q", [](BlocksWindow& f) { QTest::keyClick(&f, Qt::Key_Q, Qt::ControlModifier); }},
        {"close box", [](BlocksWindow& f) { f.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(ClockForType(1));
        form->musicItem->Click();
        form->Start();
        c.close(*form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(MediaCalls().back(), StopTheTune);
        // The window asked the launcher to show exactly once.
        EXPECT_EQ(launcherShown, std::vector<bool>{true});
    }
}

// --- with the launcher ----------------------------------------------------------------

class BlocksFromLauncher : public WithLauncher {
  protected:
    static bool GameExists() { return Exists<BlocksWindow>(); }
};

// The about window from the menu and from the label: the launcher, which the about button
// shows again, is hidden again while the game stays; the game goes on behind it.
TEST_F(BlocksFromLauncher, AboutFromTheGameKeepsTheLauncherHidden) {
    std::vector<bool> aboutSeen, timerDuringAbout, launcherHiddenAfter;
    // Clicking the game button opens the game as a modal window, so the checks run inside the
    // callback armed before the click.
    WhenModalShown([&](QWidget* modal) {
        auto* game = qobject_cast<BlocksWindow*>(modal);
        ASSERT_TRUE(game);
        game->Start();
        const std::function<void()> openers[] = {
            [game] { game->aboutItem->Click(); },
            [game] { QTest::mousePress(game->studioLabel, Qt::LeftButton); },
        };
        // Each opener first arms a nested WhenModalShown, so the about window is inspected and
        // closed as it comes up. The game's timer must still run meanwhile, and the launcher must
        // be hidden afterwards.
        for (const auto& open : openers) {
            WhenModalShown([&, game](QWidget* about) {
                aboutSeen.push_back(about != game &&
                                    about->windowTitle() == QStringLiteral("关于Zirel"));
                timerDuringAbout.push_back(game->stepTimer->Enabled());
                about->close();
            });
            open();
            ProcessEvents();
            launcherHiddenAfter.push_back(!launcher->isVisible());
        }
        // The label was only pressed, so releasing it ends that mouse interaction before the game
        // is closed.
        QTest::mouseRelease(game->studioLabel, Qt::LeftButton);
        EXPECT_TRUE(game->isVisible());
        game->close();
    });
    QTest::mouseClick(launcher->blocksButton, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(aboutSeen, (std::vector<bool>{true, true}));
    EXPECT_EQ(timerDuringAbout, (std::vector<bool>{true, true}));
    EXPECT_EQ(launcherHiddenAfter, (std::vector<bool>{true, true}));
    // Closing the game shows the launcher again, and the game window no longer exists.
    EXPECT_TRUE(launcher->isVisible()) << "back when the game closes";
    EXPECT_FALSE(GameExists());
}

TEST_F(BlocksWindowTest, LooksAsItsReferencePicture) {
    ExpectLooksLikeReference(form.get(), "rez");
}

} // namespace
