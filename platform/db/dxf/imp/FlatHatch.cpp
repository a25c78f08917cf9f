/*
 * Turns a hatch into straight line segments and writes them as LINE records. Each boundary loop
 * becomes a closed ring of points in the hatch's own plane; the rings give the boundary lines and
 * also clip the pattern lines, and only the finished segments are moved to world coordinates. The
 * segments are computed before writing because their number decides how many extra handles the
 * caller must supply.
 */
#include "platform/db/dxf/imp/FlatHatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/db/entities/Ocs.h"
#include "platform/db/filing/FilerHelpers.h"

namespace platform::db {

namespace {

using Ring = std::vector<AcGePoint2d>;

// The largest turn one chord may cover, 11.25 degrees: a half circle becomes 16 chords.
constexpr double kChordTurn = std::numbers::pi / 16;
// A pattern so fine that its lines would outnumber this is written as its boundary alone.
constexpr size_t kMostPatternLines = 20000;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// At least one, since the callers divide by the count.
size_t Chords(double sweep) {
    return std::max<size_t>(1, static_cast<size_t>(std::ceil(std::abs(sweep) / kChordTurn)));
}

// The points after `from` of the side to `to` that bulges by `bulge`.
void AddBulgedSide(Ring& ring, const AcGePoint2d& from, const AcGePoint2d& to, double bulge) {
    // A straight side must leave here, because its sweep of zero would put a zero tangent in the
    // divisor below.
    if (bulge == 0.0) {
        ring.push_back(to);
        return;
    }
    // A bulge is the tangent of a quarter of the arc's sweep, negative for clockwise. From (0,0)
    // to (2,0) with bulge 1 the sweep is pi and the centre (1,0), so the arc passes through
    // (1,-1).
    const double sweep = 4.0 * std::atan(bulge);
    const AcGeVector2d chord = to - from;
    // The centre lies off the chord's middle by half the chord over the tangent of half the
    // sweep, to the left for a counter-clockwise side.
    const AcGeVector2d left(-chord.y, chord.x);
    const AcGePoint2d center = from + chord * 0.5 + left * (0.5 / std::tan(sweep / 2.0));
    const AcGeVector2d start = from - center;
    const size_t count = Chords(sweep);
    for (size_t i = 1; i < count; ++i)
        ring.push_back(center + AcGeVector2d(start).rotateBy(sweep * static_cast<double>(i) /
                                                             static_cast<double>(count)));
    // The end is added as given, not rotated into place, so rounding leaves no gap before the next
    // side.
    ring.push_back(to);
}

// The points of an arc of parameters given in degrees, measured the other way round for a
// clockwise edge, at `point(t)`.
template <class Point>
void AddArcPoints(Ring& ring, const HatchEdge& edge, Point point) {
    const bool ccw = edge.counterClockwise != 0;
    // After these steps the end lies beyond the start in the edge's direction. Counter-clockwise
    // from 270 to 90 degrees becomes 270 to 450; clockwise from 0 to 90 becomes 0 to -90. Equal
    // angles give a full turn.
    double start = Radians(ccw ? edge.startAngle : -edge.startAngle);
    double end = Radians(ccw ? edge.endAngle : -edge.endAngle);
    if (ccw)
        while (end <= start) end += 2.0 * std::numbers::pi;
    else
        while (end >= start) end -= 2.0 * std::numbers::pi;
    const size_t count = Chords(end - start);
    // Both ends are included, unlike in AddBulgedSide, because an edge does not get its start from
    // the one before it.
    for (size_t i = 0; i <= count; ++i)
        ring.push_back(
            point(start + (end - start) * static_cast<double>(i) / static_cast<double>(count)));
}

Ring RingOf(const HatchLoop& loop) {
    Ring ring;
    if (loop.isPolyline()) {
        const size_t n = loop.vertices.size();
        if (n == 0) return ring;
        ring.push_back(loop.vertices[0].point);
        for (size_t i = 0; i + 1 < n; ++i)
            AddBulgedSide(ring, loop.vertices[i].point, loop.vertices[i + 1].point,
                          loop.vertices[i].bulge);
        // The closing side is added even if the last vertex repeats the first; the zero-length
        // side this gives is dropped in FlatHatchLines.
        AddBulgedSide(ring, loop.vertices[n - 1].point, loop.vertices[0].point,
                      loop.vertices[n - 1].bulge);
        return ring;
    }
    for (const HatchEdge& edge : loop.edges) {
        if (edge.type == 1) {
            ring.push_back(edge.point);
            ring.push_back(edge.second);
        } else if (edge.type == 2) {
            AddArcPoints(ring, edge, [&](double t) {
                return edge.point + AcGeVector2d(std::cos(t), std::sin(t)) * edge.size;
            });
        } else if (edge.type == 3) {
            // For an ellipse `second` is the major axis as a vector from the centre, and `size`
            // the ratio of minor to major: (4,0) with 0.5 gives a minor axis of (0,2). The angle
            // is the ellipse's parameter, not a direction from the centre.
            const AcGeVector2d major = edge.second.asVector();
            const AcGeVector2d minor = AcGeVector2d(-major.y, major.x) * edge.size;
            AddArcPoints(ring, edge, [&](double t) {
                return edge.point + major * std::cos(t) + minor * std::sin(t);
            });
        } else {
            // Other edge types contribute their control points, joined by straight sides.
            ring.insert(ring.end(), edge.controlPoints.begin(), edge.controlPoints.end());
        }
    }
    // Crossings needs closed rings: only then does a line cross each ring an even number of times.
    if (!ring.empty()) ring.push_back(ring.front());
    return ring;
}

// Where the line through `origin` along `along` crosses the rings, as distances along it,
// in order: a side crosses it where its ends lie on either side (an end on it counts below).
std::vector<double> Crossings(const std::vector<Ring>& rings, const AcGePoint2d& origin,
                              const AcGeVector2d& along) {
    const AcGeVector2d across(-along.y, along.x);
    std::vector<double> found;
    for (const Ring& ring : rings)
        for (size_t i = 0; i + 1 < ring.size(); ++i) {
            const double a = (ring[i] - origin).dotProduct(across);
            const double b = (ring[i + 1] - origin).dotProduct(across);
            // Counting an end on the line as below makes a line through a corner cross once where
            // the boundary passes through, and twice or not at all where it only touches. It also
            // keeps a - b from being zero: with a = 1 and b = -3 the crossing is a quarter of the
            // way along the side.
            if ((a > 0.0) == (b > 0.0)) continue;
            const AcGePoint2d at = ring[i] + (ring[i + 1] - ring[i]) * (a / (a - b));
            found.push_back((at - origin).dotProduct(along));
        }
    // The caller pairs neighbours as entry and exit, which makes inner loops holes. An outer ring
    // crossed at 0 and 10 and an inner one at 4 and 6 give 0 to 4 and 6 to 10.
    std::sort(found.begin(), found.end());
    return found;
}

// The dashes of one pattern line between `from` and `to`, its dash pattern starting at 0.
void AddDashes(std::vector<std::pair<double, double>>& pieces, const std::vector<double>& dashes,
               double from, double to) {
    double period = 0.0;
    for (const double dash : dashes) period += std::abs(dash);
    // Without a length to advance by, the loop below would never end, so such a line is drawn
    // unbroken.
    if (dashes.empty() || period <= 0.0) {
        pieces.emplace_back(from, to);
        return;
    }
    // Starting at a whole period at or before `from` keeps the dashes aligned across separate
    // pieces of a line. Dashes 3 and -1 between 5 and 10 start at 4 and give 5 to 7 and 8 to 10. A
    // negative dash is a gap, and a zero one a dot, kept as a zero-length piece.
    for (double at = std::floor(from / period) * period; at < to;) {
        for (const double dash : dashes) {
            const double end = at + std::abs(dash);
            if (dash >= 0.0 && end >= from && at <= to)
                pieces.emplace_back(std::max(at, from), std::min(end, to));
            at = end;
        }
    }
}

void AddPatternLines(std::vector<std::pair<AcGePoint2d, AcGePoint2d>>& lines,
                     const std::vector<Ring>& rings, const PatternLine& line) {
    const double angle = Radians(line.angle);
    const AcGeVector2d along(std::cos(angle), std::sin(angle));
    const AcGeVector2d across(-along.y, along.x);
    const AcGePoint2d base(line.baseX, line.baseY);
    const AcGeVector2d offset(line.offsetX, line.offsetY);
    // Only the part of the offset across the lines separates them; the part along them shifts the
    // dashes from one line to the next. With no separation there is no line number to divide out.
    const double spacing = offset.dotProduct(across);
    if (std::abs(spacing) < 1e-12) return;
    double low = INFINITY;
    double high = -INFINITY;
    for (const Ring& ring : rings)
        for (const AcGePoint2d& point : ring) {
            low = std::min(low, (point - base).dotProduct(across));
            high = std::max(high, (point - base).dotProduct(across));
        }
    double first = std::ceil(low / spacing);
    double last = std::floor(high / spacing);
    // A negative spacing reverses the bounds. With distances 0.5 to 3.5 and spacing -1 they are 0
    // and -4, so k runs from -4 to 0; the extra lines at the ends miss the rings and add nothing.
    if (first > last) std::swap(first, last);
    // Negated so that a NaN or infinite range returns too, as when there are no ring points. The
    // limit holds for each pattern line by itself, and counts lines, not dashes.
    if (!(last - first < static_cast<double>(kMostPatternLines))) return;
    std::vector<std::pair<double, double>> pieces;
    for (double k = first; k <= last; ++k) {
        const AcGePoint2d origin = base + offset * k;
        const std::vector<double> crossings = Crossings(rings, origin, along);
        pieces.clear();
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            AddDashes(pieces, line.dashes, crossings[i], crossings[i + 1]);
        for (const auto& [from, to] : pieces)
            lines.emplace_back(origin + along * from, origin + along * to);
    }
}

}  // namespace

std::vector<FlatLine> FlatHatchLines(const AcDbHatch& hatch) {
    std::vector<Ring> rings;
    for (int i = 0; i < hatch.numLoops(); ++i) rings.push_back(RingOf(hatch.loopAt(i)));
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> lines;
    for (const Ring& ring : rings)
        for (size_t i = 0; i + 1 < ring.size(); ++i)
            if (ring[i] != ring[i + 1]) lines.emplace_back(ring[i], ring[i + 1]);
    if (!hatch.isSolidFill())
        for (const PatternLine& line : hatch.patternLines()) AddPatternLines(lines, rings, line);
    // The rings are flat, so the elevation supplies Z before the normal turns the point into the
    // world.
    const auto world = [&](const AcGePoint2d& point) {
        return OcsToWcs(AcGePoint3d(point.x, point.y, hatch.elevation()), hatch.normal());
    };
    std::vector<FlatLine> flat;
    for (const auto& [from, to] : lines) flat.emplace_back(world(from), world(to));
    // A hatch of no boundary is still a record, which its extended data follows.
    if (flat.empty()) flat.emplace_back(world(AcGePoint2d::kOrigin), world(AcGePoint2d::kOrigin));
    return flat;
}

void WriteFlatHatch(DxfPairFiler& filer, const AcDbHatch& hatch, const std::vector<FlatLine>& lines,
                    const std::vector<AcDbHandle>& handles, size_t first, size_t last) {
    for (size_t i = first; i < last && i < lines.size(); ++i) {
        filer.writePair(AcDb::kDxfStart, "LINE");
        if (i == 0) {
            hatch.AcDbEntity::dxfOutFields(&filer);
        } else {
            filer.writePair(AcDb::kDxfHandle, DxfHandleText(handles[i - 1]));
            filer.writeString(AcDb::kDxfLayerName, RecordName(hatch.layerId()).c_str());
            if (!hatch.color().isByLayer()) WriteDxfColor(&filer, hatch.color());
        }
        filer.writePoint3d(AcDb::kDxfXCoord, lines[i].first, kDfltPrec);
        filer.writePoint3d(static_cast<AcDb::DxfCode>(11), lines[i].second, kDfltPrec);
    }
}

}  // namespace platform::db
