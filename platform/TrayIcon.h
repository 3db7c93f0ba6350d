#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>

class QMenu;

#include <functional>
#include <memory>

namespace platform {

// A notification-area icon. A release of the left button over it restores the application
// and then fires OnRestore; a double click is two releases and so two restores.
class TrayIcon : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    void SetIcon(const QIcon& icon) { icon_.setIcon(icon); }
    void SetHint(const QString& hint) { icon_.setToolTip(hint); }
    void SetVisible(bool visible) { icon_.setVisible(visible); }
    bool Visible() const { return icon_.isVisible(); }

    // Whether the desktop has a notification area to hold the icon.
    static bool Available();

    // Where the notification area is a StatusNotifier host, which may open the icon's menu
    // on a click instead of activating it, the icon has a menu of one item with this text
    // that acts as a left click. An embedding tray shows no menu.
    void SetClickItem(const QString& text);
    // Whether the icon is a StatusNotifier item (and so has the click item).
    bool IsStatusNotifierItem() const { return statusNotifierItem_; }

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

  private:
    void Activated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon icon_;
    bool statusNotifierItem_ = false;
    std::unique_ptr<QMenu> clickMenu_;
    QTimer availabilityPoll_;
    bool available_ = false;
    bool awaitingRelease_ = false;
    QElapsedTimer lastServiceClick_;
    // Times of the last press and release on the icon taken while a modal window ran.
    unsigned modalClickTimes_[2] = {0, 0};
};

} // namespace platform
