#pragma once
// The queries of a plan polyline that look along its segments, answered through an index
// built once: the distance walked to each vertex and a tree of boxes over runs of
// consecutive segments. Every answer is the one the polyline itself gives, found among the
// few segments near the point instead of all of them. The index keeps its own copy of the
// segments, so later edits of the polyline do not reach it; it is safe to ask from several
// threads at once.

#include <cstddef>
#include <vector>

#include "platform/ge/Point2d.h"
#include "plinth/geometry2d/PlanSegment2d.h"
#include "plinth/geometry2d/Polyline2d.h"

namespace geometry {

class PolylineIndex {
public:
    explicit PolylineIndex(const polyline2d& path);

    double GetLength() const;
    bool GetPointAtDist(double dist, AcGePoint2d& point) const;
    // On failure `param` holds the number of segments.
    bool GetParamAtPoint(const AcGePoint2d& point, double& param) const;
    bool GetDistAtPoint(const AcGePoint2d& point, double& dist) const;
    bool getClosestPointTo(const AcGePoint2d& point, AcGePoint2d& closest) const;

private:
    struct Box {
        double x0;
        double y0;
        double x1;
        double y1;

        bool holds(const AcGePoint2d& point) const;
        double distanceTo(const AcGePoint2d& point) const;
        Box joined(const Box& other) const;
    };

    static Box BoxOf(const detail::PlanSegment2d& segment);
    // Calls `visit` with the index of each segment whose box holds the point, in order,
    // until it returns true; whether it did.
    template <class Visit>
    bool anyHolding(const AcGePoint2d& point, Visit visit) const;

    std::vector<detail::PlanSegment2d> m_segments;
    // The length walked to the start of each segment, and the whole length last.
    std::vector<double> m_walked;
    // Node 1 is the root, node k has the children 2k and 2k + 1; the leaves from m_leaves
    // on are the segments in order, then empty boxes.
    std::vector<Box> m_boxes;
    std::size_t m_leaves = 0;
};

}  // namespace geometry
