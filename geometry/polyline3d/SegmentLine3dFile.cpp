// The binary file of the 3D segment line: the line-file form with x, y and z per vertex, then
// the mark "SL3D" and the count again. Without the mark the file would be byte for byte the
// file of a plan polyline of as many vertices (x, y and bulge); unmarked files still load.
#include <string_view>
#include <vector>

#include "geometry/polyline2d/imp/LineFile.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {

namespace {
constexpr std::size_t kValuesPerVertex = 3;
constexpr std::string_view kMark{"SL3D"};
}  // namespace

bool CSegmentLine3d::StoreTo(const char* fileName) const {
    std::vector<double> values;
    values.reserve(kValuesPerVertex * m_points->size());
    for (const CPoint3d& p : *m_points) values.insert(values.end(), {p.x, p.y, p.z});
    return WriteLineFile(fileName, kValuesPerVertex, values, kMark);
}

bool CSegmentLine3d::LoadFrom(const char* fileName) {
    std::vector<double> values;
    if (!ReadLineFile(fileName, kValuesPerVertex, values, kMark)) return false;
    std::vector<CPoint3d> points;
    points.reserve(values.size() / kValuesPerVertex);
    for (std::size_t i = 0; i < values.size(); i += kValuesPerVertex) {
        points.emplace_back(values[i], values[i + 1], values[i + 2]);
    }
    Append(points);
    return true;
}

}  // namespace kest::geometry
