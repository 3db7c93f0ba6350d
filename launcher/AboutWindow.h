#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Panel.h"

// The about window: name, version, motto, the studio's marks, a picture and the machine's
// memory figures; dragged by its title panel, closed by the bar at its bottom.
class AboutWindow : public platform::Form {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* owner);

    platform::Panel* titlePanel;
    platform::Panel* bodyPanel;
    platform::Panel* closeBar;
    platform::Image* picture;
    platform::Label* mottoLabel;
    platform::Label* nameLabel;
    platform::Label* studioLabel;
    platform::Label* languageLabel;
    platform::Label* portableLabel;
    platform::Label* markLabel;
    platform::Label* memoryCaption;
    platform::Label* loadCaption;
    platform::Label* memoryFigure;
    platform::Label* loadFigure;

    // The picture shown at the top left, if it is there: "DAT/20.bmp" beside the program.
    QString PictureFile;

    void ShowPictureAndMemory();
    void ShowPromotion();
    void DragByTitle(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);
    void PressCloseBar(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);
    void ReleaseCloseBar(Qt::MouseButton button, int x, int y);

  protected:
  private:
    void BuildControls();
};
