#pragma once

// Over Qt: the exception boundary: nothing a handler throws unwinds through Qt.

#include <QObject>

#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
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

// For handlers whose failures are meant to go unseen: what the work throws is dropped
// without a word, and the next event starts afresh.
template <class Work> void InvokeSilently(Work&& work) noexcept {
    try {
        std::invoke(std::forward<Work>(work));
    } catch (...) {
    }
}

namespace detail {

// Calls the handler with as many of the leading arguments as it takes, as Qt's own connect
// does with a slot that takes fewer arguments than its signal sends.
template <class Handler, class Tuple, std::size_t... I>
void InvokeLeading(Handler& handler, Tuple& args, std::index_sequence<I...>) {
    if constexpr (std::is_invocable_v<Handler&, std::tuple_element_t<I, Tuple>...>) {
        Invoke(handler, std::get<I>(args)...);
    } else if constexpr (sizeof...(I) > 0) {
        InvokeLeading(handler, args, std::make_index_sequence<sizeof...(I) - 1>());
    } else {
        static_assert(sizeof...(I) > 0, "the handler takes none of the signal's arguments");
    }
}

} // namespace detail

// QObject::connect with the handler behind the boundary above; ends with the context.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection Connect(Sender* sender, Signal signal, const QObject* context,
                                Handler handler) {
    return QObject::connect(
        sender, signal, context, [handler = std::move(handler)](auto&&... args) mutable {
            auto values = std::forward_as_tuple(args...);
            detail::InvokeLeading(handler, values, std::make_index_sequence<sizeof...(args)>());
        });
}

} // namespace platform
