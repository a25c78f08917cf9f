/*
 * Builds the tables that elements of one kind read. The order helpers produce lists of row
 * numbers, with negative marks for the base keys; the constructor keeps two such orders beside two
 * identity lists indexed by the same row.
 */
#include "converters/start/KindTable.h"

#include <numeric>
#include <stdexcept>

namespace start {

KeyOrder BaseKeysAfter(std::size_t leading, std::size_t rows) {
    KeyOrder order;
    for (std::size_t row = 0; row < rows; ++row) {
        // With `leading` 1 and `rows` 3 the order is 0, -1, -2, 1, 2.
        if (row == leading) order.insert(order.end(), {kShortNameKey, kShortNameUseKey});
        order.push_back(static_cast<int>(row));
    }
    // The loop never meets a `leading` at or past `rows`, so the base keys go last.
    if (leading >= rows) order.insert(order.end(), {kShortNameKey, kShortNameUseKey});
    return order;
}

KeyOrder Without(KeyOrder order, int row) {
    std::erase(order, row);
    return order;
}

KeyOrder OwnKeysOnly(std::size_t rows) {
    KeyOrder order(rows);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// The listing order falls back on the member `m_writeOrder`, the parameter being moved from by
// then; the members' declaration order matters.
KindTable::KindTable(START::TYPE type, const VersionTexts& sectionNames,
                     const std::vector<KeyRow>& rows, KeyOrder writeOrder, KeyOrder listOrder)
    : m_type(type),
      m_sectionNames(MakeNameList(sectionNames)),
      m_writeOrder(std::move(writeOrder)),
      m_listOrder(listOrder.empty() ? m_writeOrder : std::move(listOrder)) {
    if (rows.size() > kMaxKindRows) throw std::length_error("a START kind of too many keys");
    m_unnamed.reserve(rows.size());
    m_named.reserve(rows.size());
    for (const KeyRow& row : rows) {
        const KeyLabels labels{row.propName,
                               row.description.empty() ? row.propName : row.description};
        m_unnamed.push_back({labels, {}});
        VersionNames names;
        names.Add(MakeNameList(row.names));
        m_named.push_back({labels, std::move(names)});
    }
}

}  // namespace start
