/*
 * Keeps a vertex together with the curve that leaves it: an arc for a non-zero bulge, otherwise a
 * line. The constructor only creates the curve object; rebuild fits it to the next vertex and
 * takes its length. After dropSegment both pointers are null, and so is the result of curve().
 */
#include "geometry/PolylineVertex.h"

namespace kest::geometry {

namespace {

// Copies the curve itself, so that two vertices do not share one; null stays null.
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
        // An arc left from an earlier non-zero bulge must go, since curve() prefers it to the
        // line.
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

}  // namespace kest::geometry
