#pragma once

// Over Qt: a StatusNotifier item made and taken away as hosts come and go.

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>

namespace platform {

// A notification-area icon as a StatusNotifier item on the session bus, with a menu of one
// item that acts as a click. Qt decides once per process whether its tray icons are such
// items, from whether a host was there at the first icon; this one can be made, and taken
// away, whenever a host comes and goes.
class StatusNotifierItem : public QObject {
    Q_OBJECT
  public:
    explicit StatusNotifierItem(QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    void SetIcon(const QIcon& icon);
    void SetToolTip(const QString& text);
    void SetMenuItemText(const QString& text);

    // Asks the watcher to show the item; asks again until the watcher has it, as a watcher
    // that has just come up may not answer yet.
    void Register();
    // Whether the watcher lists this item now.
    bool IsRegistered() const;
    const QString& ServiceName() const { return serviceName_; }

    // A click on the icon; the menu's item.
    std::function<void()> OnActivate;
    std::function<void()> OnMenuItem;

    // Called over the bus.
    void Activate();
    const QIcon& Icon() const { return icon_; }
    const QString& ToolTip() const { return toolTip_; }
    const QString& MenuItemText() const { return menuItemText_; }
    unsigned MenuRevision() const { return menuRevision_; }

  signals:
    void NewIcon();
    void NewToolTip();
    void MenuChanged(unsigned revision);

  private:
    void TryRegister(int triesLeft);

    QString serviceName_;
    QIcon icon_;
    QString toolTip_;
    QString menuItemText_;
    unsigned menuRevision_ = 1;
    bool exported_ = false;
    int registration_ = 0;
};

} // namespace platform
