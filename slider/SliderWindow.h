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
class TForm3 : public platform::Form {
    Q_OBJECT
  public:
    // Throws platform::Error when a piece picture cannot be loaded.
    explicit TForm3(QWidget* owner, platform::Opener opener = {});

    platform::Panel* Panel1;
    platform::Label* Label1;
    platform::Panel* Panel2;
    platform::Label* Label3;
    platform::Label* Label4;
    platform::Label* Label5;
    platform::Label* Label6;
    platform::Label* Label7;
    platform::Label* Label8;
    platform::Label* Label9;
    platform::Label* Label10;
    platform::Label* Label11;
    platform::Label* Label12;
    platform::Label* Label131;
    platform::Button* Button1;
    platform::Button* Button2;
    platform::Timer* Timer1;

    std::array<platform::BitBtn*, slider::PieceCount> Pieces{};

    const slider::PuzzleGame& Game() const { return game_; }
    const slider::PuzzleBoard& Board() const { return game_.Board(); }

    void PieceMouseDown(platform::BitBtn* sender, platform::MouseButton button,
                        platform::ShiftState shift, int x, int y);
    void PieceMouseUp(platform::BitBtn* sender, platform::MouseButton button,
                      platform::ShiftState shift, int x, int y);
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Label131Click();
    void Label131MouseEnter();
    void Label131MouseLeave();

  protected:
    void FormClose(platform::CloseAction& action);

  private:
    void BuildControls();
    void MakePieces();
    void Carry(const slider::Effects& effects);

    platform::Opener opener_;
    slider::PuzzleGame game_;
};
