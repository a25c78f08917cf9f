// Queries on the ground lines and net lines as drawn, and the frame outline.

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/ed/CommandLine.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/styles/BoundaryTests.h"
#include "profile/info/ProfInfo.h"

namespace {

// Drawing units to each side of the foot point, so a temporary line is 200000 units long and a
// ground line farther off than that is not met.
constexpr double kTmpLineHalfLength = 100000.0;

// Compares strictly against the outline's upright box. The margin has to stay wider than the 1e-6
// that InOrOnOutline allows at the border, or points on the edge would be turned away here.
bool NearBox(const AcGePoint2d& point, const CProfInfo::Outline& corners) {
    const CProfInfo::Box box = CProfInfo::BoxOf(corners, CProfInfo::kOutlineReach);
    return point.x > box.low.x && point.x < box.high.x && point.y > box.low.y &&
           point.y < box.high.y;
}

// The parameter of a point of the line. A station's point on a frame turned at a survey's
// coordinates lies a rounding off the line, beyond what the line's own test allows: it is read
// at its closest point.
bool ParamOnLine(const AcDbPolyline& polyline, const AcGePoint2d& point, double& param) {
    constexpr double kRounding = 1e-6;
    const AcGePoint3d at(point.x, point.y, 0.0);
    if (polyline.getParamAtPoint(at, param) == Acad::eOk) return true;
    AcGePoint3d closest;
    // The parameter returned belongs to the closest point, while the caller's own point stays
    // unchanged; a point farther off than the rounding fails.
    return polyline.getClosestPointTo(at, closest) == Acad::eOk &&
           closest.distanceTo(at) <= kRounding &&
           polyline.getParamAtPoint(closest, param) == Acad::eOk;
}

// Most points asked about lie on other frames: the box turns them away before the outline is
// made for its own tests.
bool InOrOnOutline(const AcGePoint2d& point, const CProfInfo::Outline& corners) {
    if (!NearBox(point, corners)) return false;
    AcGePoint2dArray polygon;
    for (const AcGePoint2d& corner : corners) polygon.append(corner);
    if (cmnAcadDB::IsPointInPolygon(point, polygon)) return true;
    const geometry::polyline2d border(polygon);
    AcGePoint2d closest;
    if (!border.getClosestPointTo(point, closest)) return false;
    return point.distanceTo(closest) < 1e-6;
}

AcGeTol equalPointTol(double value) {
    AcGeTol tol;
    tol.setEqualPoint(value);
    return tol;
}

}  // namespace

// The old vertices are cleared first, so a reused polyline ends with just these two. The direction
// must be of unit length for the half length to hold.
bool CProfInfo::CreateTmpLine(const AcGePoint2d& point, const AcGeVector2d& direction,
                              geometry::polyline2d& line) const {
    line.Clear();
    line.AddVertex(point - direction * kTmpLineHalfLength, 0.0);
    line.AddVertex(point + direction * kTmpLineHalfLength, 0.0);
    return true;
}

bool CProfInfo::CreateOrdinateLine(const AcGePoint2d& point, geometry::polyline2d& line) const {
    return CreateTmpLine(point, ordinateVec, line);
}

void CProfInfo::CreateOrdinateXLine(const AcGePoint2d& point, AcDbXline& line) const {
    line.setBasePoint(AcGePoint3d(point.x, point.y, 0.0));
    line.setUnitDir(AcGeVector3d(ordinateVec.x, ordinateVec.y, 0.0));
}

// Takes the first crossing of the first line, in the map's order, that the ordinate meets. With no
// crossing the result is false and the point keeps its old value.
bool CProfInfo::GetProfLinePoint(const AcGePoint2d& onOrdinate, const ProfLineMap& lines,
                                 AcGePoint2d& point) const {
    geometry::polyline2d ordinate;
    CreateOrdinateLine(onOrdinate, ordinate);
    const AcGeTol tol = equalPointTol(1e-6);
    for (const auto& [lineName, line] : lines) {
        AcGePoint2dArray crossings;
        if (!line.intersectWith(ordinate, crossings, tol) || crossings.isEmpty()) continue;
        point = crossings[0];
        return true;
    }
    return false;
}

bool CProfInfo::GetRedProfPoint(const double& dist, AcGePoint2d& point) const {
    return GetProfLinePoint(GetProfBaseLinePoint(dist), drawnRedLines, point);
}

bool CProfInfo::GetBlackProfPoint(const double& dist, AcGePoint2d& point) const {
    return GetProfLinePoint(GetProfBaseLinePoint(dist), drawnBlackLines, point);
}

bool CProfInfo::GetProfEarthPoint(const double& dist, AcGePoint2d& point) const {
    // The design line wins wherever it exists; the existing ground is asked only when no red line
    // crosses the ordinate. The message appears when both fail.
    if (GetRedProfPoint(dist, point) || GetBlackProfPoint(dist, point)) return true;
    acutPrintf(L"\n%s %.2f%s. {%.4f,%.4f}", missingMark.GetString(), dist, meterShort.GetString(),
               basePoint.x, basePoint.y);
    return false;
}

