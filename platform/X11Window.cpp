/*
 * Answers, over the xcb connection Qt already holds, questions that only the X server can:
 * task-bar hints, Xinerama heads, client-area origins, destroy notifications and tray presence.
 * X11Connection gates every other function: off the xcb platform it yields nullptr and each caller
 * returns its empty answer at once. Each request is sent and its reply awaited on the spot, and
 * each reply is released with std::free once its fields are copied out. Atom and NetWmState are
 * private helpers used by the task-bar hint; the other queries stand alone.
 */
#include "platform/X11Window.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xinerama.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

xcb_connection_t* X11Connection() {
    // qGuiApp is null before the QGuiApplication exists, so this can be asked at any time without
    // touching a missing application object.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

QList<QRect> XineramaHeads() {
    QList<QRect> heads;
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return heads;
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_xinerama_id);
    // A server without Xinerama reports present as false, and its screen query would fail, so the
    // list stays empty.
    if (!extension || !extension->present)
        return heads;
    xcb_xinerama_query_screens_reply_t* reply = xcb_xinerama_query_screens_reply(
        connection, xcb_xinerama_query_screens(connection), nullptr);
    if (!reply)
        return heads;
    // The iterator walks the screen_info records stored inside the reply and counts them down in
    // rem, so the reply is freed only after the loop.
    for (auto it = xcb_xinerama_query_screens_screen_info_iterator(reply); it.rem;
         xcb_xinerama_screen_info_next(&it))
        heads.append(QRect(it.data->x_org, it.data->y_org, it.data->width, it.data->height));
    std::free(reply);
    return heads;
}

std::optional<QPoint> X11ClientOrigin(const QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    // WA_WState_Created is tested before internalWinId so that asking never brings a native window
    // into being, which winId would do.
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto native = static_cast<xcb_window_t>(window->internalWinId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The client's (0, 0) is translated into the root window of the first screen listed in the
    // connection setup, giving its place on that X screen.
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, native, screen->root, 0, 0), nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint origin(reply->dst_x, reply->dst_y);
    std::free(reply);
    return origin;
}

xcb_window_t DestroyedWindow(const QByteArray& eventType, const void* message) {
    if (eventType != "xcb_generic_event_t")
        return XCB_WINDOW_NONE;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit of response_type marks an event sent by another client with SendEvent; masking
    // it lets such destroy notifications count too.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return XCB_WINDOW_NONE;
    return reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
}

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    // With only_if_exists at 0 a name the server has not seen is created, so XCB_ATOM_NONE comes
    // back only when the request itself fails.
    auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

std::vector<xcb_atom_t> NetWmState(xcb_connection_t* connection, xcb_window_t window,
                                   xcb_atom_t property) {
    std::vector<xcb_atom_t> atoms;
    auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return atoms;
    if (reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The value length is in bytes, so dividing by the atom's size gives the number of atoms.
        atoms.assign(data, data + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
    }
    std::free(reply);
    return atoms;
}

} // namespace

void SkipTaskbarBeforeMap(QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    // winId creates the native window if there is none yet, so the property lands on it before it
    // is mapped.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t property = Atom(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> atoms = NetWmState(connection, id, property);
    bool changed = false;
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t atom = Atom(connection, name);
        if (atom != XCB_ATOM_NONE && std::find(atoms.begin(), atoms.end(), atom) == atoms.end()) {
            atoms.push_back(atom);
            changed = true;
        }
    }
    if (changed) {
        // REPLACE writes back the whole list, the window's earlier states included; the flush
        // sends the request now instead of leaving it in the connection's buffer.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(atoms.size()), atoms.data());
        xcb_flush(connection);
    }
}

bool X11TrayPresent() {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return false;
    // The tray of the screen the program runs on owns this selection.
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype dot = display.lastIndexOf('.');
    // The screen number follows the last dot only when that dot comes after the colon: ":0.1"
    // gives "1", while "host.lan:0" gives "0" because its dot belongs to the host name.
    const QByteArray screen =
        dot > display.lastIndexOf(':') ? display.mid(dot + 1) : QByteArray("0");
    const xcb_atom_t selection = Atom(connection, ("_NET_SYSTEM_TRAY_S" + screen).constData());
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

} // namespace platform
