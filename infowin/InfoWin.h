#pragma once

#include "infowin/PageControl.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Panel.h"
#include "platform/Profile.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTreeWidget>

namespace infowin {

// The first title of the program; the window's caption may replace it.
QString DefaultTitle();
// The web address behind the link label.
QString StudioWebAddress();

} // namespace infowin

// The studio info window: banner, seven pages, the close button and the check box that
// keeps the window from showing when the game collection starts the program.
class TOrvaneCG : public platform::Form {
    Q_OBJECT
  public:
    // parameters: the command line after the program name; settingsPath: the settings file
    // (user copy folder as for platform::Profile).
    TOrvaneCG(const QStringList& parameters, const QString& settingsPath,
              const QString& userCopyFolder = QString());

    platform::Panel* Panel11;
    platform::Image* Image3;
    platform::Panel* Panel12;
    platform::Panel* Panel9;
    platform::Panel* Panel7;
    platform::Image* Image5;
    platform::Label* Label2;
    platform::Panel* Panel8;
    platform::Image* Image1;
    platform::Panel* Panel2;
    platform::SpeedButton* SpeedButton1;
    QCheckBox* CheckBox1;
    platform::Panel* Panel10;
    infowin::PageControl* PageMain;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet6;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QWidget* TabSheet5;
    QWidget* TabSheet7;
    QPlainTextEdit* MemSoft;
    platform::Panel* Panel3;
    platform::Label* Label7;
    platform::Label* Label5;
    platform::Edit* Edit1;
    platform::Edit* Edit2;
    platform::Label* Label6;
    platform::Edit* Edit3;
    platform::Edit* Edit4;
    platform::Label* Label3;
    platform::Label* Label4;
    platform::Panel* Panel6;
    QTreeWidget* ListView1;
    platform::Panel* Panel4;
    platform::Panel* Panel5;
    platform::Image* Image2;
    QPlainTextEdit* Memo2;
    QPlainTextEdit* Memo1;
    platform::Image* Image4;
    platform::Label* Label8;
    platform::Label* Label9;
    platform::Label* Label10;
    platform::Label* Label11;
    platform::Label* Label12;
    platform::Label* Label13;
    platform::Label* Label14;
    QPlainTextEdit* Memo3;

    void FormCreate();
    void CheckBox1Click();
    void Label3Click();
    void Label3MouseEnter();
    void Label3MouseLeave();
    void SpeedButton1Click();
    void Image5MouseDown(QWidget* sender, platform::MouseButton button, platform::ShiftState shift,
                         int x, int y);

  private:
    void BuildControls();
    void BuildFrame();
    void BuildFooter();
    void BuildPages();
    // A press on the control drags the window; a double click on it may close the window.
    void DragFrom(QWidget* control, bool closesOnDoubleClick);
    void BuildContactPage();
    void BuildHonourPage();
    void BuildProfilePage();
    void BuildPublicServicePage();
    void HotTrack(QTreeWidgetItem* item);

    // What the command line and the file system supply; the window keeps no other state.
    const QStringList parameters_;
    // Open for the window's life, so that an untick after a tick gives the file back as it was.
    platform::Profile settings_;
    QTreeWidgetItem* hotItem_ = nullptr;
};

// The program's one window.
extern TOrvaneCG* OrvaneCG;
