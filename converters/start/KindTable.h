#pragma once
// One element kind as data: its section kind and names, and per own key the property-grid
// texts and the START names in registration order; then the order in which a section writes
// an element's keys and the order in which the element lists them.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "converters/start/ObjectType.h"
#include "converters/start/StartTag.h"

namespace start {

using VersionTexts = std::vector<std::pair<std::wstring, std::wstring>>;

// Positions in a key order: own keys by row, the two base keys by these marks.
inline constexpr int kShortNameKey = -1;
inline constexpr int kShortNameUseKey = -2;
using KeyOrder = std::vector<int>;
// The most own keys a kind may have: an element keeps a byte per row for finding its keys.
// The kinds' most, 55, to a whole word.
inline constexpr std::size_t kMaxKindRows = 56;

struct KeyRow {
    std::wstring propName;
    std::wstring description;  // empty: the same as the property name
    VersionTexts names;
};

// The first `leading` own keys, the two base keys, then the other own keys.
KeyOrder BaseKeysAfter(std::size_t leading, std::size_t rows);
// The order of most kinds: the node key, the base keys, the other own keys.
inline KeyOrder NodeFirst(std::size_t rows) { return BaseKeysAfter(1, rows); }
// `order` without the own key of `row`.
KeyOrder Without(KeyOrder order, int row);
// The own keys alone, in row order: the base keys are never listed nor written.
KeyOrder OwnKeysOnly(std::size_t rows);

class KindTable {
public:
    // An empty listing order lists as the section writes.
    KindTable(START::TYPE type, const VersionTexts& sectionNames, const std::vector<KeyRow>& rows,
              KeyOrder writeOrder, KeyOrder listOrder = {});

    START::TYPE Type() const { return m_type; }
    const SharedNameList& SectionNames() const { return m_sectionNames; }
    std::size_t RowCount() const { return m_unnamed.size(); }
    // The keys as an element holds them before Init, with their labels alone, by row.
    const std::vector<KeyIdentity>& Unnamed() const { return m_unnamed; }
    const KeyIdentity& Unnamed(std::size_t row) const { return m_unnamed[row]; }
    // The same with their START names, as Init registers them.
    const std::vector<KeyIdentity>& Named() const { return m_named; }
    const KeyIdentity& Named(std::size_t row) const { return m_named[row]; }
    const KeyOrder& WriteOrder() const { return m_writeOrder; }
    const KeyOrder& ListOrder() const { return m_listOrder; }

    // The room a fresh element makes for its keys: the most any element of the kind has made
    // so far, or every row before the first has made one.
    std::size_t KeyRoom() const {
        const std::size_t needed = m_keysNeeded.load(std::memory_order_relaxed);
        return needed != 0 ? needed : RowCount();
    }
    // Only a hint of room: elements built on other threads may note theirs at the same time.
    void NoteKeysMade(std::size_t made) const {
        if (made > m_keysNeeded.load(std::memory_order_relaxed))
            m_keysNeeded.store(static_cast<std::uint8_t>(made), std::memory_order_relaxed);
    }

private:
    START::TYPE m_type;
    SharedNameList m_sectionNames;
    std::vector<KeyIdentity> m_unnamed;
    std::vector<KeyIdentity> m_named;
    KeyOrder m_writeOrder;
    KeyOrder m_listOrder;
    mutable std::atomic<std::uint8_t> m_keysNeeded{0};
};

}  // namespace start
