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

#include <array>

namespace infowin {

// The first title of the program; the window's caption may replace it.
QString DefaultTitle();
// The web address behind the link label.
QString StudioWebAddress();

} // namespace infowin

// The studio info window: banner, seven pages, the close button and the check box that
// keeps the window from showing when the game collection starts the program.
class InfoWindow : public platform::Form {
    Q_OBJECT
  public:
    // parameters: the command line after the program name; settingsPath: the settings file
    // (user copy folder as for platform::Profile).
    InfoWindow(const QStringList& parameters, const QString& settingsPath,
               const QString& userCopyFolder = QString());

    platform::Panel* leftStrip;
    platform::Image* stripPicture;
    platform::Panel* rightStrip;
    platform::Panel* body;
    platform::Panel* bannerPanel;
    platform::Image* bannerPicture;
    platform::Label* bannerLabel;
    platform::Panel* footer;
    platform::Image* mottoPicture;
    platform::Panel* closeButtonFrame;
    platform::SpeedButton* closeButton;
    QCheckBox* dontShowAgainBox;
    platform::Panel* pagesFrame;
    infowin::PageControl* pages;
    QWidget* featuresPage;
    QWidget* contactPage;
    QWidget* honourPage;
    QWidget* profilePage;
    QWidget* softwarePage;
    QWidget* publicServicePage;
    QWidget* cooperationPage;
    QPlainTextEdit* featuresMemo;
    platform::Panel* contactPanel;
    platform::Label* contactHeader;
    platform::Label* chatLabel;
    std::array<platform::Edit*, 2> chatNumbers;
    platform::Label* mailLabel;
    std::array<platform::Edit*, 2> mailAddresses;
    platform::Label* webLink;
    platform::Label* feedbackLabel;
    platform::Panel* honourHeader;
    QTreeWidget* honourRoll;
    platform::Panel* profileHeader;
    platform::Panel* portraitPanel;
    platform::Image* portraitPicture;
    QPlainTextEdit* profileMemo;
    QPlainTextEdit* softwareMemo;
    platform::Image* publicServicePicture;
    platform::Label* appealTitle;
    std::array<platform::Label*, 5> appealLines;
    platform::Label* appealSignature;
    QPlainTextEdit* cooperationMemo;

    void ApplySettings();
    void StoreDontShowChoice();
    void OpenStudioSite();
    void LightUpWebLink();
    void DimWebLink();
    void CloseWindow();
    void StartDrag(QWidget* sender, Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);

  private:
    void BuildControls();
    // Escape closes; Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown, Ctrl+PageUp and the arrows
    // the focused control leaves go through the tabs.
    void BindKeys();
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
