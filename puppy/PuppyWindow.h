#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "puppy/PuppyGame.h"

#include <QMetaObject>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <functional>

// The catch-the-puppy window: five holes on a black field, the counters below it and a bar
// of flat buttons. The rules live in puppy::PuppyGame; this window carries out its effects.
class PuppyWindow : public platform::Form {
    Q_OBJECT
  public:
    explicit PuppyWindow(QWidget* owner);
    ~PuppyWindow() override;

    platform::Label* timeCaption;
    platform::Label* escapedCaption;
    platform::Label* caughtCaption;
    platform::Label* missesCaption;
    platform::Label* scoreCaption;
    platform::Label* timeLabel;
    platform::Label* escapedLabel;
    platform::Label* caughtLabel;
    platform::Label* missesLabel;
    platform::Label* scoreLabel;
    platform::Image* gameOverPicture;
    platform::Label* gameOverText;
    platform::Panel* buttonBar;
    platform::SpeedButton* startButton;
    platform::SpeedButton* pauseButton;
    platform::SpeedButton* levelButton;
    platform::SpeedButton* stopButton;
    platform::SpeedButton* helpButton;
    platform::SpeedButton* quitButton;
    platform::Timer* tickTimer;
    platform::PopupMenu* levelMenu;
    std::array<platform::MenuItem*, puppy::LevelCount> levelItems{};

    void Start();
    void Tick();
    // A press or a release of any button on the field, at x, y in client pixels.
    void Strike(int x, int y);
    void LiftMallet();
    void Stop();
    // Pause or resume.
    void Pause();
    void TypeCharacter(char16_t& key);
    void ShowLevelMenu();
    // Level 1 to 3.
    void ChooseLevel(int level);
    void ShowHelp();
    void CloseWindow();

    const puppy::PuppyGame& Game() const { return game_; }
    const QPixmap& LivePicture() const { return livePicture_; }
    const QPixmap& DeadPicture() const { return deadPicture_; }

    // The generator's next non-negative 31-bit value; seeded from the clock in seconds.
    std::function<std::int32_t()> nextRandom;

  protected:
    void SlideAwayOnClose();

  private:
    void BuildControls();
    // Cursors, generator, pictures and the application's minimise and restore events.
    void Prepare();
    void TearDown();
    void Carry(const puppy::Effects& effects);
    // The mallet cursors leave the table and every window gets its own cursor back.
    void RestoreCursors();

    puppy::PuppyGame game_;
    QPixmap livePicture_;
    QPixmap deadPicture_;
    QMetaObject::Connection minimizeBinding_;
    QMetaObject::Connection restoreBinding_;
};
