#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Panel.h"

#include <QLabel>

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
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* MarkLabel;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* PhysMem;
    QLabel* mm;

    // The picture shown at the top left, looked for beside the executable.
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
