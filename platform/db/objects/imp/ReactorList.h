#pragma once
// A list of transient reactors: each reactor listed once, and a notice told to those still
// listed when their turn comes (a reactor may remove itself or another on the way).

#include <algorithm>
#include <vector>

namespace platform::db {

template <class Reactor>
void AddReactorOnce(std::vector<Reactor*>& reactors, Reactor* reactor) {
    if (reactor != nullptr &&
        std::find(reactors.begin(), reactors.end(), reactor) == reactors.end())
        reactors.push_back(reactor);
}

template <class Reactor, class Tell>
void TellListedReactors(const std::vector<Reactor*>& reactors, Tell tell) {
    const std::vector<Reactor*> listening = reactors;
    for (Reactor* reactor : listening)
        if (std::find(reactors.begin(), reactors.end(), reactor) != reactors.end()) tell(*reactor);
}

}  // namespace platform::db
