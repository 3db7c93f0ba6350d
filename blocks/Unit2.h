#pragma once

#include "blocks/BrickGame.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/Opener.h"
#include "platform/Timer.h"

#include <QImage>

#include <cstdint>
#include <map>

// The falling-block game window "rez": the well, the side panel with the next brick, the
// menu of sizes, levels, grid and music, driven by the timer and the keys. The rules and
// the run state live in blocks::TBrickGame; this window passes its input on and carries
// out the effects.
class TForm2 : public platform::Form {
    Q_OBJECT
  public:
    // The clock gives the milliseconds since the program started; the model draws its
    // bricks from it.
    explicit TForm2(QWidget* owner, platform::Opener opener = {},
                    blocks::TBrickBoard::TClock clock = core::MillisecondsSinceStart);

    platform::Image* Image1;
    platform::Label* Label1;
    platform::Bevel* Bevel1;
    platform::Timer* Timer1;

    platform::MainMenu* MainMenu1;
    platform::MenuItem* N1;
    platform::MenuItem* Sound;
    platform::MenuItem* Grid;
    platform::MenuItem* N4;
    platform::MenuItem* N5;
    platform::MenuItem* N12101;
    platform::MenuItem* N18151;
    platform::MenuItem* N24201;
    platform::MenuItem* N30251;
    platform::MenuItem* N6;
    platform::MenuItem* N1A1;
    platform::MenuItem* N2AA1;
    platform::MenuItem* N3AAA1;
    platform::MenuItem* N4AAAA1;
    platform::MenuItem* N5AAAAA1;
    platform::MenuItem* N6AAAAAA1;
    platform::MenuItem* N71;
    platform::MenuItem* N81;
    platform::MenuItem* N7;
    platform::MenuItem* N16;
    platform::MenuItem* N9;
    platform::MenuItem* N10;
    platform::MenuItem* N11;
    platform::MenuItem* Start;
    platform::MenuItem* Pause;
    platform::MenuItem* Stop;
    platform::MenuItem* N14;

    void FormCreate();
    void FormKeyDown(int& key, platform::ShiftState shift);
    void FormKeyPress(char16_t& key);
    void FormPaint(const QRegion& repainted);
    void Timer1Timer();
    void StartClick();
    void PauseClick();
    void StopClick();
    void SoundClick();
    void GridClick();
    void N12101Click();
    void N18151Click();
    void N24201Click();
    void N30251Click();
    void N1A1Click();
    void N2AA1Click();
    void N3AAA1Click();
    void N4AAAA1Click();
    void N5AAAAA1Click();
    void N6AAAAAA1Click();
    void N71Click();
    void N81Click();
    void N16Click();
    void N9Click();
    void N11Click();
    void Label1MouseEnter();
    void Label1MouseLeave();
    void Label1MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);

    const blocks::TBrickGame& Game() const { return game_; }
    blocks::TBrickBoard& Board() { return game_.Board(); }
    const blocks::TBrickBoard& Board() const { return game_.Board(); }

    // The messages, as shown.
    static QString GameOverText(const blocks::ShowGameOver& over);
    static QString HintsText();

  protected:
    void FormClose(platform::CloseAction& action);

  private:
    void BuildMenu();
    void BuildControls();
    void Carry(const blocks::Effects& effects);
    platform::MenuItem* ItemOf(blocks::TItem item) const;
    void OpenMusic();
    void PaintCell(int x, int y, int size);
    void DrawCell(platform::Canvas& canvas, int x, int y, int size) const;
    // Canvas.Rectangle over the box, skipping what lies outside the region.
    void PaintBox(const QRect& box, const QRegion& repainted);

    platform::Opener opener_;
    blocks::TBrickGame game_;
    platform::Pen LimePen;
    platform::Pen BlackPen;
    platform::Brush GreenBrush;
    platform::Brush RedBrush;
    platform::Brush NavyBrush;
    int panelLineHeight_ = 0;            // of the side panel's texts
    std::map<int, QImage> cellPictures_; // a cell of each size, drawn once
};
