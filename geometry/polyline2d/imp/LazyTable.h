#pragma once
// A table derived from a line's vertices, built on the first query after an edit. Queries of
// one line may run on several threads at once, so the build is guarded; edits (which reset it)
// are never concurrent with queries.

#include <atomic>
#include <mutex>
#include <utility>

namespace kest::geometry {

template <class Table>
class LazyTable {
public:
    LazyTable() = default;
    // A built table is copied along; an unbuilt one is built by the copy when needed.
    LazyTable(const LazyTable& other) {
        if (other.m_ready.load(std::memory_order_acquire)) {
            m_table = other.m_table;
            m_ready.store(true, std::memory_order_release);
        }
    }
    LazyTable& operator=(const LazyTable& other) {
        if (this == &other) return *this;
        reset();
        if (other.m_ready.load(std::memory_order_acquire)) {
            m_table = other.m_table;
            m_ready.store(true, std::memory_order_release);
        }
        return *this;
    }

    // A built table moves along; the source is left to rebuild.
    LazyTable(LazyTable&& other) noexcept {
        if (other.m_ready.load(std::memory_order_acquire)) {
            m_table = std::move(other.m_table);
            m_ready.store(true, std::memory_order_release);
            other.reset();
        }
    }
    LazyTable& operator=(LazyTable&& other) noexcept {
        if (this == &other) return *this;
        reset();
        if (other.m_ready.load(std::memory_order_acquire)) {
            m_table = std::move(other.m_table);
            m_ready.store(true, std::memory_order_release);
            other.reset();
        }
        return *this;
    }

    void reset() { m_ready.store(false, std::memory_order_release); }

    // `build(table)` fills a fresh table.
    template <class Build>
    const Table& get(Build build) const {
        if (!m_ready.load(std::memory_order_acquire)) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_ready.load(std::memory_order_relaxed)) {
                m_table = Table();
                build(m_table);
                m_ready.store(true, std::memory_order_release);
            }
        }
        return m_table;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::atomic<bool> m_ready{false};
    mutable Table m_table;
};

}  // namespace kest::geometry
