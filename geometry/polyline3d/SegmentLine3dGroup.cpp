// Sorting 3D segment lines by how their ends meet two plan points.
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {

namespace {

enum EndsCode : int {
    kStartAtA = 1,
    kEndAtA = 2,
    kStartAtB = 4,
    kEndAtB = 8,
};

int endsCode(const CSegmentLine3d& line, const CPoint2d& a, const CPoint2d& b) {
    const CPoint2d start = line.GetPoints().front().convert2dXY();
    const CPoint2d end = line.GetPoints().back().convert2dXY();
    return (a.isEqualTo(start) ? kStartAtA : 0) | (a.isEqualTo(end) ? kEndAtA : 0) |
           (b.isEqualTo(start) ? kStartAtB : 0) | (b.isEqualTo(end) ? kEndAtB : 0);
}

}  // namespace

void GetSegmentLine3dGroup(const std::vector<CSegmentLine3d>& lines, const CPoint2d& a,
                           const CPoint2d& b, std::vector<const CSegmentLine3d*>& atA,
                           std::vector<const CSegmentLine3d*>& between,
                           std::vector<const CSegmentLine3d*>& atB) {
    atA.clear();
    between.clear();
    atB.clear();
    for (const CSegmentLine3d& line : lines) {
        if (line.IsEmpty()) continue;
        switch (endsCode(line, a, b)) {
            case kStartAtA:
            case kEndAtA:
                atA.push_back(&line);
                break;
            case kStartAtB:
            case kEndAtB:
                atB.push_back(&line);
                break;
            case kEndAtA | kStartAtB:
            case kStartAtA | kEndAtB:
                between.push_back(&line);
                break;
            default:
                // No end at either point, a line closed at one point, or both ends at both.
                break;
        }
    }
}

}  // namespace kest::geometry
