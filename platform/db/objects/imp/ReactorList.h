#pragma once
// A list of transient reactors: each reactor listed once, in the order it came, and a notice
// told to those still listed when their turn comes (a reactor may remove itself or another on
// the way). Most watched objects have one reactor, a session's: it is kept in place, and only
// the reactors after it take room on the heap.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace platform::db {

template <class Reactor>
class ReactorList {
public:
    bool empty() const { return m_first == nullptr; }
    std::size_t size() const { return empty() ? 0 : 1 + m_rest.size(); }
    bool contains(const Reactor* reactor) const {
        return reactor != nullptr && (m_first == reactor || std::find(m_rest.begin(), m_rest.end(),
                                                                      reactor) != m_rest.end());
    }

    // Listed after the others, unless it is listed already.
    void add(Reactor* reactor) {
        if (reactor == nullptr || contains(reactor)) return;
        if (m_first == nullptr)
            m_first = reactor;
        else
            m_rest.push_back(reactor);
    }
    // False when it was not listed.
    bool remove(const Reactor* reactor) {
        if (reactor == nullptr) return false;
        if (m_first == reactor) {
            m_first = m_rest.empty() ? nullptr : m_rest.front();
            if (!m_rest.empty()) m_rest.erase(m_rest.begin());
            return true;
        }
        const auto found = std::find(m_rest.begin(), m_rest.end(), reactor);
        if (found == m_rest.end()) return false;
        m_rest.erase(found);
        return true;
    }

    // Each reactor in its order.
    template <class Visit>
    void forEach(Visit visit) const {
        if (m_first == nullptr) return;
        visit(m_first);
        for (Reactor* reactor : m_rest) visit(reactor);
    }

private:
    Reactor* m_first = nullptr;
    std::vector<Reactor*> m_rest;
};

template <class Reactor, class Tell>
void TellListedReactors(const ReactorList<Reactor>& reactors, Tell&& tell) {
    // Those listed when the notice comes are told; every change and close sends one, so the
    // few a list holds are kept on the stack rather than the heap.
    constexpr std::size_t kFew = 8;
    std::array<Reactor*, kFew> few;
    std::vector<Reactor*> many(reactors.size() > kFew ? reactors.size() : 0);
    const std::span<Reactor*> listening =
        many.empty() ? std::span<Reactor*>(few.data(), reactors.size()) : std::span<Reactor*>(many);
    std::size_t at = 0;
    reactors.forEach([&](Reactor* reactor) { listening[at++] = reactor; });
    for (Reactor* reactor : listening)
        if (reactors.contains(reactor)) tell(*reactor);
}

}  // namespace platform::db
