/*
 * Holds a polyline as plan points with bulges and widths, in the plane that m_normal and
 * m_elevation set. The curve queries build a PlanSegment for a pair of neighbouring vertices when
 * needed and turn results back into world coordinates. A parameter is a segment's index plus the
 * fraction along it, so it runs from 0 to numSegments(). DXF filing passes through PolylineForm
 * and field tables, and groups the tables do not name are kept in m_kept.
 */
#include "platform/db/entities/Polyline.h"

#include <algorithm>
#include <cmath>

#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/imp/EntityParts.h"
#include "platform/db/entities/imp/PlanShadow.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/objects/SetField.h"

using platform::db::PlanSegment;
using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbPolyline, AcDbCurve, L"LWPOLYLINE")

namespace {

// These are bits of one group: a closed polyline with plinegen on writes 1 + 128 = 129, and
// reading tests each bit by itself.
constexpr Adesk::Int16 kClosedFlag = 1;
constexpr Adesk::Int16 kPlinegenFlag = 128;

using platform::db::DxfForm;
using platform::db::DxfOmit;

// What the polyline itself holds, as the file has it. Groups at their default are left out,
// as other writers leave them out.
struct PolylineForm {
    Adesk::Int32 vertexCount = 0;
    Adesk::Int16 flags = 0;
    // Zero stands both for a constant width of zero and for widths that vary; either way the group
    // is left out.
    double constantWidth = 0.0;
    double elevation = 0.0;
    double thickness = 0.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
};

constexpr platform::db::DxfField<PolylineForm> kHead[] = {
    {AcDb::kDxfInt32, &PolylineForm::vertexCount},
    {AcDb::kDxfInt16, &PolylineForm::flags},
    {43, &PolylineForm::constantWidth, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {AcDb::kDxfElevation, &PolylineForm::elevation, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {AcDb::kDxfThickness, &PolylineForm::thickness, DxfForm::kAsIs, DxfOmit::kWhenZero},
};
// Apart from kHead because the vertices are written between the two tables.
constexpr platform::db::DxfField<PolylineForm> kTail[] = {
    {AcDb::kDxfNormalX, &PolylineForm::normal, DxfForm::kUnit, DxfOmit::kWhenZAxis},
};

}  // namespace

// The elevation is the height of the plan point in the frame of the normal, so results depend on
// both members at the time of the call.
AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& point) const {
    return platform::db::OcsToWcs(AcGePoint3d(point.x, point.y, m_elevation), m_normal);
}

// The height is dropped, which projects a point off the plane onto it along the normal. A caller
// that must refuse such points has to test the height itself, as getParamAtPoint does.
AcGePoint2d AcDbPolyline::toPlan(const AcGePoint3d& point) const {
    const AcGePoint3d ocs = platform::db::WcsToOcs(point, m_normal);
    return {ocs.x, ocs.y};
}

unsigned int AcDbPolyline::numSegments() const {
    // Four vertices give three segments when open and four when closed. Fewer than two give none
    // even when closed, and this test also keeps the unsigned subtraction from wrapping below
    // zero.
    if (m_vertices.size() < 2) return 0;
    return numVerts() - (m_closed ? 0 : 1);
}

// The index must be below numSegments(); it is not checked here. The remainder joins the last
// vertex to the first: of four vertices in a closed polyline, segment 3 runs from vertex 3 to
// vertex 0. The bulge is that of the vertex the segment starts from.
PlanSegment AcDbPolyline::segment(unsigned int index) const {
    const Vertex& from = m_vertices[index];
    const Vertex& to = m_vertices[(index + 1) % m_vertices.size()];
    return PlanSegment(from.point, to.point, from.bulge);
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point,
                                            double bulge, double startWidth, double endWidth) {
    // An index equal to the vertex count is allowed and appends. Negative widths are raised to
    // zero below, whereas setWidthsAt refuses them.
    if (index > numVerts()) return Acad::eInvalidIndex;
    for (const double value : {point.x, point.y, bulge, startWidth, endWidth})
        if (!std::isfinite(value)) return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_vertices.insert(m_vertices.begin() + index,
                      Vertex{point, bulge, std::max(startWidth, 0.0), std::max(endWidth, 0.0)});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
    if (index >= numVerts()) return Acad::eInvalidIndex;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_vertices.erase(m_vertices.begin() + index);
    return Acad::eOk;
}

// The setters of one vertex share this check of index and write access. The pointer leads into the
// vector, so it must be used before a vertex is added or removed; on failure it is left as it was.
Acad::ErrorStatus AcDbPolyline::changeVertex(unsigned int index, Vertex*& vertex) {
    if (index >= numVerts()) return Acad::eInvalidIndex;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    vertex = &m_vertices[index];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const {
    if (index >= numVerts()) return Acad::eInvalidIndex;
    point = m_vertices[index].point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const {
    if (index >= numVerts()) return Acad::eInvalidIndex;
    point = toWorld(m_vertices[index].point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& point) {
    Vertex* vertex = nullptr;
    if (const Acad::ErrorStatus es = changeVertex(index, vertex); es != Acad::eOk) return es;
    vertex->point = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
    if (index >= numVerts()) return Acad::eInvalidIndex;
    bulge = m_vertices[index].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
    Vertex* vertex = nullptr;
    if (const Acad::ErrorStatus es = changeVertex(index, vertex); es != Acad::eOk) return es;
    // The bulge is the tangent of a quarter of the arc's angle: 0 is a straight segment, 1 a half
    // circle, and the sign gives the direction of turn.
    vertex->bulge = bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth,
                                            double& endWidth) const {
    if (index >= numVerts()) return Acad::eInvalidIndex;
    startWidth = m_vertices[index].startWidth;
    endWidth = m_vertices[index].endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth,
                                            double endWidth) {
    if (startWidth < 0.0 || endWidth < 0.0) return Acad::eInvalidInput;
    Vertex* vertex = nullptr;
    if (const Acad::ErrorStatus es = changeVertex(index, vertex); es != Acad::eOk) return es;
    vertex->startWidth = startWidth;
    vertex->endWidth = endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::reset(bool reuse, unsigned int count) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // With reuse the first `count` vertices stay and none are added: of five vertices, a count of
    // 3 keeps three and a count of 8 keeps all five.
    if (!reuse)
        m_vertices.clear();
    else if (count < m_vertices.size())
        m_vertices.resize(count);
    return Acad::eOk;
}

// A lone vertex answers kPoint for any index. The length is tested before the bulge, so two
// vertices at one place count as coincident even if a bulge is set. In an open polyline the last
// vertex starts no segment and answers kEmpty.
AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
    if (m_vertices.empty()) return kEmpty;
    if (m_vertices.size() == 1) return kPoint;
    if (index >= numSegments()) return kEmpty;
    const PlanSegment piece = segment(index);
    if (piece.length() == 0.0) return kCoincident;
    return piece.isArc() ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& line) const {
    if (index >= numSegments()) return Acad::eInvalidIndex;
    // An index in range may still name a segment of another kind, which gets a different status
    // than a bad index.
    if (segType(index) != kLine) return Acad::eInvalidInput;
    line = segment(index).line();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const {
    if (index >= numSegments()) return Acad::eInvalidIndex;
    if (segType(index) != kArc) return Acad::eInvalidInput;
    arc = segment(index).arc();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setClosed(bool closed) { return SetField(*this, m_closed, closed); }
Acad::ErrorStatus AcDbPolyline::setPlinegen(bool plinegen) {
    return SetField(*this, m_plinegen, plinegen);
}
Acad::ErrorStatus AcDbPolyline::setElevation(double elevation) {
    return platform::db::SetFinite(*this, m_elevation, elevation);
}
Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) {
    return platform::db::SetFinite(*this, m_thickness, thickness);
}
Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal) {
    // A normal that is not finite or has no length would give no usable frame, and the conversions
    // between plan and world depend on it.
    if (!platform::ge::IsFinite(normal) || normal.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_normal, normal.normal());
}

// Widths are compared exactly, at both ends of every vertex. On failure `width` is untouched, and
// writeOwnGroups then writes the widths at each vertex.
Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
    if (m_vertices.empty()) return Acad::eNotApplicable;
    const double first = m_vertices.front().startWidth;
    for (const Vertex& vertex : m_vertices)
        if (vertex.startWidth != first || vertex.endWidth != first) return Acad::eNotApplicable;
    width = first;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
    // Written as a negation so that a NaN, for which every comparison is false, is refused as
    // well.
    if (!(width >= 0.0) || !std::isfinite(width)) return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    for (Vertex& vertex : m_vertices) vertex.startWidth = vertex.endWidth = width;
    return Acad::eOk;
}

bool AcDbPolyline::hasBulges() const {
    for (const Vertex& vertex : m_vertices)
        if (vertex.bulge != 0.0) return true;
    return false;
}

bool AcDbPolyline::hasWidth() const {
    for (const Vertex& vertex : m_vertices)
        if (vertex.startWidth != 0.0 || vertex.endWidth != 0.0) return true;
    return false;
}

Acad::ErrorStatus AcDbPolyline::getStartParam(double& param) const {
    if (m_vertices.empty()) return Acad::eDegenerateGeometry;
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndParam(double& param) const {
    if (m_vertices.empty()) return Acad::eDegenerateGeometry;
    param = numSegments();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
    // The small margin lets through a parameter that rounding pushed just past an end.
    if (m_vertices.empty() || param < -1e-12 || param > numSegments() + 1e-12)
        return Acad::eInvalidInput;
    if (numSegments() == 0) {
        point = toWorld(m_vertices.front().point);
        return Acad::eOk;
    }
    // The end parameter belongs to the last segment: with three segments, 3.0 becomes index 2 and
    // fraction 1.0. Raising a slightly negative value to zero keeps the conversion to unsigned
    // defined.
    const unsigned int index =
        std::min(static_cast<unsigned int>(std::max(param, 0.0)), numSegments() - 1);
    point = toWorld(segment(index).pointAt(param - index));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
    if (numSegments() == 0 || param < -1e-12 || param > numSegments() + 1e-12)
        return Acad::eInvalidInput;
    const unsigned int index =
        std::min(static_cast<unsigned int>(std::max(param, 0.0)), numSegments() - 1);
    const AcGeVector2d plan = segment(index).derivativeAt(param - index);
    // The derivative is a direction, so it is converted as the difference of two points, and the
    // elevation plays no part.
    firstDeriv = platform::db::OcsToWcs(AcGePoint3d(plan.x, plan.y, 0.0), m_normal) -
                 platform::db::OcsToWcs(AcGePoint3d::kOrigin, m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getClosestPointTo(const AcGePoint3d& givenPoint,
                                                  AcGePoint3d& pointOnCurve, bool) const {
    double ignored = 0.0;
    if (m_vertices.empty()) return Acad::eDegenerateGeometry;
    const AcGePoint2d plan = toPlan(givenPoint);
    // Starting from the first vertex gives an answer even without segments. A later segment wins
    // only when strictly nearer, so the earliest one is kept on a tie.
    AcGePoint2d best = m_vertices.front().point;
    for (unsigned int i = 0; i < numSegments(); ++i) {
        const AcGePoint2d candidate = segment(i).closestPoint(plan, ignored);
        if (candidate.distanceTo(plan) < best.distanceTo(plan)) best = candidate;
    }
    pointOnCurve = toWorld(best);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    if (m_vertices.empty()) return Acad::eDegenerateGeometry;
    const AcGePoint3d ocs = platform::db::WcsToOcs(point, m_normal);
    // Plan coordinates alone would accept a point above or below the plane, so the height is
    // compared before it is dropped.
    if (std::fabs(ocs.z - m_elevation) > AcGeContext::gTol.equalPoint()) return Acad::eInvalidInput;
    const AcGePoint2d plan(ocs.x, ocs.y);
    if (numSegments() == 0) {
        if (!plan.isEqualTo(m_vertices.front().point)) return Acad::eInvalidInput;
        param = 0.0;
        return Acad::eOk;
    }
    for (unsigned int i = 0; i < numSegments(); ++i) {
        double fraction = 0.0;
        // The first segment that holds the point decides. Where the curve crosses itself the lower
        // parameter is returned, and the start of a closed polyline is found on its first segment,
        // not its last.
        if (segment(i).closestPoint(plan, fraction).isEqualTo(plan)) {
            param = i + fraction;
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getDistAtParam(double param, double& dist) const {
    AcGePoint3d ignored;
    // Called for its range check only; the point is not used.
    if (const Acad::ErrorStatus es = getPointAtParam(param, ignored); es != Acad::eOk) return es;
    dist = 0.0;
    for (unsigned int i = 0; i < numSegments(); ++i) {
        const double length = segment(i).length();
        // With segments of length 4 and 6, parameter 1.5 adds the whole 4 and then 6 * 0.5, which
        // gives 7. A parameter just past the end leaves the loop with the full length.
        if (param <= i + 1) {
            dist += length * (param - i);
            return Acad::eOk;
        }
        dist += length;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtDist(double dist, double& param) const {
    if (m_vertices.empty() || dist < 0.0) return Acad::eInvalidInput;
    double walked = 0.0;
    for (unsigned int i = 0; i < numSegments(); ++i) {
        const double length = segment(i).length();
        // The inverse of getDistAtParam: with lengths 4 and 6, distance 7 falls in segment 1 and
        // gives 1 + 3 / 6 = 1.5. A segment of no length gives its own start, which avoids dividing
        // by zero.
        if (dist <= walked + length) {
            param = i + (length == 0.0 ? 0.0 : (dist - walked) / length);
            return Acad::eOk;
        }
        walked += length;
    }
    // A distance beyond the total by no more than the point tolerance counts as the end.
    if (dist <= walked + AcGeContext::gTol.equalPoint()) {
        param = numSegments();
        return Acad::eOk;
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
    // The shoelace sum over the chords plus the circular segments of the arcs.
    area = 0.0;
    const size_t n = m_vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const Vertex& a = m_vertices[i];
        // The remainder brings in the chord from last to first vertex even when the polyline is
        // open, so an open one is measured as if a straight line closed it. No vertices give an
        // area of zero.
        const Vertex& b = m_vertices[(i + 1) % n];
        area += a.point.x * b.point.y - b.point.x * a.point.y;
        // The last vertex's bulge counts only when closed, since in an open polyline it starts no
        // segment.
        if (a.bulge != 0.0 && (m_closed || i + 1 < n)) {
            const double chord = a.point.distanceTo(b.point);
            const double angle = 4.0 * std::atan(a.bulge);
            const double radius = chord / (2.0 * std::sin(std::fabs(angle) / 2.0));
            const double segmentArea =
                0.5 * radius * radius * (std::fabs(angle) - std::sin(std::fabs(angle)));
            // The shoelace sum is twice the area, so the circular segment is doubled too. A
            // positive bulge adds to a counterclockwise outline. Two vertices 2 apart, closed,
            // both with bulge 1, have chords that sum to zero and two half discs of radius 1: pi +
            // pi, halved below to pi.
            area += 2.0 * (a.bulge > 0.0 ? segmentArea : -segmentArea);
        }
    }
    // The sign only tells which way the outline runs, so it is dropped.
    area = std::fabs(area) / 2.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& matrix) {
    // Uneven scaling would turn arcs into pieces of ellipses, which a bulge cannot describe.
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    // World points are taken first, because toWorld reads the normal and elevation that are
    // changed below.
    std::vector<AcGePoint3d> world;
    for (const Vertex& vertex : m_vertices)
        world.push_back(toWorld(vertex.point).transformBy(matrix));
    const double scale = matrix.scale();
    const bool mirrored = platform::db::LinearDeterminant(matrix) < 0.0;
    // A mirror turns the plane over: seen from the other side the bulges run as before.
    m_normal.transformBy(matrix).normalize();
    if (mirrored) m_normal.negate();
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        const AcGePoint3d ocs = platform::db::WcsToOcs(world[i], m_normal);
        m_vertices[i].point.set(ocs.x, ocs.y);
        // The vertices share one plane before and after the move, so the height of the first
        // serves for all.
        if (i == 0) m_elevation = ocs.z;
        m_vertices[i].startWidth *= scale;
        m_vertices[i].endWidth *= scale;
    }
    // The thickness runs along the normal, which a mirror has negated above. The opposite sign
    // keeps it on the side the matrix moved it to: thickness 3 under a mirror with scale 2 becomes
    // -6.
    m_thickness *= mirrored ? -scale : scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
    // The array may already hold entities, so success means that it grew in this call. A segment
    // that yields no entity is passed over.
    const int before = entitySet.length();
    for (unsigned int i = 0; i < numSegments(); ++i) {
        const Vertex& from = m_vertices[i];
        const Vertex& to = m_vertices[(i + 1) % m_vertices.size()];
        if (AcDbEntity* part = platform::db::NewBulgedSegment(from.point, to.point, from.bulge,
                                                              m_elevation, m_normal, *this))
            entitySet.append(part);
    }
    return entitySet.length() > before ? Acad::eOk : Acad::eDegenerateGeometry;
}

Acad::ErrorStatus AcDbPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints,
                                                 AcDbIntArray& osnapModes, AcDbIntArray&) const {
    for (const Vertex& vertex : m_vertices)
        platform::db::AppendGrip(gripPoints, osnapModes, toWorld(vertex.point), AcDb::kOsModeEnd);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    if (m_vertices.empty()) return Acad::eInvalidExtents;
    // The first vertex is added by itself so that a polyline with a single vertex has extents too.
    extents.addPoint(toWorld(m_vertices.front().point));
    for (unsigned int i = 0; i < numSegments(); ++i)
        for (const AcGePoint2d& point : segment(i).boundingPoints())
            extents.addPoint(toWorld(point));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetPlanShadow(
    std::vector<platform::db::ShadowPiece>& pieces) const {
    // In a tilted plane an arc would look like an ellipse from above, which a bulge cannot hold. A
    // normal pointing straight down is accepted.
    if (!m_normal.isParallelTo(AcGeVector3d::kZAxis)) return Acad::eNotImplementedYet;
    // Seen from above, a plane whose normal points down runs its arcs the other way.
    const double sense = m_normal.z < 0.0 ? -1.0 : 1.0;
    for (unsigned int i = 0; i < numSegments(); ++i) {
        const AcGePoint3d start = toWorld(m_vertices[i].point);
        const AcGePoint3d end = toWorld(m_vertices[(i + 1) % m_vertices.size()].point);
        pieces.push_back({PlanSegment(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y),
                                      sense * m_vertices[i].bulge),
                          start.z, end.z});
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbCurve::dwgOutFields(filer);
    filer->writeBool(m_closed);
    filer->writeBool(m_plinegen);
    filer->writeDouble(m_elevation);
    filer->writeDouble(m_thickness);
    filer->writeVector3d(m_normal);
    // The count goes before the vertices, as dwgInFields needs it to know where the kept groups
    // begin.
    filer->writeUInt32(numVerts());
    for (const Vertex& vertex : m_vertices) {
        filer->writePoint2d(vertex.point);
        filer->writeDouble(vertex.bulge);
        filer->writeDouble(vertex.startWidth);
        filer->writeDouble(vertex.endWidth);
        filer->writeInt32(vertex.identifier);
    }
    platform::db::WriteKeptGroups(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
    AcDbCurve::dwgInFields(filer);
    filer->readBool(&m_closed);
    filer->readBool(&m_plinegen);
    filer->readDouble(&m_elevation);
    filer->readDouble(&m_thickness);
    filer->readVector3d(&m_normal);
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    m_vertices.clear();
    // The status is tested at each turn, so a stream that fails ends the loop instead of filling
    // the list up to the count it announced.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Vertex vertex;
        filer->readPoint2d(&vertex.point);
        filer->readDouble(&vertex.bulge);
        filer->readDouble(&vertex.startWidth);
        filer->readDouble(&vertex.endWidth);
        filer->readInt32(&vertex.identifier);
        m_vertices.push_back(vertex);
    }
    platform::db::ReadKeptGroups(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbCurve::dxfOutFields(filer);
    platform::db::WriteWithKept(filer, m_kept, 0, [&] { writeOwnGroups(filer); });
    return filer->filerStatus();
}

void AcDbPolyline::writeOwnGroups(AcDbDxfFiler* filer) const {
    filer->writeString(AcDb::kDxfSubclass, L"AcDbPolyline");
    double width = 0.0;
    // An empty polyline has no constant width either, but then there are no vertices to write
    // widths for.
    const bool constant = getConstantWidth(width) == Acad::eOk;
    const PolylineForm form{
        static_cast<Adesk::Int32>(numVerts()),
        static_cast<Adesk::Int16>((m_closed ? kClosedFlag : 0) | (m_plinegen ? kPlinegenFlag : 0)),
        constant ? width : 0.0,
        m_elevation,
        m_thickness,
        m_normal};
    platform::db::WriteFields<PolylineForm>(filer, form, kHead);
    // The widths stand at each vertex only where they differ.
    static constexpr platform::db::DxfField<Vertex> kVertex[] = {
        {AcDb::kDxfXCoord, &Vertex::point},
        {91, &Vertex::identifier, DxfForm::kAsIs, DxfOmit::kWhenZero},
        {AcDb::kDxfReal, &Vertex::startWidth},
        {41, &Vertex::endWidth},
        {42, &Vertex::bulge, DxfForm::kAsIs, DxfOmit::kWhenZero},
    };
    // The positions pick the point, identifier and bulge out of kVertex, so a change in its order
    // must be carried over here. The point stays first because reading opens a new vertex at its
    // group.
    static constexpr platform::db::DxfField<Vertex> kNarrowVertex[] = {kVertex[0], kVertex[1],
                                                                       kVertex[4]};
    for (const Vertex& vertex : m_vertices)
        platform::db::WriteFields<Vertex>(
            filer, vertex, constant ? platform::db::DxfFields<Vertex>(kNarrowVertex) : kVertex);
    platform::db::WriteFields<PolylineForm>(filer, form, kTail);
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
    AcDbCurve::dxfInFields(filer);
    filer->atSubclassData(L"AcDbPolyline");
    // The point is missing here on purpose: its group starts a vertex and is handled before this
    // table is searched.
    static constexpr platform::db::DxfField<Vertex> kVertexFields[] = {
        {91, &Vertex::identifier},
        {AcDb::kDxfReal, &Vertex::startWidth},
        {41, &Vertex::endWidth},
        {42, &Vertex::bulge},
    };
    m_vertices.clear();
    m_kept.clear();
    PolylineForm form;
    // A negative value marks that no constant width was read; it becomes zero where a vertex is
    // made.
    form.constantWidth = -1.0;
    const Acad::ErrorStatus es = platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        using platform::db::FindField;
        // Each coordinate group opens a vertex, and the vertex groups after it fill the last one
        // opened. The constant width is its starting value, which widths given at the vertex
        // replace; it therefore has to come before the vertices, as writeOwnGroups puts it.
        if (item.restype == AcDb::kDxfXCoord) {
            const double width = std::max(form.constantWidth, 0.0);
            m_vertices.push_back(Vertex{platform::db::Point2dOf(item), 0.0, width, width});
        } else if (const auto* field = FindField<Vertex>(item.restype, kVertexFields)) {
            // A vertex group ahead of the first coordinate has no vertex to go to, so it is kept
            // rather than filled in.
            if (m_vertices.empty())
                platform::db::KeepBeforeOwnGroups(filer, platform::db::KeptIn(m_kept, 0, 1));
            else
                platform::db::FillField(item, m_vertices.back(), *field);
        } else if (const auto* head = FindField<PolylineForm>(item.restype, kHead)) {
            // The count read here only sizes the reservation; how many vertices there are follows
            // from the coordinate groups.
            platform::db::FillField(item, form, *head);
            // Room for the vertices the count announces, as far as a count is to be trusted.
            if (item.restype == AcDb::kDxfInt32 && m_vertices.empty())
                m_vertices.reserve(static_cast<size_t>(std::clamp(form.vertexCount, 0, 4096)));
        } else if (const auto* tail = FindField<PolylineForm>(item.restype, kTail)) {
            platform::db::FillField(item, form, *tail);
        } else {
            // Groups that none of the tables name are kept, so that dxfOutFields can write them
            // again.
            platform::db::KeepInPlace(filer, platform::db::KeptIn(m_kept, 0, 1));
        }
    });
    platform::db::KeepTrailingInLast(filer, m_kept, 1);
    platform::db::DropIfEmpty(m_kept);
    // The members are set from the form even where the file left a group out, so an omitted
    // elevation becomes 0 and an omitted normal the Z axis, whatever the object held before.
    m_closed = (form.flags & kClosedFlag) != 0;
    m_plinegen = (form.flags & kPlinegenFlag) != 0;
    m_elevation = form.elevation;
    m_thickness = form.thickness;
    m_normal = form.normal;
    return es;
}
