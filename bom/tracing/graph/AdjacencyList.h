#pragma once
// A graph vertex's pairs (far vertex, edge) in the order of adding. Most vertices join one or
// two edges, so the first two pairs are kept in place and a network's vertices cost no
// allocation each; a third pair moves them all to the heap.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class AdjacencyList {
public:
    using Index = std::uint64_t;
    using value_type = std::pair<Index, Index>;

    const value_type* begin() const {
        return m_spilled.empty() ? m_inPlace.data() : m_spilled.data();
    }
    const value_type* end() const { return begin() + size(); }
    std::size_t size() const { return m_spilled.empty() ? m_inPlaceCount : m_spilled.size(); }
    bool empty() const { return size() == 0; }

    void emplace_back(Index far, Index edge) {
        if (m_spilled.empty()) {
            if (m_inPlaceCount < kInPlace) {
                m_inPlace[m_inPlaceCount++] = {far, edge};
                return;
            }
            m_spilled.reserve(2 * kInPlace);
            m_spilled.assign(m_inPlace.begin(), m_inPlace.end());
        }
        m_spilled.emplace_back(far, edge);
    }

private:
    static constexpr std::size_t kInPlace = 2;
    std::array<value_type, kInPlace> m_inPlace{};
    std::size_t m_inPlaceCount = 0;
    std::vector<value_type> m_spilled;  // every pair once there are more than fit in place
};
