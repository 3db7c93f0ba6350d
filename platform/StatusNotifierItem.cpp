/*
 * Publishes a notification-area icon on the session bus as a StatusNotifier item with a one-entry
 * menu attached. The constructor registers the wire types, picks a bus name for this instance,
 * attaches ItemAdaptor to the item itself and MenuAdaptor to a child object, and exports both
 * paths and the name. Register then asks the watcher asynchronously to list that name, retrying
 * after errors. The setters store state and emit signals that the adaptors pass on to the bus. Bus
 * calls read that state back through the item's getters, and clicks from the bus are queued back
 * onto the item's callbacks.
 */
#include "platform/StatusNotifierItem.h"

#include "platform/Handler.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QImage>
#include <QTimer>
#include <QtEndian>

namespace platform {

// The bus's shapes of an icon, a tool tip and a menu.
struct IconPixels {
    int width = 0;
    int height = 0;
    // PixelsOf fills this with four bytes per pixel, row after row, so its size is width * height
    // * 4.
    QByteArray argb; // 32-bit ARGB, big-endian
};
using IconPixelsList = QList<IconPixels>;

// The fields are marshalled in declaration order, and that order is the wire layout; the item
// fills only the title.
struct ToolTipValue {
    QString iconName;
    IconPixelsList icons;
    QString title;
    QString text;
};

// Id 0 is the menu's root; children are encoded recursively, each wrapped in a variant.
struct MenuNode {
    int id = 0;
    QVariantMap properties;
    QList<MenuNode> children;
};

struct MenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using MenuItemPropertiesList = QList<MenuItemProperties>;

// The fields are read in declaration order; data may hold a value of any type.
struct MenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using MenuEventList = QList<MenuEvent>;

} // namespace platform

// These declarations let the structs ride in QVariant, which the menu encoding needs for
// QVariant::fromValue on a child and qdbus_cast when reading one back.
Q_DECLARE_METATYPE(platform::IconPixels)
Q_DECLARE_METATYPE(platform::ToolTipValue)
Q_DECLARE_METATYPE(platform::MenuNode)
Q_DECLARE_METATYPE(platform::MenuItemProperties)
Q_DECLARE_METATYPE(platform::MenuEvent)

namespace platform {

// Writing and reading must list the fields in the same order, or the decoded values shift into the
// wrong members.
QDBusArgument& operator<<(QDBusArgument& out, const IconPixels& icon) {
    out.beginStructure();
    out << icon.width << icon.height << icon.argb;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, IconPixels& icon) {
    in.beginStructure();
    in >> icon.width >> icon.height >> icon.argb;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const ToolTipValue& tip) {
    out.beginStructure();
    out << tip.iconName << tip.icons << tip.title << tip.text;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, ToolTipValue& tip) {
    in.beginStructure();
    in >> tip.iconName >> tip.icons >> tip.title >> tip.text;
    in.endStructure();
    return in;
}

// A node's children travel as variants, each holding a node.
QDBusArgument& operator<<(QDBusArgument& out, const MenuNode& node) {
    out.beginStructure();
    out << node.id << node.properties;
    // The element type is given explicitly so that a node with no children still yields a typed
    // empty array.
    out.beginArray(qMetaTypeId<QDBusVariant>());
    for (const MenuNode& child : node.children)
        out << QDBusVariant(QVariant::fromValue(child));
    out.endArray();
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, MenuNode& node) {
    in.beginStructure();
    in >> node.id >> node.properties;
    in.beginArray();
    // Each child variant is decoded through qdbus_cast, which re-enters this operator for that
    // child, so nested menus decode to any depth.
    while (!in.atEnd()) {
        QDBusVariant child;
        in >> child;
        node.children.append(qdbus_cast<MenuNode>(child.variant()));
    }
    in.endArray();
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const MenuItemProperties& item) {
    out.beginStructure();
    out << item.id << item.properties;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, MenuItemProperties& item) {
    in.beginStructure();
    in >> item.id >> item.properties;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const MenuEvent& event) {
    out.beginStructure();
    out << event.id << event.eventId << event.data << event.timestamp;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, MenuEvent& event) {
    in.beginStructure();
    in >> event.id >> event.eventId >> event.data >> event.timestamp;
    in.endStructure();
    return in;
}

namespace {

// RootId and ClickItemId are the only menu ids the menu adaptor answers for; every other id is
// treated as unknown or falls back to the root.
const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");
constexpr int RootId = 0;
constexpr int ClickItemId = 1;

// The static initialiser runs the registrations once per process, although every constructor calls
// this, and it does so before any adaptor or export uses the types.
void RegisterBusTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<IconPixels>();
        qDBusRegisterMetaType<IconPixelsList>();
        qDBusRegisterMetaType<ToolTipValue>();
        qDBusRegisterMetaType<MenuNode>();
        qDBusRegisterMetaType<MenuItemProperties>();
        qDBusRegisterMetaType<MenuItemPropertiesList>();
        qDBusRegisterMetaType<MenuEvent>();
        qDBusRegisterMetaType<MenuEventList>();
        return true;
    }();
    (void)registered;
}

