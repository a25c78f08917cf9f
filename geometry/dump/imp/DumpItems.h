#pragma once
// Reading and writing the items of dump records: a cursor that checks each item's code as it
// takes it, and the item layouts of the plan lines, which several record kinds share.

#include <cstddef>
#include <utility>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/dump/GeometryRecord.h"

namespace kest::geometry {

class ILineServices;

class DumpItemReader {
public:
    explicit DumpItemReader(const std::vector<CGeometryItem>& items) : m_items(items) {}

    // The next item, when it holds a value of the type.
    template <class T>
    bool take(T& value) {
        return m_next < m_items.size() && m_items[m_next++].get(value);
    }
    // A count item whose elements of `itemsPerElement` items each fit in what is left.
    bool takeCount(std::size_t itemsPerElement, std::size_t& count);
    // The next `count` items whatever their types, for records nested in a record.
    bool takeItems(std::size_t count, std::vector<CGeometryItem>& items) {
        if (m_items.size() - m_next < count) return false;
        const auto first = m_items.begin() + static_cast<std::ptrdiff_t>(m_next);
        items.assign(first, first + static_cast<std::ptrdiff_t>(count));
        m_next += count;
        return true;
    }
    bool atEnd() const { return m_next == m_items.size(); }

private:
    const std::vector<CGeometryItem>& m_items;
    std::size_t m_next = 0;
};

// A count, then the point of each vertex (and its bulge when `withBulges`).
void WriteLineVertices(const ILineServices& line, bool withBulges,
                       std::vector<CGeometryItem>& items);
bool ReadLineVertices(DumpItemReader& reader, bool withBulges,
                      std::vector<std::pair<CPoint2d, double>>& vertices);

}  // namespace kest::geometry
