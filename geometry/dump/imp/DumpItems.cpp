/*
 * Guards the counts stored in records and converts plan line vertices to items and back, with or
 * without bulges. Writer and reader must be given the same withBulges, since the items do not say
 * which was used.
 */
#include "geometry/dump/imp/DumpItems.h"

#include <cstdint>

#include "geometry/polyline2d/LineServices.h"

namespace kest::geometry {

// Dividing what is left avoids the overflow that multiplying the count could cause. With 7 items
// left and 2 per element, at most 3 elements pass. itemsPerElement must not be 0.
bool DumpItemReader::takeCount(std::size_t itemsPerElement, std::size_t& count) {
    std::int32_t value = 0;
    if (!take(value) || value < 0) return false;
    const std::size_t left = m_items.size() - m_next;
    if (static_cast<std::size_t>(value) > left / itemsPerElement) return false;
    count = static_cast<std::size_t>(value);
    return true;
}

void WriteLineVertices(const ILineServices& line, bool withBulges,
                       std::vector<CGeometryItem>& items) {
    std::vector<CGeometryItem> vertices;
    const unsigned count = line.GetVertexCount();
    for (unsigned i = 0; i < count; ++i) {
        CPoint2d point;
        double bulge = 0.0;
        // A vertex the line gives no data for is left out instead of failing the record.
        if (!line.GetVertexInfo(i, point, bulge)) continue;
        vertices.emplace_back(point);
        if (withBulges) vertices.emplace_back(bulge);
    }
    // The count is of the vertices written, so that the record reads back.
    const std::size_t written = withBulges ? vertices.size() / 2 : vertices.size();
    items.emplace_back(static_cast<std::int32_t>(written));
    items.insert(items.end(), vertices.begin(), vertices.end());
}

bool ReadLineVertices(DumpItemReader& reader, bool withBulges,
                      std::vector<std::pair<CPoint2d, double>>& vertices) {
    std::size_t count = 0;
    if (!reader.takeCount(withBulges ? 2 : 1, count)) return false;
    vertices.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        CPoint2d point;
        double bulge = 0.0;
        if (!reader.take(point) || (withBulges && !reader.take(bulge))) return false;
        // The bulge is 0 when the items have none.
        vertices.emplace_back(point, bulge);
    }
    return true;
}

}  // namespace kest::geometry
