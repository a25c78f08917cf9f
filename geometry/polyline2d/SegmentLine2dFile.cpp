// The binary file of the segment line and the conversion of other lines to it.
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline2d/imp/LineFile.h"

namespace kest::geometry {

namespace {
// Writer and reader share this count; changing it alone would break the pairing of x and y in
// both.
constexpr std::size_t kValuesPerVertex = 2;
}

bool CSegmentLine2d::StoreTo(const char* fileName) const {
    std::vector<double> values;
    values.reserve(kValuesPerVertex * m_points->size());
    for (const CPoint2d& p : *m_points) values.insert(values.end(), {p.x, p.y});
    return WriteLineFile(fileName, kValuesPerVertex, values);
}

bool CSegmentLine2d::LoadFrom(const char* fileName) {
    std::vector<double> values;
    if (!ReadLineFile(fileName, kValuesPerVertex, values)) return false;
    std::vector<CPoint2d> points;
    // Reads two values per step, so it relies on ReadLineFile delivering complete pairs. The line
    // itself is replaced only after the whole file has been read.
    for (std::size_t i = 0; i < values.size(); i += kValuesPerVertex) {
        points.emplace_back(values[i], values[i + 1]);
    }
    SetPoints(points);
    return true;
}

void ToSegmentLine2d(CSegmentLine2d& target, const ILineServices& source) {
    // GetPoints appends, so the list has to start empty. Going through a local also allows source
    // and target to be the same line.
    std::vector<CPoint2d> points;
    source.GetPoints(points);
    target.SetPoints(points);
}

}  // namespace kest::geometry
