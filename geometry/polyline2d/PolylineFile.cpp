// The binary file of the polyline: per vertex its x, y and bulge.
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/imp/LineFile.h"

namespace kest::geometry {

namespace {
// Vertex k takes the values from 3k to 3k + 2.
constexpr std::size_t kValuesPerVertex = 3;
}

bool CPolyline::StoreTo(const char* fileName) const {
    std::vector<double> values;
    values.reserve(kValuesPerVertex * m_vertices->size());
    for (const PolylineVertex& v : *m_vertices)
        values.insert(values.end(), {v.point.x, v.point.y, v.bulge});
    return WriteLineFile(fileName, kValuesPerVertex, values);
}

bool CPolyline::LoadFrom(const char* fileName) {
    std::vector<double> values;
    // Reading goes into a local list, and the vertices are cleared only after it succeeds.
    if (!ReadLineFile(fileName, kValuesPerVertex, values)) return false;
    m_vertices->clear();
    // Each step reads three values, so their count has to be a multiple of three.
    for (std::size_t i = 0; i < values.size(); i += kValuesPerVertex) {
        m_vertices->emplace_back(CPoint2d(values[i], values[i + 1]), values[i + 2]);
    }
    // The file holds no curves or lengths, so they are made here.
    Recalc();
    return true;
}

}  // namespace kest::geometry
