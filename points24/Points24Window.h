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
class Points24Window : public platform::Form {
    Q_OBJECT
  public:
    static constexpr int CardCount = 4;
    static constexpr int StepCount = 3;

    explicit Points24Window(QWidget* owner);

    std::array<platform::Image*, CardCount> cardPictures{};
    // How to play, in three numbered steps.
    std::array<platform::Label*, StepCount> stepLabels{};
    platform::Label* entryPrompt;
    platform::Edit* expressionBox;
    platform::Label* clockLabel;
    platform::Button* dealButton;
    platform::Button* checkButton;
    platform::Button* quitButton;
    platform::Button* helpButton;
    platform::Timer* clockTimer;

    void Deal();
    void Check();
    void CloseWindow();
    void ShowHelp();
    // Enter in the expression box checks, whatever the modifiers.
    void CheckOnEnter(int key);
    // Discards a typed character the expression box does not accept.
    void FilterTypedKey(char16_t& key);
    // One second of the clock.
    void Tick();

    const points24::TwentyFourGame& Game() const { return game_; }
    // The deal seeds its generator with it.
    core::SecondsClock secondsClock;

  protected:
  private:
    void BuildControls();
    void Carry(const points24::Effects& effects);

    points24::TwentyFourGame game_;
};
