#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Opener.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "slider/PuzzleGame.h"

#include <array>
#include <cstdint>

// The sliding-block puzzle window: one picture button per piece on the navy board, the
// verses, the clock, restart and quit on the side panel.
class SliderWindow : public platform::Form {
    Q_OBJECT
  public:
    static constexpr int VerseCount = 8;

    // Throws platform::Error when a piece picture cannot be loaded.
    explicit SliderWindow(QWidget* owner, platform::Opener opener = {});

    platform::Panel* boardPanel;
    platform::Label* exitLabel;
    platform::Panel* sidePanel;
    platform::Label* titleLabel;
    std::array<platform::Label*, VerseCount> verseLabels{};
    platform::Label* clockLabel;
    platform::Button* restartButton;
    platform::Button* quitButton;
    platform::Label* welcomeLabel;
    platform::Timer* clockTimer;
    std::array<platform::BitBtn*, slider::PieceCount> pieces{};

    const slider::PuzzleGame& Game() const { return game_; }
    const slider::PuzzleBoard& Board() const { return game_.Board(); }

    // A press and a release on a piece button, at x, y in that button's coordinates.
    void PressPiece(int x, int y);
    void ReleasePiece(int piece, int x, int y);
    // From the keyboard: the focus to the nearest piece toward direction, and a slide of
    // the piece one cell that way, by the same rules as a drag.
    void ChoosePiece(int from, slider::Direction direction);
    void SlidePiece(int piece, slider::Direction direction);
    // One second of the clock.
    void Tick();
    void Restart();
    void CloseWindow();
    // The about window, with the clock held while it is open.
    void ShowAbout();
    void HighlightWelcome(bool highlighted);

  protected:
    // The arrows on a piece: alone they choose another piece, with Shift they slide it.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void TellPosition(int piece);
    void BuildControls();
    void MakePieces();
    void Carry(const slider::Effects& effects);

    platform::Opener opener_;
    slider::PuzzleGame game_;
};