// The icon at the sizes panels commonly draw, so that a host need not scale it.
IconPixelsList PixelsOf(const QIcon& icon) {
    IconPixelsList list;
    if (icon.isNull())
        return list;
    // Up to six entries result, one per side. The image's own width and height are stored rather
    // than the side, since a pixmap may come back smaller than asked.
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        const QImage image =
            icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
        IconPixels pixels{image.width(), image.height(), {}};
        // For example, a 16 x 16 image needs 16 * 16 * 4 = 1024 bytes.
        pixels.argb.resize(image.width() * image.height() * 4);
        // Format_ARGB32 holds each pixel as a native 32-bit 0xAARRGGBB value. qToBigEndian makes
        // the bytes go A, R, G, B in memory whatever the host's byte order.
        auto* out = reinterpret_cast<quint32*>(pixels.argb.data());
        for (int y = 0; y < image.height(); ++y) {
            // Scan lines can be padded, so each row is fetched on its own rather than copying the
            // image as one block.
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *out++ = qToBigEndian(row[x]);
        }
        list.append(pixels);
    }
    return list;
}

// Types in the adaptors' signatures are spelt as their meta-types are named, so that the bus
// finds them.
class ItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ Category)
    Q_PROPERTY(QString Id READ Id)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int WindowId READ WindowId)
    Q_PROPERTY(QString IconThemePath READ NoName)
    Q_PROPERTY(QString IconName READ NoName)
    Q_PROPERTY(QList<platform::IconPixels> IconPixmap READ IconPixmap)
    Q_PROPERTY(QString OverlayIconName READ NoName)
    Q_PROPERTY(QList<platform::IconPixels> OverlayIconPixmap READ NoPixels)
    Q_PROPERTY(QString AttentionIconName READ NoName)
    Q_PROPERTY(QList<platform::IconPixels> AttentionIconPixmap READ NoPixels)
    Q_PROPERTY(QString AttentionMovieName READ NoName)
    Q_PROPERTY(platform::ToolTipValue ToolTip READ ToolTip)
    Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ Menu)
  public:
    // Only NewIcon and NewToolTip are relayed from the item; the other signals of the interface
    // are declared but never connected here.
    explicit ItemAdaptor(StatusNotifierItem* item) : QDBusAbstractAdaptor(item), item_(item) {
        connect(item, &StatusNotifierItem::NewIcon, this, &ItemAdaptor::NewIcon);
        connect(item, &StatusNotifierItem::NewToolTip, this, &ItemAdaptor::NewToolTip);
    }

    QString Category() const { return QStringLiteral("ApplicationStatus"); }
    QString Id() const { return QCoreApplication::applicationName(); }
    // The title is the tool tip's text, so SetToolTip changes both.
    QString Title() const { return item_->ToolTip(); }
    QString Status() const { return QStringLiteral("Active"); }
    int WindowId() const { return 0; }
    // Each icon-name property reads as empty, which leaves IconPixmap as the only source of the
    // picture.
    QString NoName() const { return {}; }
    // The pixels are rebuilt from the current icon on each read of the property.
    QList<platform::IconPixels> IconPixmap() const { return PixelsOf(item_->Icon()); }
    QList<platform::IconPixels> NoPixels() const { return {}; }
    platform::ToolTipValue ToolTip() const { return {{}, {}, item_->ToolTip(), {}}; }
    // False tells the host that a click activates the item rather than opening its menu.
    bool ItemIsMenu() const { return false; }
    // This path is where the constructor exports the object carrying MenuAdaptor.
    QDBusObjectPath Menu() const { return QDBusObjectPath(MenuPath); }

  public slots:
    // The click's coordinates are ignored.
    void Activate(int, int) {
        // After the reply: the host waits for it, and a toggle may take a while.
        QMetaObject::invokeMethod(item_, &StatusNotifierItem::Activate, Qt::QueuedConnection);
    }
    // These requests are accepted and do nothing.
    void SecondaryActivate(int, int) {}
    void ContextMenu(int, int) {}
    void Scroll(int, const QString&) {}

  signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

  private:
    StatusNotifierItem* item_;
};

