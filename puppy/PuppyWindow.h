#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "puppy/PuppyGame.h"

#include <QMetaObject>
#include <QPixmap>

#include <cstdint>
#include <functional>

// The catch-the-puppy window: five holes on a black field, the counters below it and a bar
// of flat buttons. The rules live in puppy::PuppyGame; this window carries out its effects.
class TForm4 : public platform::Form {
    Q_OBJECT
  public:
    explicit TForm4(QWidget* owner);
    ~TForm4() override;

    platform::Label* Label1;
    platform::Label* Label5;
    platform::Label* Label2;
    platform::Label* Label3;
    platform::Label* Label4;
    platform::Label* TimeLabel;
    platform::Label* EscapedLabel;
    platform::Label* HitsLabel;
    platform::Label* MissLabel;
    platform::Label* ScoreLabel;
    platform::Image* GameOverImage;
    platform::Label* w1;
    platform::Panel* Panel1;
    platform::SpeedButton* New1;
    platform::SpeedButton* Pause1;
    platform::SpeedButton* Options1;
    platform::SpeedButton* Stop1;
    platform::SpeedButton* SpeedButton6;
    platform::SpeedButton* SpeedButton5;
    platform::Timer* Timer1; // its Tag holds the game's tick count
    platform::PopupMenu* PopupMenu1;
    platform::MenuItem* N1;
    platform::MenuItem* N2;
    platform::MenuItem* N3;

    void FormCreate();
    void FormDestroy();
    void New1Click();
    void Timer1Timer();
    void FormMouseDown(platform::MouseButton button, platform::ShiftState shift, int X, int Y);
    void FormMouseUp(platform::MouseButton button, platform::ShiftState shift, int X, int Y);
    void Stop1Click();
    void Pause1Click();
    void FormKeyPress(char16_t& key);
    void Options1Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void SpeedButton6Click();
    void SpeedButton5Click();

    const puppy::PuppyGame& Game() const { return game_; }
    const QPixmap& LivePicture() const { return livePicture_; }
    const QPixmap& DeadPicture() const { return deadPicture_; }

    // The generator's next non-negative 31-bit value; seeded from the clock in seconds.
    std::function<std::int32_t()> Random;

  protected:
    void FormClose(platform::CloseAction& action);

  private:
    void BuildControls();
    void Carry(const puppy::Effects& effects);
    // The mallet cursors leave the table and every window gets its own cursor back.
    void RestoreCursors();

    puppy::PuppyGame game_;
    QPixmap livePicture_;
    QPixmap deadPicture_;
    QMetaObject::Connection minimizeBinding_;
    QMetaObject::Connection restoreBinding_;
};
