#pragma once
// One vertex of a CFastPolyline with the numbers of the segment that starts there, so that
// points and distances along it come out in closed form without curve objects.

#include "geometry/core/Point2d.h"
#include "geometry/polyline2d/imp/SegmentBoxTree.h"

namespace kest::geometry {

struct FastPolylineVertex {
    CPoint2d point;
    // Centre of the arc to the next vertex; the origin for a straight segment.
    CPoint2d centre;
    // Tangent of a quarter of the included angle: 0 straight, positive anticlockwise.
    double bulge = 0.0;
    // Included angle of the arc, never negative; 0 for a straight segment.
    double angle = 0.0;
    double radius = 0.0;
    // Length of the segment to the next vertex; 0 for the last vertex.
    double length = 0.0;

    FastPolylineVertex() = default;
    FastPolylineVertex(const CPoint2d& vertex, double vertexBulge)
        : point(vertex), bulge(vertexBulge) {}

    bool isArc() const { return angle != 0.0; }
    // The segment from this vertex to the next, from the bulge.
    void rebuild(const CPoint2d& next);
    // The last vertex starts no segment.
    void dropSegment();
    // The point at the fraction of the segment's length.
    CPoint2d pointAt(double fraction, const CPoint2d& next) const;
    // The angle turned about the centre, in the arc's direction, from this vertex to the
    // direction of the point; in [0, 2pi).
    double turnTo(const CPoint2d& point) const;
    // Whether a turn from this vertex ends within the arc (its ends included).
    bool sweeps(double turn) const;
    // The length along the arc to a turn that `sweeps` accepts; 0 just before the start.
    double lengthToTurn(double turn) const;
    // Bounds the segment to the next vertex, with its radius for an arc.
    SegmentBox box(const CPoint2d& next) const;
    // How far, per unit of radius, outside its box a point that an arc takes as its own with
    // the tolerance can lie: off the circle and past the ends of the sweep.
    static double reachPerRadius(double tolerance);
};

}  // namespace kest::geometry
