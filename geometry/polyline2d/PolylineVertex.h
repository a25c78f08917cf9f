#pragma once
// One vertex of a CPolyline with the segment that starts there: its bulge, and the length and
// curve that the last recalculation gave it.

#include <memory>

#include "geometry/core/Point2d.h"
#include "geometry/curves/CircArc2d.h"
#include "geometry/curves/Curve2d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/polyline2d/imp/SegmentBoxTree.h"

namespace kest::geometry {

struct PolylineVertex {
    CPoint2d point;
    // Tangent of a quarter of the included angle of the arc to the next vertex: 0 straight,
    // positive anticlockwise, 1 a half circle.
    double bulge = 0.0;
    double length = 0.0;
    // At most one of them, the one the bulge selects, once recalculated.
    std::unique_ptr<CLineSegment2d> line;
    std::unique_ptr<CCircArc2d> arc;

    // Every field 0 and no curve.
    PolylineVertex() = default;
    // With an empty curve of the kind the bulge asks for.
    PolylineVertex(const CPoint2d& vertex, double vertexBulge);
    // The curves are copied, not shared.
    PolylineVertex(const PolylineVertex& other);
    PolylineVertex& operator=(const PolylineVertex& other);
    PolylineVertex(PolylineVertex&& other) noexcept = default;
    PolylineVertex& operator=(PolylineVertex&& other) noexcept = default;
    ~PolylineVertex();

    // Null while no recalculation has made one.
    const CCurve2d* curve() const;
    // Makes the curve from this vertex to the next and stores its length.
    void rebuild(const CPoint2d& next);
    // The last vertex starts no segment.
    void dropSegment();
    // Bounds the curve, with its radius for an arc; holds nothing without a curve.
    SegmentBox box() const;
    // How far, per unit of radius, outside its box a point that an arc takes as its own with
    // the tolerance can lie: off the circle and past the ends of its angular range.
    static double reachPerRadius(double tolerance);
};

}  // namespace kest::geometry