// The menu a host shows for the item: one entry, which does what a click does.
class MenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ Version)
    Q_PROPERTY(QString TextDirection READ TextDirection)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(QStringList IconThemePath READ IconThemePath)
  public:
    // The adaptor is parented to the separate menu object, so its interface is served at that
    // object's path and not at the item's. Each MenuChanged revision is sent out as a layout
    // update of the root.
    MenuAdaptor(QObject* menu, StatusNotifierItem* item) : QDBusAbstractAdaptor(menu), item_(item) {
        connect(item, &StatusNotifierItem::MenuChanged, this,
                [this](unsigned revision) { emit LayoutUpdated(revision, RootId); });
    }

    uint Version() const { return 3; }
    QString TextDirection() const { return QStringLiteral("ltr"); }
    QString Status() const { return QStringLiteral("normal"); }
    QStringList IconThemePath() const { return {}; }

  public slots:
    // Any parentId is answered through NodeOf, and only the root gets the click entry as a child.
    // For example, GetLayout(0, -1) gives root plus item 1, GetLayout(0, 0) gives the root alone,
    // and GetLayout(7, 1) gives a childless root node. The revision returned lets the host match
    // this layout against LayoutUpdated.
    uint GetLayout(int parentId, int recursionDepth, const QStringList&,
                   platform::MenuNode& layout) {
        layout = NodeOf(parentId);
        if (parentId == RootId && recursionDepth != 0)
            layout.children.append(NodeOf(ClickItemId));
        return item_->MenuRevision();
    }
    // Unknown ids are left out of the result, and the requested property names are ignored, so all
    // of a node's properties come back.
    QList<platform::MenuItemProperties> GetGroupProperties(const QList<int>& ids,
                                                           const QStringList&) {
        QList<platform::MenuItemProperties> found;
        for (const int id : ids) {
            if (id == RootId || id == ClickItemId)
                found.append({id, NodeOf(id).properties});
        }
        return found;
    }
    // An unknown id reads the root's properties, and an absent name gives an empty variant.
    QDBusVariant GetProperty(int id, const QString& name) {
        return QDBusVariant(NodeOf(id).properties.value(name));
    }
    // Only a "clicked" event on item 1 acts, and it is queued so that the callback runs after this
    // call has returned.
    void Event(int id, const QString& eventId, const QDBusVariant&, uint) {
        if (id == ClickItemId && eventId == QLatin1String("clicked"))
            QMetaObject::invokeMethod(
                item_, [item = item_] { Invoke(item->OnMenuItem); }, Qt::QueuedConnection);
    }
    // Events for the two known ids go through Event, where root events do nothing; the ids of all
    // other events are returned.
    QList<int> EventGroup(const QList<platform::MenuEvent>& events) {
        QList<int> unknown;
        for (const MenuEvent& event : events) {
            if (event.id == RootId || event.id == ClickItemId)
                Event(event.id, event.eventId, event.data, event.timestamp);
            else
                unknown.append(event.id);
        }
        return unknown;
    }
    // False means the layout needs no refresh before showing.
    bool AboutToShow(int) { return false; }
    // Unknown ids go into idErrors; the returned list of ids needing an update is always empty.
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
        for (const int id : ids) {
            if (id != RootId && id != ClickItemId)
                idErrors.append(id);
        }
        return {};
    }

  signals:
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

  private:
    // Id 1 gets its label from the item's current menu text, and every other id gets the root.
    // Children are never filled in here; GetLayout adds them.
    MenuNode NodeOf(int id) const {
        if (id == ClickItemId)
            return {ClickItemId,
                    {{QStringLiteral("label"), item_->MenuItemText()},
                     {QStringLiteral("enabled"), true},
                     {QStringLiteral("visible"), true}},
                    {}};
        return {RootId, {{QStringLiteral("children-display"), QStringLiteral("submenu")}}, {}};
    }

    StatusNotifierItem* item_;
};

} // namespace

