// Meeting points of 3D arcs with arcs and segments, handed to the CAD hook.
#include "geometry/curves/ArcIntersections3d.h"

#include <vector>

#include "geometry/core/CadInterface.h"

namespace kest::geometry {

namespace {

// Copies the hook's points into the outputs; the hook decides the tolerance.
template <class Ask>
bool askHook(Ask ask, CPoint3d& first, CPoint3d& second, int& count) {
    ICadInterface* cad = GetCADInterface();
    if (cad == nullptr) return false;
    std::vector<CPoint3d> points;
    if (!ask(*cad, count, points)) return false;
    // A hook that reports more points than it listed gets none of them copied.
    if ((count == 1 || count == 2) && points.size() >= static_cast<std::size_t>(count)) {
        first = points[0];
        if (count == 2) second = points[1];
    }
    return true;
}

}  // namespace

bool IntersectArcWithArcImpl(const CCircArc3d& firstArc, const CCircArc3d& secondArc,
                             CPoint3d& first, CPoint3d& second, int& count, double) {
    return askHook(
        [&](ICadInterface& cad, int& found, std::vector<CPoint3d>& points) {
            return cad.IntersectArcWithArc(firstArc, secondArc, found, points);
        },
        first, second, count);
}

bool IntersectArcWithSegmentImpl(const CCircArc3d& arc, const CLineSegment3d& segment,
                                 CPoint3d& first, CPoint3d& second, int& count, double) {
    return askHook(
        [&](ICadInterface& cad, int& found, std::vector<CPoint3d>& points) {
            return cad.IntersectArcWithSegment(arc, segment, found, points);
        },
        first, second, count);
}

}  // namespace kest::geometry
