#pragma once
// A walk over a database's entries that asks for each object's memory some entries ahead. The
// entries lie in order, but the objects of a large drawing do not fit the cache: a plain walk
// over all of them waits for each in turn.

#include <cstddef>
#include <utility>

#include "platform/db/objects/Object.h"
#include "platform/db/objects/Stub.h"

namespace platform::db {

template <class Stubs>
class PrefetchedStubs {
    using Inner = decltype(std::declval<Stubs&>().begin());

public:
    class iterator {
    public:
        iterator(Inner at, Inner ahead, Inner end) : m_at(at), m_ahead(ahead), m_end(end) {}
        decltype(auto) operator*() const { return *m_at; }
        iterator& operator++() {
            ++m_at;
            if (m_ahead != m_end) {
                Prefetch(m_ahead->second.object());
                ++m_ahead;
            }
            return *this;
        }
        bool operator==(const iterator& other) const { return m_at == other.m_at; }

    private:
        Inner m_at;
        Inner m_ahead;
        Inner m_end;
    };

    explicit PrefetchedStubs(Stubs& stubs) : m_stubs(stubs) {}

    iterator begin() const {
        Inner ahead = m_stubs.begin();
        for (std::size_t step = 0; step < kAhead && ahead != m_stubs.end(); ++step, ++ahead)
            Prefetch(ahead->second.object());
        return {m_stubs.begin(), ahead, m_stubs.end()};
    }
    iterator end() const { return {m_stubs.end(), m_stubs.end(), m_stubs.end()}; }

private:
    // Far enough that an object has come by the time the walk reaches it.
    static constexpr std::size_t kAhead = 16;

    // The object's first lines: its class, owner, extended data, reactors and open state, which
    // the walks read. Every object is at least that long.
    static_assert(sizeof(AcDbObject) > 128);
    static void Prefetch(const AcDbObject* object) {
        if (object == nullptr) return;
        const char* bytes = reinterpret_cast<const char*>(object);
        __builtin_prefetch(bytes);
        __builtin_prefetch(bytes + 64);
        __builtin_prefetch(bytes + 128);
    }

    Stubs& m_stubs;
};

}  // namespace platform::db
