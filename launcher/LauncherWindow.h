#pragma once

#include "launcher/LauncherModel.h"
#include "platform/ColorButton.h"
#include "platform/Form.h"
#include "platform/Opener.h"
#include "platform/Shape.h"
#include "platform/TrayIcon.h"

#include <functional>
#include <memory>

// The launcher strip: eight round buttons in the bottom-right corner, always on top,
// and the tray icon that puts it away and brings it back.
class LauncherWindow : public platform::Form {
    Q_OBJECT
  public:
    LauncherWindow();

    // The hatched strip behind the buttons, and the buttons from top to bottom.
    platform::Shape* background;
    platform::ColorButton* blocksButton;
    platform::ColorButton* sliderButton;
    platform::ColorButton* rescueButton;
    platform::ColorButton* puppyButton;
    platform::ColorButton* points24Button;
    platform::ColorButton* instructionsButton;
    platform::ColorButton* aboutButton;
    platform::ColorButton* exitButton;
    platform::TrayIcon* trayIcon;

    bool InTray() const { return presence_.InTray(); }
    launcher::LauncherState State() const { return presence_.State(); }

    // Puts the strip away to the tray or brings it back (a tray click, a background click).
    void ToggleTray();
    void BackgroundClicked(Qt::MouseButton button, int x, int y);
    void OpenBlocks();
    void OpenSlider();
    void OpenRescue();
    void OpenPuppy();
    void OpenPoints24();
    void ShowInstructions();
    void ShowAbout();
    void Exit();

    // Puts the strip in its corner, on top of other windows.
    void PlaceLauncher();

    static QString CompanionPath();

  protected:
    void SlideAwayOnClose();
    bool event(QEvent* event) override;

  private:
    void BuildControls();
    // What the strip itself does not need comes once it has been drawn the first time, so
    // as not to hold that back: the program's icon (read, and sent to the window manager
    // with each window), the tray icon, and the companion beside the executable.
    void AfterFirstPaint();
    static void StartCompanion();
    // Hides the launcher, shows the window modally, destroys it; shows the launcher again
    // unless the window does that itself.
    void OpenModal(std::unique_ptr<platform::Form> window, bool showLauncherAfter);
    // What a game may ask of the launcher: the about window over the game, and showing or
    // hiding the strip.
    platform::Opener OpenerForGames();

    launcher::LauncherPresence presence_;
    bool firstPaintSeen_ = false;
};
