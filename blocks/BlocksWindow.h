#pragma once

#include "blocks/BrickGame.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/Opener.h"
#include "platform/Timer.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <map>
#include <utility>

// The falling-block game window "rez": the well, the side panel with the next brick, the
// menu of sizes, levels, grid and music, driven by the timer and the keys. The rules and
// the run state live in blocks::BrickGame; this window passes its input on and carries
// out the effects.
class BlocksWindow : public platform::Form {
    Q_OBJECT
  public:
    // The clock gives the milliseconds since the program started; the model draws its
    // bricks from it.
    explicit BlocksWindow(QWidget* owner, platform::Opener opener = {},
                          blocks::BrickBoard::Clock clock = core::MillisecondsSinceStart);

    platform::Image* hintsPicture;
    platform::Label* studioLabel;
    platform::Bevel* divider;
    platform::Timer* stepTimer;

    platform::MainMenu* mainMenu;
    platform::MenuItem* optionsMenu;
    platform::MenuItem* musicItem;
    platform::MenuItem* gridItem;
    platform::MenuItem* sizeMenu;
    std::array<platform::MenuItem*, 4> sizeItems;
    platform::MenuItem* levelMenu;
    std::array<platform::MenuItem*, 8> levelItems;
    platform::MenuItem* hintsItem;
    platform::MenuItem* aboutItem;
    platform::MenuItem* exitItem;
    platform::MenuItem* startItem;
    platform::MenuItem* pauseItem;
    platform::MenuItem* stopItem;
    platform::MenuItem* exitProgramItem;

    void Prepare();
    void SteerBrick(int key);
    void StartOrPause(char16_t& key);
    void PaintGame(const QRegion& repainted);
    void Step();
    void Start();
    void Pause();
    void Stop();
    void ToggleMusic();
    void ToggleGrid();
    // Index 0 to 3 of the size items, 0 to 7 of the level items.
    void ChooseSize(int index);
    void ChooseLevel(int level);
    void ShowHints();
    void ShowAbout();
    void Quit();
    void LightUpStudioLabel();
    void DimStudioLabel();

    const blocks::BrickGame& Game() const { return game_; }
    blocks::BrickBoard& Board() { return game_.Board(); }
    const blocks::BrickBoard& Board() const { return game_.Board(); }

    // The messages, as shown.
    static QString GameOverText(const blocks::ShowGameOver& over);
    static QString HintsText();

  protected:
    void CloseGame();

  private:
    void BuildMenu();
    void BuildControls();
    void Carry(const blocks::Effects& effects);
    // What a screen reader hears of the playing field: the score, or how to start.
    void TellState();
    platform::MenuItem* ItemOf(blocks::MenuItem item) const;
    // The ground: the colour the paint has filled beneath the cell.
    void PaintCell(int x, int y, int size, const QColor& ground);
    void DrawCell(platform::Canvas& canvas, int x, int y, int size) const;
    // Canvas.Rectangle over the box, skipping what lies outside the region.
    void PaintBox(const QRect& box, const QRegion& repainted);
    // The grid's lines where they cross the rectangle, moved by the shift.
    void DrawGridAcross(platform::Canvas& canvas, const QRect& rect, QPoint shift) const;
    // The inside of the well as a paint leaves it under the cells: green, and the grid.
    const QImage& WellInside(const QRect& inside);

    platform::Opener opener_;
    blocks::BrickGame game_;
    platform::Pen limePen_;
    platform::Pen blackPen_;
    platform::Brush greenBrush_;
    platform::Brush redBrush_;
    platform::Brush navyBrush_;
    platform::Brush blackBrush_;
    int panelLineHeight_ = 0; // of the side panel's texts
    // The opaque block of a cell of each size on each ground, drawn once.
    std::map<std::pair<int, QRgb>, QImage> cellPictures_;
    QImage wellInside_;
    std::pair<int, bool> wellInsideShape_; // the cell size and grid it was drawn for
};
