#include "platform/TrayIcon.h"

#include "platform/Application.h"
#include "platform/Handler.h"
#include "platform/X11Window.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace platform {

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

bool StatusNotifierHostRegistered() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        WatcherService, QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << WatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 500);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

} // namespace

TrayIcon::TrayIcon(QObject* parent) : QObject(parent), available_(Available()) {
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // A panel that restarts takes the watcher and its host down and brings them back.
        watcherWatch_ =
            std::make_unique<QDBusServiceWatcher>(WatcherService, bus,
                                                  QDBusServiceWatcher::WatchForRegistration |
                                                      QDBusServiceWatcher::WatchForUnregistration);
        connect(watcherWatch_.get(), &QDBusServiceWatcher::serviceRegistered, this,
                &TrayIcon::FollowDesktop);
        connect(watcherWatch_.get(), &QDBusServiceWatcher::serviceUnregistered, this,
                &TrayIcon::FollowDesktop);
        for (const char* hostSignal :
             {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
            bus.connect(WatcherService, QStringLiteral("/StatusNotifierWatcher"), WatcherService,
                        QLatin1String(hostSignal), this, SLOT(FollowDesktop()));
    }
    // X trays announce nothing on the bus, and a host that dies may go unannounced.
    connect(&availabilityPoll_, &QTimer::timeout, this, &TrayIcon::FollowDesktop);
    availabilityPoll_.start(2000);
}

TrayIcon::~TrayIcon() { QCoreApplication::instance()->removeNativeEventFilter(this); }

void TrayIcon::SetIcon(const QIcon& icon) {
    iconPicture_ = icon;
    if (embedded_)
        embedded_->setIcon(icon);
    if (item_)
        item_->SetIcon(icon);
}

void TrayIcon::SetHint(const QString& hint) {
    hint_ = hint;
    if (embedded_)
        embedded_->setToolTip(hint);
    if (item_)
        item_->SetToolTip(hint);
}

void TrayIcon::SetVisible(bool visible) {
    visible_ = visible;
    FollowDesktop();
}

void TrayIcon::SetClickItem(const QString& text) {
    clickItemText_ = text;
    if (item_)
        item_->SetMenuItemText(text);
}

void TrayIcon::FollowDesktop() {
    const bool host = StatusNotifierHostRegistered();
    if (visible_ && host) {
        if (!item_) {
            item_ = std::make_unique<StatusNotifierItem>();
            item_->SetIcon(iconPicture_);
            item_->SetToolTip(hint_);
            item_->SetMenuItemText(clickItemText_);
            item_->OnActivate = [this] { ServiceClicked(); };
            item_->OnMenuItem = [this] { Restore(); };
            item_->Register();
        } else if (!item_->IsRegistered()) {
            // A watcher that came back knows nothing of the items of the one before it.
            item_->Register();
        }
    } else {
        item_.reset();
    }
    const bool embed = visible_ && !host;
    if (embed && !embedded_) {
        embedded_ = std::make_unique<QSystemTrayIcon>(iconPicture_);
        embedded_->setToolTip(hint_);
        connect(embedded_.get(), &QSystemTrayIcon::activated, this, &TrayIcon::Activated);
    }
    if (embedded_)
        embedded_->setVisible(embed);

    const bool now = host || X11TrayPresent();
    const bool lost = available_ && !now;
    available_ = now;
    if (lost)
        Invoke(OnTrayLost);
}

namespace {

// The window the notification area embeds: Qt makes it as a top-level widget of its own.
QWidget* EmbeddedIconWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qstrcmp(window->metaObject()->className(), "QSystemTrayIconSys") == 0)
            return window;
    }
    return nullptr;
}

struct XButtonEvent {
    bool release;
    xcb_window_t window;
    std::uint32_t button;
    xcb_timestamp_t time;
};

std::uint8_t XInputOpcode() {
    static const std::uint8_t opcode = [] {
        xcb_connection_t* connection = X11Connection();
        if (!connection)
            return std::uint8_t{0};
        const char name[] = "XInputExtension";
        auto cookie = xcb_query_extension(connection, sizeof name - 1, name);
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
        const std::uint8_t major = reply && reply->present ? reply->major_opcode : 0;
        std::free(reply);
        return major;
    }();
    return opcode;
}

// A button press or release from the core protocol or from the input extension, which
// Qt asks for (its device events carry the time at byte 12, the button at 16 and the
// window at 24).
std::optional<XButtonEvent> ReadButtonEvent(const xcb_generic_event_t* event) {
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE) {
        const auto* core = reinterpret_cast<const xcb_button_press_event_t*>(event);
        return XButtonEvent{type == XCB_BUTTON_RELEASE, core->event, core->detail, core->time};
    }
    if (type != XCB_GE_GENERIC)
        return std::nullopt;
    const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
    constexpr std::uint16_t XI_ButtonPress = 4;
    constexpr std::uint16_t XI_ButtonRelease = 5;
    if (generic->extension == 0 || generic->extension != XInputOpcode() ||
        (generic->event_type != XI_ButtonPress && generic->event_type != XI_ButtonRelease))
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(event);
    XButtonEvent button{generic->event_type == XI_ButtonRelease, 0, 0, 0};
    std::memcpy(&button.time, bytes + 12, sizeof button.time);
    std::memcpy(&button.button, bytes + 16, sizeof button.button);
    std::memcpy(&button.window, bytes + 24, sizeof button.window);
    return button;
}

} // namespace

bool TrayIcon::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // While a modal window runs, Qt blocks input to every other window, the icon's too, and
    // the click must still reach the program: take the icon's button events from X here,
    // so that Qt cannot also act on them once the modal window is gone. Each comes again
    // from every input device that reports it, with the same time.
    if (eventType != "xcb_generic_event_t")
        return false;
    const std::optional<XButtonEvent> button =
        ReadButtonEvent(static_cast<const xcb_generic_event_t*>(message));
    if (!button)
        return false;
    const QWidget* icon = EmbeddedIconWindow();
    if (!icon || button->window != static_cast<xcb_window_t>(icon->winId()))
        return false;
    unsigned& taken = modalClickTimes_[button->release ? 1 : 0];
    if (button->time == taken)
        return true;
    if (!QApplication::activeModalWidget() || !Visible())
        return false;
    taken = button->time;
    if (button->release && button->button == 1) {
        awaitingRelease_ = false;
        QMetaObject::invokeMethod(this, &TrayIcon::Restore, Qt::QueuedConnection);
    }
    return true;
}

bool TrayIcon::Available() { return StatusNotifierHostRegistered() || X11TrayPresent(); }

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
        return;
    // An embedded icon reports the press; act on the release. A notification-area
    // service reports a finished click, with no button held.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
        awaitingRelease_ = true;
        return;
    }
    ServiceClicked();
}

void TrayIcon::ServiceClicked() {
    // Some services call Activate for each press of a double click and once more for the
    // double click itself, milliseconds later: no two clicks of a hand come that close.
    constexpr qint64 sameClickMs = 40;
    if (lastServiceClick_.isValid() && lastServiceClick_.elapsed() < sameClickMs)
        return;
    lastServiceClick_.start();
    Restore();
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (awaitingRelease_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        awaitingRelease_ = false;
        Restore();
    }
    return QObject::eventFilter(watched, event);
}

void TrayIcon::Restore() {
    if (auto* app = Application::Instance())
        app->Restore();
    Invoke(OnRestore);
}

void TrayIcon::Minimize() {
    if (auto* app = Application::Instance())
        app->Minimize();
}

} // namespace platform
