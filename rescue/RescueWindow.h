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
#include <optional>

class QPainter;

// The arbiter rescue game: a maximised window without a title bar. The background is kept
// stretched off-screen; each paint copies the part it repaints and draws the sprites over
// it, so a tick repaints only the two boxes that changed and the window's own buffer is the
// only picture of the whole scene.
class RescueWindow : public platform::Form {
    Q_OBJECT
  public:
    explicit RescueWindow(QWidget* owner);
    ~RescueWindow() override;

    platform::Timer* stepTimer;

    // The pictures are read by each activation; the background is stretched once for each
    // size of the window and picture. All go when the game ends.
    QPixmap arbiterPicture;
    QPixmap needlePicture;
    QImage backPicture;
    std::unique_ptr<platform::Bitmap> backSurface; // the background stretched to the client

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
    };
    // Reads the background and stretches it to the window's size on another thread, before
    // the first activation needs it; the activation takes it.
    void PrepareSurfaces();
    // Whether it was taken, with the picture it was made from.
    bool TakePreparedSurfaces();
    // The background stretched to the client, made again only for another size.
    static void MakeSurfaces(Surfaces& surfaces, const QRect& client);
    void BuildScene(const rescue::BuildScene& scene);
    void AskAfterFall();
    void Release();
    void HidePointer(bool hide);

    rescue::RescueGame game_;
    bool pointerHidden_ = false;
    bool givenUp_ = false;
    bool sceneBuilt_ = false; // the scene has its sprites and shows
    // Where the sprites stand on the scene; none once erased, the arbiter none until it flies.
    std::optional<QPoint> arbiterAt_;
    std::optional<QPoint> needleAt_;
    std::future<Surfaces> prepared_;
};
