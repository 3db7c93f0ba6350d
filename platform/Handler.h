#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

// Shows what escaped a handler in the application's error box (its text; empty for an
// exception that is no std::exception).
void ReportHandlerError(const std::exception* error) noexcept;

// The one boundary between Qt and the program's handlers: whatever a handler throws is
// shown and goes no further, so no exception ever unwinds through Qt's own frames.
template <class Handler, class... Args> void Invoke(Handler&& handler, Args&&... args) noexcept {
    try {
        if constexpr (std::is_constructible_v<bool, Handler>) {
            if (!handler)
                return;
        }
        std::invoke(std::forward<Handler>(handler), std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        ReportHandlerError(&error);
    } catch (...) {
        ReportHandlerError(nullptr);
    }
}

// QObject::connect with the handler behind the boundary above; ends with the context.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection Connect(Sender* sender, Signal signal, const QObject* context,
                                Handler handler) {
    if constexpr (std::is_invocable_v<Handler&>) {
        return QObject::connect(sender, signal, context,
                                [handler = std::move(handler)] { Invoke(handler); });
    } else {
        return QObject::connect(sender, signal, context,
                                [handler = std::move(handler)](auto&&... args) {
                                    Invoke(handler, std::forward<decltype(args)>(args)...);
                                });
    }
}

} // namespace platform