// The types are registered before the adaptors are made. The name joins the process id with a
// per-process counter, for example "org.kde.StatusNotifierItem-4242-2" for the second item, so
// items made one after another never reuse a name.
StatusNotifierItem::StatusNotifierItem(QObject* parent) : QObject(parent) {
    RegisterBusTypes();
    static int made = 0;
    serviceName_ = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(++made);
    // Both adaptors are QObject children, so they are destroyed with the item.
    new ItemAdaptor(this);
    auto* menu = new QObject(this);
    new MenuAdaptor(menu, this);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The && chain stops at the first failure, and exported_ is true only if the bus was connected
    // and all three registrations succeeded. Register and the destructor do nothing otherwise.
    exported_ = bus.isConnected() && bus.registerObject(ItemPath, this) &&
                bus.registerObject(MenuPath, menu) && bus.registerService(serviceName_);
}

// The bus name is released first, before the objects behind it.
StatusNotifierItem::~StatusNotifierItem() {
    if (!exported_)
        return;
    // The watcher drops the item once its name is gone.
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(serviceName_);
    bus.unregisterObject(MenuPath);
    bus.unregisterObject(ItemPath);
}

void StatusNotifierItem::SetIcon(const QIcon& icon) {
    icon_ = icon;
    emit NewIcon();
}

void StatusNotifierItem::SetToolTip(const QString& text) {
    toolTip_ = text;
    emit NewToolTip();
}

// Setting the same text again neither bumps the revision nor signals the host.
void StatusNotifierItem::SetMenuItemText(const QString& text) {
    if (text == menuItemText_)
        return;
    menuItemText_ = text;
    // The revision starts at 1, so the first change sends LayoutUpdated(2, 0).
    emit MenuChanged(++menuRevision_);
}

void StatusNotifierItem::Activate() { Invoke(OnActivate); }

void StatusNotifierItem::Register() {
    if (exported_)
        TryRegister(25);
}

// Each call takes a new registration number, and every pending reply and timer compares it with
// registration_, so a later Register ends all earlier retry chains. The call is asynchronous and
// never blocks the UI.
void StatusNotifierItem::TryRegister(int triesLeft) {
    const int registration = ++registration_;
    QDBusMessage call = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, WatcherService, QStringLiteral("RegisterStatusNotifierItem"));
    call << serviceName_;
    auto* pending =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, registration, triesLeft](QDBusPendingCallWatcher* finished) {
                // deleteLater is used because the watcher is still emitting finished. A success, a
                // stale number or triesLeft reaching 1 each end the chain.
                finished->deleteLater();
                // A newer registration has taken over.
                if (registration != registration_ || !finished->isError() || triesLeft <= 1)
                    return;
                // A watcher that has just taken its name may not have its object up yet.
                QTimer::singleShot(200, this, [this, registration, triesLeft] {
                    // This is checked again because a Register during the 200 ms wait bumps
                    // registration_. The timer's context is this, so destroying the item drops the
                    // retry.
                    if (registration == registration_)
                        TryRegister(triesLeft - 1);
                });
            });
}

// This is a blocking query, unlike registration; any error, timeout or empty reply counts as not
// registered.
bool StatusNotifierItem::IsRegistered() const {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage get = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << WatcherService << QStringLiteral("RegisteredStatusNotifierItems");
    // This blocks the caller for at most 500 ms.
    const QDBusMessage reply = bus.call(get, QDBus::Block, 500);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // Properties.Get answers with a variant that wraps the string list.
    const QStringList items =
        qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toStringList();
    // baseService is this connection's unique name, which a watcher may list instead of
    // serviceName_.
    const QString unique = bus.baseService();
    // A watcher lists an item by the name it was given or by its owner's unique name, each
    // perhaps followed by the object's path.
    for (const QString& item : items) {
        // The text before the first '/' is kept: ":1.42/StatusNotifierItem" gives ":1.42", and an
        // entry with no slash is kept whole.
        const QString name = item.section(QLatin1Char('/'), 0, 0);
        if (name == serviceName_ || name == unique)
            return true;
    }
    return false;
}

} // namespace platform

#include "StatusNotifierItem.moc"
