#pragma once

// Over Qt: an icon that follows the panel: StatusNotifier hosts that come and go, X trays.

#include "platform/StatusNotifierItem.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>

#include <functional>
#include <memory>

class QDBusServiceWatcher;

namespace platform {

// A notification-area icon. A release of the left button over it restores the application
// and then fires OnRestore; a double click is two releases and so two restores.
// It follows the desktop: where a StatusNotifier host is registered on the session bus it is
// a StatusNotifier item, made again whenever a host comes back (a panel restarted, a host
// that came up after the program); otherwise it is embedded in an X tray, once one is there.
class TrayIcon : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    void SetIcon(const QIcon& icon);
    void SetHint(const QString& hint);
    void SetVisible(bool visible);
    bool Visible() const { return visible_; }

    // Whether the desktop has a notification area to hold the icon: an X tray, or a
    // StatusNotifier host.
    static bool Available();

    // A StatusNotifier host may open the icon's menu on a click instead of activating it,
    // so there the icon has a menu of one item with this text that acts as a left click.
    // An embedding tray shows no menu.
    void SetClickItem(const QString& text);
    // Whether the icon is a StatusNotifier item now (and so has the click item).
    bool IsStatusNotifierItem() const { return item_ != nullptr; }

    // Restores the application, brings it forward, then fires OnRestore.
    void Restore();
    // Minimises (hides) the whole application.
    void Minimize();

    std::function<void()> OnRestore;
    // The notification area went away while the icon was in it.
    std::function<void()> OnTrayLost;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private slots:
    // Shows the icon in the form the desktop takes now, and tells when the area went.
    void FollowDesktop();

  private:
    void Activated(QSystemTrayIcon::ActivationReason reason);
    void ServiceClicked();

    QIcon iconPicture_;
    QString hint_;
    QString clickItemText_;
    bool visible_ = false;
    // Made only while no StatusNotifier host is registered: Qt decides at its first icon,
    // for the whole process, whether its icons are embedded or StatusNotifier items.
    std::unique_ptr<QSystemTrayIcon> embedded_;
    std::unique_ptr<StatusNotifierItem> item_;
    std::unique_ptr<QDBusServiceWatcher> watcherWatch_;
    QTimer availabilityPoll_;
    bool available_ = false;
    bool awaitingRelease_ = false;
    QElapsedTimer lastServiceClick_;
    // Times of the last press and release on the icon taken while a modal window ran.
    unsigned modalClickTimes_[2] = {0, 0};
};

} // namespace platform
