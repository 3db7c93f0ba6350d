#pragma once

#include "core/Clock.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "points24/CardGame.h"

#include <array>
#include <cstdint>
#include <functional>

// The 24-point game window: four dealt cards, an expression box, and the check.
class TForm6 : public platform::Form {
    Q_OBJECT
  public:
    explicit TForm6(QWidget* owner);

    platform::Image* Image1;
    platform::Image* Image2;
    platform::Image* Image3;
    platform::Image* Image4;
    platform::Label* Label1;
    platform::Label* Label2;
    platform::Label* Label3;
    platform::Label* Label4;
    platform::Edit* Edit1;
    platform::Label* StaticText1;
    platform::Button* Button1;
    platform::Button* Button2;
    platform::Button* Button3;
    platform::Button* Button4;
    platform::Timer* Timer1;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Edit1KeyDown(int& key, platform::ShiftState shift);
    void Edit1KeyPress(char16_t& key);
    void Timer1Timer();

    const points24::TwentyFourGame& Game() const { return game_; }
    // The deal seeds its generator with it.
    core::SecondsClock Clock;

  protected:
    void FormClose(platform::CloseAction& action);

  private:
    void BuildControls();
    void Carry(const points24::Effects& effects);
    std::array<platform::Image*, 4> Images() const { return {Image1, Image2, Image3, Image4}; }

    points24::TwentyFourGame game_;
};
