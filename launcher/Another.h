#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Panel.h"

// The about window: name, version, motto, the studio's marks, a picture and the machine's
// memory figures; dragged by its title panel, closed by the bar at its bottom.
class Tgywm : public platform::Form {
    Q_OBJECT
  public:
    explicit Tgywm(QWidget* owner);

    platform::Panel* Panel1;
    platform::Panel* Panel3;
    platform::Panel* Panel4;
    platform::Image* Image1;
    platform::Label* Label1;
    platform::Label* Label2;
    platform::Label* Label3;
    platform::Label* Label4;
    platform::Label* Label5;
    platform::Label* MarkLabel;
    platform::Label* Label6;
    platform::Label* Label7;
    platform::Label* PhysMem;
    platform::Label* mm;

    // The picture shown at the top left, if it is there: "DAT\20.bmp" beside the program.
    QString PictureFile;

    void FormShow();
    void Image1Click();
    void Panel1MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void Panel4MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void Panel4MouseUp(platform::MouseButton button, platform::ShiftState shift, int x, int y);

  protected:
    void FormClose(platform::CloseAction& action);

  private:
    void BuildControls();
};