bool CProfInfo::GetProfEarthPointUcs(const double& dist, AcGePoint2d& point) const {
    AcGePoint2d found;
    if (!GetProfEarthPoint(dist, found)) return false;
    point = cmnTransformFuncs::wcsToUcs(found);
    return true;
}

// The same choice of red before black as by distance, but silent on failure, so GetProfLevelWcs
// can ask about points without ground and print nothing.
bool CProfInfo::GetProfEarthPoint(const AcGePoint2d& onOrdinate, AcGePoint2d& point) const {
    return GetProfLinePoint(onOrdinate, drawnRedLines, point) ||
           GetProfLinePoint(onOrdinate, drawnBlackLines, point);
}

// The search runs in world coordinates, so the point is converted on the way in and the result on
// the way out. It is written only on success.
bool CProfInfo::GetProfEarthPointUcs(const AcGePoint2d& onOrdinate, AcGePoint2d& point) const {
    AcGePoint2d found;
    if (!GetProfEarthPoint(cmnTransformFuncs::ucsToWcs(onOrdinate), found)) return false;
    point = cmnTransformFuncs::wcsToUcs(found);
    return true;
}

bool CProfInfo::GetProfUpEarthPoint(const double& dist, AcGePoint2d& point) const {
    AcGePoint2d existing;
    AcGePoint2d design;
    const bool hasExisting = GetBlackProfPoint(dist, existing);
    const bool hasDesign = GetRedProfPoint(dist, design);
    if (hasExisting && hasDesign) {
        // The higher of the two lines by mark; at equal marks the design point is taken.
        point = GetProfMark(existing) > GetProfMark(design) ? existing : design;
        return true;
    }
    if (hasExisting || hasDesign) {
        point = hasDesign ? design : existing;
        return true;
    }
    acutPrintf(L"\n%s %.2f%s", missingEarth.GetString(), dist, meterShort.GetString());
    return false;
}

bool CProfInfo::GetProfLevelWcs(const AcGePoint2d& point, double& level) const {
    AcGePoint2d ground;
    if (!GetProfEarthPoint(point, ground)) return false;
    // Undoes the drawing scale: drawing units over the scale are millimetres, and 1000 makes them
    // metres. At a vertical scale of 0.01, 20 units are 20 / 0.01 / 1000 = 2 m.
    level = GetDistanceAtDirection(ground, point, ordinateVec) / vertScale / 1000.0;
    return true;
}

bool CProfInfo::GetProfLevel(const double& dist, const double& mark, double& level) const {
    return GetProfLevelWcs(GetProfilePoint(dist, mark), level);
}

bool CProfInfo::GetProfPntByLevelWcs(AcGePoint2d& point, const double& dist,
                                     const double& level) const {
    if (!GetProfEarthPoint(dist, point)) return false;
    // The reverse of the conversion in GetProfLevelWcs: at a vertical scale of 0.01 a level of 2 m
    // moves the ground point 20 units along the ordinate.
    point = point + ordinateVec * (vertScale * level * 1000.0);
    return true;
}

// Corners run from the base point up, across and down again. Marks 100 to 110 at a vertical scale
// of 0.01 give a height of 100 units, and 200 m at a horizontal scale of 0.002 a width of 400.
// Both vectors turn with the frame, so the outline need not be upright.
CProfInfo::Outline CProfInfo::GetOutline() const {
    const AcGeVector2d up = ordinateVec * ((maxMark - horizon) * vertScale * 1000.0);
    const AcGePoint2d topLeft = basePoint + up;
    const AcGePoint2d topRight = topLeft + baseLineVec * (length * horScale * 1000.0);
    return {basePoint, topLeft, topRight, topRight - up};
}

