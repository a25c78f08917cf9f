/*
 * Builds, copies and bounds the curve that runs from one polyline vertex to the next. A bulge of
 * exactly 0 selects a line segment and any other value an arc; rebuild makes that choice afresh,
 * drops the curve of the other kind and stores the new length. The curve access, the box and the
 * copies use what is stored, so a changed point or bulge shows in the curve only after another
 * rebuild.
 */
#include "geometry/polyline2d/PolylineVertex.h"

#include <cmath>
#include <numbers>

namespace kest::geometry {

namespace {

template <class Curve>
std::unique_ptr<Curve> copyOf(const std::unique_ptr<Curve>& curve) {
    return curve ? std::make_unique<Curve>(*curve) : nullptr;
}

}  // namespace

PolylineVertex::PolylineVertex(const CPoint2d& vertex, double vertexBulge)
    : point(vertex), bulge(vertexBulge) {
    if (bulge != 0.0) {
        arc = std::make_unique<CCircArc2d>();
    } else {
        line = std::make_unique<CLineSegment2d>();
    }
}

PolylineVertex::PolylineVertex(const PolylineVertex& other)
    : point(other.point),
      bulge(other.bulge),
      length(other.length),
      line(copyOf(other.line)),
      arc(copyOf(other.arc)) {}

PolylineVertex& PolylineVertex::operator=(const PolylineVertex& other) {
    // The copy is completed first and then moved in, so a failed allocation leaves this vertex as
    // it was.
    if (this != &other) *this = PolylineVertex(other);
    return *this;
}

PolylineVertex::~PolylineVertex() = default;

const CCurve2d* PolylineVertex::curve() const {
    if (arc) return arc.get();
    return line.get();
}

void PolylineVertex::rebuild(const CPoint2d& next) {
    if (bulge != 0.0) {
        line.reset();
        if (!arc) arc = std::make_unique<CCircArc2d>();
        arc->set(point, next, bulge, false);
        length = arc->lengthArc();
    } else {
        arc.reset();
        if (!line) line = std::make_unique<CLineSegment2d>();
        line->set(point, next);
        length = line->length();
    }
}

void PolylineVertex::dropSegment() {
    line.reset();
    arc.reset();
    length = 0.0;
}

SegmentBox PolylineVertex::box() const {
    SegmentBox bounds;
    if (line) {
        bounds.add(line->startPointRef());
        // Past a half circle the arc can bulge out beyond its end points, so the square around the
        // whole circle is taken.
        bounds.add(line->endPointRef());
    } else if (arc && arc->totalAngle() > std::numbers::pi) {
        const CPoint2d c = arc->center();
        const double r = arc->radius();
        bounds.add(CPoint2d(c.x - r, c.y - r));
        bounds.add(CPoint2d(c.x + r, c.y + r));
        bounds.radius = r;
    } else if (arc) {
        // Up to a half circle the arc lies over its chord, no further from it than the
        // sagitta.
        bounds.add(arc->startPoint());
        bounds.add(arc->endPoint());
        // With radius 2 and an angle of 120 degrees this widens by 2 * (1 - cos 60) = 1.
        bounds.widen(arc->radius() * (1.0 - std::cos(arc->totalAngle() / 2.0)));
        bounds.radius = arc->radius();
    }
    return bounds;
}

double PolylineVertex::reachPerRadius(double tolerance) {
    // The small constant keeps the reach above zero even with zero tolerances.
    return 2.0 * (std::fabs(tolerance) + std::fabs(CContext::gTol.equalAngle())) + 1e-9;
}

}  // namespace kest::geometry
