#pragma once

#include "platform/Canvas.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "rescue/RescueGame.h"

#include <QImage>
#include <QPixmap>
#include <QRegion>

#include <exception>
#include <future>
#include <memory>

class QPainter;

// The arbiter rescue game: a maximised window without a title bar; the scene is kept
// off-screen and each tick copies only the two changed boxes of it to the window.
class RescueWindow : public platform::Form {
    Q_OBJECT
  public:
    explicit RescueWindow(QWidget* owner);
    ~RescueWindow() override;

    platform::Timer* stepTimer;

    // The pictures are read by each activation; the two surfaces are made once for each
    // size of the window and drawn over by later activations. All go when the game ends.
    QPixmap arbiterPicture;
    QPixmap needlePicture;
    QImage backPicture;
    std::unique_ptr<platform::Bitmap> backSurface;  // the background stretched to the client
    std::unique_ptr<platform::Bitmap> sceneSurface; // the background with both sprites on it

    void TellStory();
    void SetUpScene();
    void PaintScene(QPainter& painter, const QRegion& repainted);
    void SteerNeedle(int x, int y);
    void Step();

    const rescue::RescueGame& Game() const { return game_; }
    // Whether this window keeps the pointer's display count lowered.
    bool PointerHidden() const { return pointerHidden_; }

  protected:
    void CloseGame();
    void paintEvent(QPaintEvent* event) override;

  private:
    void LoadAndBuildScene();
    // Ends the game over a picture that cannot be read, telling why.
    void GiveUp(const std::exception* error);
    void MaximizeOverScreen();
    // Carries out the game's effects in order.
    void Carry(const rescue::Effects& effects);
    struct Surfaces {
        QImage backPicture;
        std::unique_ptr<platform::Bitmap> back;
        std::unique_ptr<platform::Bitmap> scene;
        QRegion dirty; // where the scene differs from the background
    };
    // Reads the background and makes both surfaces for the window's size on another thread,
    // before the first activation needs them; the activation takes them.
    void PrepareSurfaces();
    // Whether they were taken, with the background they were made from.
    bool TakePreparedSurfaces();
    // The background stretched to the client, and the scene showing it without sprites.
    static void MakeSurfaces(Surfaces& surfaces, const QRect& client);
    void BuildScene(const rescue::BuildScene& scene);
    // Draws a sprite on the scene and notes where it lies.
    void DrawSprite(const QPixmap& picture, core::Point at);
    void AskAfterFall();
    void Release();
    void HidePointer(bool hide);

    rescue::RescueGame game_;
    bool pointerHidden_ = false;
    bool givenUp_ = false;
    QRegion sceneDirty_;      // where the scene differs from the background
    bool sceneBuilt_ = false; // the scene has its sprites and shows
    std::future<Surfaces> prepared_;
};
