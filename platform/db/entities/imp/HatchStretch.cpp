#include "platform/db/entities/imp/HatchStretch.h"

namespace platform::db {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

double AngleOf(const AcGeVector2d& v) { return std::atan2(v.y, v.x) * kDegrees; }

// The arc from `from` to `to` whose bulge is the tangent of a quarter of its included angle,
// counter-clockwise for a positive bulge.
HatchEdge BulgeArc(const AcGePoint2d& from, const AcGePoint2d& to, double bulge) {
    const AcGeVector2d chord = to - from;
    const AcGePoint2d center =
        from + chord / 2.0 +
        AcGeVector2d(-chord.y, chord.x) * ((1.0 - bulge * bulge) / (4.0 * bulge));
    HatchEdge arc;
    arc.type = 2;
    arc.point = center;
    arc.size = (from - center).length();
    const double start = AngleOf(from - center);
    const double end = AngleOf(to - center);
    // The file's angles of a clockwise arc are those of its counter-clockwise twin taken
    // from 360, swapped.
    arc.counterClockwise = bulge > 0 ? 1 : 0;
    double low = bulge > 0 ? start : end;
    double high = bulge > 0 ? end : start;
    if (high < low) high += 360.0;
    arc.startAngle = bulge > 0 ? low : 360.0 - high;
    arc.endAngle = bulge > 0 ? high : 360.0 - low;
    return arc;
}

// An elliptical edge gives the angles of its ends from its major axis, not their parameters.
double ParameterOf(double degrees, double ratio) {
    const double radians = degrees / kDegrees;
    return std::atan2(std::sin(radians) / ratio, std::cos(radians)) * kDegrees;
}

double AngleAt(double degrees, double ratio) {
    const double radians = degrees / kDegrees;
    return std::atan2(ratio * std::sin(radians), std::cos(radians)) * kDegrees;
}

}  // namespace

bool KeepsCircles(const PlaneMap& map) {
    const double x = map.xImage.length();
    const double y = map.yImage.length();
    const double tolerance = 1e-12 * std::max(x, y);
    return std::abs(x - y) <= tolerance &&
           std::abs(map.xImage.dotProduct(map.yImage)) <= tolerance * std::max(x, y);
}

void LoopsToEdges(std::vector<HatchLoop>& loops) {
    for (HatchLoop& loop : loops) {
        if (!loop.isPolyline() || loop.vertices.empty()) continue;
        const bool bulges = std::any_of(loop.vertices.begin(), loop.vertices.end(),
                                        [](const HatchVertex& v) { return v.bulge != 0.0; });
        if (!bulges) continue;
        std::vector<HatchEdge> edges;
        const size_t count = loop.vertices.size();
        for (size_t i = 0; i + 1 < count || (loop.closed != 0 && i < count); ++i) {
            const HatchVertex& from = loop.vertices[i];
            const AcGePoint2d to = loop.vertices[(i + 1) % count].point;
            if (from.bulge != 0.0) {
                edges.push_back(BulgeArc(from.point, to, from.bulge));
                continue;
            }
            HatchEdge line;
            line.point = from.point;
            line.second = to;
            edges.push_back(line);
        }
        loop.edges = std::move(edges);
        loop.vertices.clear();
        loop.flags &= ~2;
        loop.hasBulges = 0;
    }
}

// The image of c + P cos t + Q sin t is c' + AP cos t + AQ sin t: an ellipse whose axes lie
// where (AP AQ) stretches most and least, its parameters moved by the angle of the first.
void MapCurvedEdge(HatchEdge& edge, const PlaneMap& map) {
    const AcGeVector2d p = edge.type == 2 ? AcGeVector2d(edge.size, 0) : edge.second.asVector();
    const AcGeVector2d q =
        edge.type == 2 ? AcGeVector2d(0, edge.size) : AcGeVector2d(-p.y, p.x) * edge.size;
    const AcGeVector2d ap = map.vector(p);
    const AcGeVector2d aq = map.vector(q);
    const double turn =
        0.5 * std::atan2(2.0 * ap.dotProduct(aq), ap.dotProduct(ap) - aq.dotProduct(aq));
    const AcGeVector2d major = ap * std::cos(turn) + aq * std::sin(turn);
    const AcGeVector2d minor = ap * -std::sin(turn) + aq * std::cos(turn);
    const bool ccw = edge.counterClockwise != 0;
    const double ratio = edge.type == 2 ? 1.0 : edge.size;
    const double newRatio = minor.length() / major.length();
    double start = ParameterOf(ccw ? edge.startAngle : 360.0 - edge.endAngle, ratio);
    double end = ParameterOf(ccw ? edge.endAngle : 360.0 - edge.startAngle, ratio);
    const bool full = std::abs(std::abs(edge.endAngle - edge.startAngle) - 360.0) < 1e-9;
    const double shift = turn * kDegrees;
    if (map.mirrors) {
        const double newStart = shift - end;
        end = shift - start;
        start = newStart;
    } else {
        start -= shift;
        end -= shift;
    }
    start = AngleAt(start, newRatio);
    end = full ? start + 360.0 : AngleAt(end, newRatio);
    if (end < start) end += 360.0;
    const bool newCcw = map.mirrors ? !ccw : ccw;
    edge.type = 3;
    edge.point = map.point(edge.point);
    edge.second = AcGePoint2d::kOrigin + major;
    edge.size = newRatio;
    edge.counterClockwise = newCcw ? 1 : 0;
    edge.startAngle = newCcw ? start : 360.0 - end;
    edge.endAngle = newCcw ? end : 360.0 - start;
}

}  // namespace platform::db
