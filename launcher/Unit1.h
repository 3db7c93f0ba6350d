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
class Tmelvop : public platform::Form {
    Q_OBJECT
  public:
    Tmelvop();
    ~Tmelvop() override;

    platform::Shape* Shape1;
    platform::ColorButton* dxfColorButton1;
    platform::ColorButton* dxfColorButton2;
    platform::ColorButton* dxfColorButton3;
    platform::ColorButton* dxfColorButton4;
    platform::ColorButton* dxfColorButton5;
    platform::ColorButton* dxfColorButton6;
    platform::ColorButton* dxfColorButton7;
    platform::ColorButton* dxfColorButton8;
    platform::TrayIcon* TrayIcon1;

    bool InTray() const { return presence_.InTray(); }
    launcher::LauncherState State() const { return presence_.State(); }

    void FormCreate();
    void TrayIcon1Restore();
    void Shape1MouseUp(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void dxfColorButton1Click();
    void dxfColorButton2Click();
    void dxfColorButton3Click();
    void dxfColorButton4Click();
    void dxfColorButton5Click();
    void dxfColorButton6Click();
    void dxfColorButton7Click();
    void dxfColorButton8Click();

    // Puts the strip in its corner, on top of other windows.
    void PlaceLauncher();

    static QString CompanionPath();

  protected:
    void FormClose(platform::CloseAction& action);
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

// The one launcher of the running program.
extern Tmelvop* melvop;