// Starts from the first corner and widens over the others, so the box is right for a turned
// outline too; the margin is then added on all four sides.
CProfInfo::Box CProfInfo::BoxOf(const Outline& corners, double margin) {
    AcGePoint2d low = corners[0];
    AcGePoint2d high = corners[0];
    for (const AcGePoint2d& corner : corners) {
        low.set(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high.set(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    return {AcGePoint2d(low.x - margin, low.y - margin),
            AcGePoint2d(high.x + margin, high.y + margin)};
}

void CProfInfo::GetProfPolygon(AcGePoint2dArray& points) const {
    for (const AcGePoint2d& corner : GetOutline()) points.append(corner);
}

bool CProfInfo::IsPointInProf(const AcGePoint2d& point) const {
    return InOrOnOutline(point, GetOutline());
}

bool CProfInfo::IsPointInProfUcs(const AcGePoint2d& point) const {
    return IsPointInProf(cmnTransformFuncs::ucsToWcs(point));
}

// Tests vertices only: one in or on the outline is enough, and a vertex that cannot be read is
// skipped. The outline is made once for the whole loop.
bool CProfInfo::IsPolylineInProf(const AcDbPolyline* polyline) const {
    if (polyline == nullptr) return false;
    const Outline corners = GetOutline();
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint2d point;
        if (polyline->getPointAt(i, point) == Acad::eOk && InOrOnOutline(point, corners))
            return true;
    }
    return false;
}

bool CProfInfo::IsPolylineInProf(const geometry::polyline2d& polyline) const {
    const Outline corners = GetOutline();
    for (const auto& [point, bulge] : polyline.GetVertexes())
        if (InOrOnOutline(point, corners)) return true;
    return false;
}

// Cuts the net line between the ordinates of two distances, given in either order, and shifts the
// piece by the offset in metres. The caller owns the polyline returned; null means no piece could
// be cut.
AcDbPolyline* CProfInfo::GetNetLine(const double& dist1, const double& dist2, bool underground,
                                    const double& offset) const {
    geometry::polyline2d first;
    geometry::polyline2d second;
    CreateTmpLine(GetProfBaseLinePoint(dist1), ordinateVec, first);
    CreateTmpLine(GetProfBaseLinePoint(dist2), ordinateVec, second);
    const geometry::polyline2d& net = underground ? undergroundNetLine : overgroundNetLine;
    const AcGeTol tol = equalPointTol(1e-6);
    AcGePoint2dArray atFirst;
    AcGePoint2dArray atSecond;
    if (!net.intersectWith(first, atFirst, tol) || !net.intersectWith(second, atSecond, tol))
        return nullptr;
    // Held by a unique_ptr so that a failed cut deletes it; release at the end hands it to the
    // caller.
    std::unique_ptr<AcDbPolyline> cut(net.GetAcDbPolyline());
    if (!cut || !CutPolyline(cut.get(), atFirst[0], atSecond[0])) return nullptr;
    const AcGeVector2d lift = ordinateVec * (vertScale * offset * 1000.0);
    for (unsigned int i = 0; i < cut->numVerts(); ++i) {
        AcGePoint2d vertex;
        cut->getPointAt(i, vertex);
        cut->setPointAt(i, vertex + lift);
    }
    return cut.release();
}

// Fills the line from the cut piece, which is deleted on return. On failure the line is left as it
// was.
bool CProfInfo::GetNetLine(geometry::polyline2d& line, const double& dist1, const double& dist2,
                           bool underground, const double& offset) const {
    const std::unique_ptr<AcDbPolyline> cut(GetNetLine(dist1, dist2, underground, offset));
    if (!cut) return false;
    line.setPoints(cut.get());
    return true;
}

// Cuts the polyline in place down to the part between two points lying on it. False can come after
// vertices have already changed, so the caller should then discard the polyline, as GetNetLine
// does.
bool CProfInfo::CutPolyline(AcDbPolyline* polyline, const AcGePoint2d& first,
                            const AcGePoint2d& second) const {
    if (polyline == nullptr) return false;
    AcGePoint2d a = first;
    AcGePoint2d b = second;
    double ta = 0.0;
    double tb = 0.0;
    if (!ParamOnLine(*polyline, a, ta) || !ParamOnLine(*polyline, b, tb)) return false;
    // The points are swapped together with their parameters, as the index arithmetic below needs
    // the first cut nearer the line's start.
    if (ta > tb) {
        std::swap(ta, tb);
        std::swap(a, b);
    }
    // Rounding up gives the index of the first vertex at or after each cut. For parameters 1.4 and
    // 3.2 these are 2 and 4: the first point goes in at 2 and pushes the rest up by one, so the
    // second goes in at 5. Indexes 2 to 5 then hold the first point, old vertices 2 and 3, and the
    // second point.
    const int ia = static_cast<int>(std::ceil(ta));
    const int ib = static_cast<int>(std::ceil(tb));
    polyline->addVertexAt(ia, a);
    polyline->addVertexAt(ib + 1, b);
    // Runs from the end so that a removal does not shift the indexes still to be visited.
    for (int i = static_cast<int>(polyline->numVerts()) - 1; i >= 0; --i)
        if (i < ia || i > ib + 1) polyline->removeVertexAt(i);
    if (polyline->numVerts() < 2) return false;
    // A cut falling exactly on a vertex leaves two equal points, and the later one is dropped. The
    // check above guarantees two vertices, so the unsigned start index cannot wrap below zero.
    for (unsigned int i = polyline->numVerts() - 1; i >= 1; --i) {
        AcGePoint2d vertex;
        AcGePoint2d previous;
        polyline->getPointAt(i, vertex);
        polyline->getPointAt(i - 1, previous);
        if (vertex.isEqualTo(previous)) polyline->removeVertexAt(i);
    }
    return polyline->numVerts() > 1;
}
