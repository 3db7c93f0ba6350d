#pragma once

// The one contract between a game's model and its window. The window passes each input in
// as a verb of the model; the verb returns what changed as a list of effects, in the order
// the window carries them out. The model never calls the window and holds all game state.

#include <utility>
#include <variant>
#include <vector>

namespace core {

template <class... Kinds> using EffectList = std::vector<std::variant<Kinds...>>;

template <class... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
// Said outright for compilers that do not yet deduce an aggregate's arguments (clang 14).
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Runs, for each effect in order, the handler that takes its kind.
template <class List, class... Handlers> void Apply(const List& effects, Handlers&&... handlers) {
    const Overloaded<std::decay_t<Handlers>...> visit{std::forward<Handlers>(handlers)...};
    for (const auto& effect : effects)
        std::visit(visit, effect);
}

// The effects of the given kind, in order (for tests and for windows that look for one).
template <class Kind, class List> std::vector<Kind> EffectsOf(const List& effects) {
    std::vector<Kind> found;
    for (const auto& effect : effects)
        if (const Kind* kind = std::get_if<Kind>(&effect))
            found.push_back(*kind);
    return found;
}

} // namespace core
