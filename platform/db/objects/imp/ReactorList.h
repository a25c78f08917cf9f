#pragma once
// A list of transient reactors: each reactor listed once, and a notice told to those still
// listed when their turn comes (a reactor may remove itself or another on the way).

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace platform::db {

template <class Reactor>
void AddReactorOnce(std::vector<Reactor*>& reactors, Reactor* reactor) {
    if (reactor != nullptr &&
        std::find(reactors.begin(), reactors.end(), reactor) == reactors.end())
        reactors.push_back(reactor);
}

template <class Reactor, class Tell>
void TellListedReactors(const std::vector<Reactor*>& reactors, Tell&& tell) {
    // Those listed when the notice comes are told; every change and close sends one, so the
    // few a list holds are kept on the stack rather than the heap.
    constexpr std::size_t kFew = 8;
    std::array<Reactor*, kFew> few;
    std::vector<Reactor*> many;
    std::span<Reactor* const> listening;
    if (reactors.size() <= kFew) {
        std::copy(reactors.begin(), reactors.end(), few.begin());
        listening = std::span<Reactor* const>(few.data(), reactors.size());
    } else {
        many = reactors;
        listening = many;
    }
    for (Reactor* reactor : listening)
        if (std::find(reactors.begin(), reactors.end(), reactor) != reactors.end()) tell(*reactor);
}

}  // namespace platform::db
