#pragma once
// A row of items that knows each item's rank: items are pushed at either end, erased
// anywhere and found by rank in logarithmic time. Each item sits in a slot; the slots of
// erased items stay, counted out, until the row is laid out again, which an insertion inside
// the row or a full end does. Whoever keeps slots hears of every item's new one.
// Erased slots at the ends are given up at once, so a sorted row stays sorted when pushed to.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform::db {

template <class T>
class RankedRow {
public:
    using Slot = std::size_t;
    using Placed = std::function<void(const T&, Slot)>;

    explicit RankedRow(Placed placed = {}) : m_placed(std::move(placed)) {}

    std::size_t size() const { return m_size; }
    const T& at(Slot slot) const { return m_items[slot]; }

    // The items in order.
    std::vector<T> items() const {
        std::vector<T> out;
        out.reserve(m_size);
        forEach([&out](const T& item) { out.push_back(item); });
        return out;
    }
    template <class Visit>
    void forEach(Visit visit) const {
        for (Slot s = m_head; s < m_tail; ++s)
            if (m_live[s]) visit(m_items[s]);
    }

    void assign(std::vector<T> items) { layOut(std::move(items)); }

    Slot pushBack(const T& item) {
        if (m_tail == m_items.size()) layOut(items(), 0, 1);
        return place(m_tail++, item);
    }
    Slot pushFront(const T& item) {
        if (m_head == 0) layOut(items(), 1, 0);
        return place(--m_head, item);
    }
    void erase(Slot slot) {
        m_live[slot] = false;
        count(slot, false);
        --m_size;
        while (m_tail > m_head && !m_live[m_tail - 1]) --m_tail;
        while (m_head < m_tail && !m_live[m_head]) ++m_head;
    }

    // How many items come before the slot's.
    std::size_t rankOf(Slot slot) const {
        std::size_t count = 0;
        for (std::size_t i = slot; i > 0; i -= i & (~i + 1)) count += m_counts[i];
        return count;
    }
    // The slot of the item of that rank, which must be below size().
    Slot slotAt(std::size_t rank) const {
        std::size_t at = 0;
        std::size_t left = rank + 1;
        for (std::size_t step = HighestBit(m_counts.size() - 1); step > 0; step >>= 1) {
            const std::size_t next = at + step;
            if (next < m_counts.size() && m_counts[next] < left) {
                at = next;
                left -= m_counts[next];
            }
        }
        return at;
    }

    // Items with the ranks they take in the row that results, ranks ascending.
    void insert(const std::vector<std::pair<std::size_t, T>>& ranked) {
        bool atEnd = true;
        for (std::size_t i = 0; i < ranked.size() && atEnd; ++i)
            atEnd = ranked[i].first == m_size + i;
        if (atEnd) {
            for (const auto& [rank, item] : ranked) pushBack(item);
            return;
        }
        std::vector<T> merged;
        merged.reserve(m_size + ranked.size());
        auto next = ranked.begin();
        forEach([&](const T& item) {
            for (; next != ranked.end() && next->first == merged.size(); ++next)
                merged.push_back(next->second);
            merged.push_back(item);
        });
        for (; next != ranked.end(); ++next) merged.push_back(next->second);
        layOut(std::move(merged));
    }

    // For a row kept sorted: the first slot whose item is not below the value, erased slots
    // included, and how many items are below it.
    Slot lowerBound(const T& value) const {
        return static_cast<Slot>(
            std::lower_bound(m_items.begin() + static_cast<std::ptrdiff_t>(m_head),
                             m_items.begin() + static_cast<std::ptrdiff_t>(m_tail), value) -
            m_items.begin());
    }
    std::size_t countBelow(const T& value) const { return rankOf(lowerBound(value)); }
    bool live(Slot slot) const { return slot < m_tail && slot >= m_head && m_live[slot]; }

private:
    static std::size_t HighestBit(std::size_t n) {
        std::size_t bit = 1;
        while (bit * 2 <= n) bit *= 2;
        return n == 0 ? 0 : bit;
    }

    // Room on both sides for as many pushes as there are items; `front` and `back` slots
    // at least.
    void layOut(std::vector<T> items, std::size_t front = 0, std::size_t back = 0) {
        const std::size_t n = items.size();
        const std::size_t spare = std::max<std::size_t>(16, n);
        m_head = spare + front;
        m_tail = m_head + n;
        m_items.assign(m_tail + spare + back, T{});
        m_live.assign(m_items.size(), false);
        m_counts.assign(m_items.size() + 1, 0);
        m_size = n;
        for (std::size_t i = 0; i < n; ++i) {
            m_items[m_head + i] = std::move(items[i]);
            m_live[m_head + i] = true;
            m_counts[m_head + i + 1] = 1;
        }
        // The counts of a Fenwick tree, built in one pass.
        for (std::size_t i = 1; i < m_counts.size(); ++i) {
            const std::size_t parent = i + (i & (~i + 1));
            if (parent < m_counts.size()) m_counts[parent] += m_counts[i];
        }
        if (m_placed)
            for (Slot s = m_head; s < m_tail; ++s) m_placed(m_items[s], s);
    }

    Slot place(Slot slot, const T& item) {
        m_items[slot] = item;
        m_live[slot] = true;
        count(slot, true);
        ++m_size;
        if (m_placed) m_placed(item, slot);
        return slot;
    }

    void count(Slot slot, bool in) {
        for (std::size_t i = slot + 1; i < m_counts.size(); i += i & (~i + 1))
            in ? ++m_counts[i] : --m_counts[i];
    }

    Placed m_placed;
    std::vector<T> m_items;
    std::vector<bool> m_live;
    // Fenwick tree over the slots: m_counts[i] counts the live slots of its range ending at i-1.
    std::vector<std::size_t> m_counts;
    Slot m_head = 0;
    Slot m_tail = 0;
    std::size_t m_size = 0;
};

}  // namespace platform::db
