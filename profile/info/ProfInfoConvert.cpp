// Conversions between drawing points and station and mark, and their user-system forms.

#include <cmath>

#include "plinth/common/PointTransforms.h"
#include "profile/info/ProfInfo.h"
#include "profile/info/ScaleText.h"

namespace {

// The Ucs forms convert points on the way in and results on the way out, so all the arithmetic
// below works in world coordinates.
AcGePoint2d toWorld(const AcGePoint2d& point) { return cmnTransformFuncs::ucsToWcs(point); }

AcGePoint2d toUser(const AcGePoint2d& point) { return cmnTransformFuncs::wcsToUcs(point); }

}  // namespace

// Example: with a base point of (0, 0), axes along x and y, scales 0.002 and 0.01 and horizon 100,
// station 25 and mark 103 give (50, 30). The axis vectors must have unit length, or reading the
// point back gives another station and mark.
AcGePoint2d CProfInfo::GetProfilePoint(const double& dist, const double& mark) const {
    return basePoint + baseLineVec * (dist * horScale * 1000.0) +
           ordinateVec * ((mark - horizon) * vertScale * 1000.0);
}

AcGePoint2d CProfInfo::GetProfilePointUcs(const double& dist, const double& mark) const {
    return toUser(GetProfilePoint(dist, mark));
}

AcGePoint2d CProfInfo::GetProfBaseLinePoint(const double& dist) const {
    return basePoint + baseLineVec * (dist * horScale * 1000.0);
}

AcGePoint2d CProfInfo::GetProfBaseLinePointUcs(const double& dist) const {
    return toUser(GetProfBaseLinePoint(dist));
}

// Drops the point onto the base line: its station is kept and its height is lost.
AcGePoint2d CProfInfo::GetProfBaseLinePoint(const AcGePoint2d& point) const {
    return GetProfBaseLinePoint(GetProfOrdinate(point));
}

AcGePoint2d CProfInfo::GetProfBaseLinePointUcs(const AcGePoint2d& point) const {
    return toUser(GetProfBaseLinePoint(toWorld(point)));
}

// Signed: a point lying before the base point gets a negative station.
double CProfInfo::GetProfOrdinate(const AcGePoint2d& point) const {
    return GetProfHorDistance(basePoint, point);
}

double CProfInfo::GetProfOrdinateUcs(const AcGePoint2d& point) const {
    return GetProfOrdinate(toWorld(point));
}

// Measures from the insertion point with its z dropped; on null the distance is left as passed.
bool CProfInfo::GetProfOrdinate(const AcDbBlockReference* reference, double& dist) const {
    if (reference == nullptr) return false;
    const AcGePoint3d position = reference->position();
    dist = GetProfOrdinate(AcGePoint2d(position.x, position.y));
    return true;
}

// The base point lies at the horizon's mark, so the height above it is added to the horizon.
double CProfInfo::GetProfMark(AcGePoint2d point) const {
    return GetProfVertDistance(basePoint, point) + horizon;
}

double CProfInfo::GetProfMarkUcs(AcGePoint2d point) const { return GetProfMark(toWorld(point)); }

bool CProfInfo::GetProfMark(const AcDbBlockReference* reference, double& mark) const {
    if (reference == nullptr) return false;
    const AcGePoint3d position = reference->position();
    mark = GetProfMark(AcGePoint2d(position.x, position.y));
    return true;
}

// The construction line has no ends, so the point may lie above or below the polyline, but the
// polyline itself is not extended: an ordinate beyond its ends gives false. When there are several
// crossings, the first one returned by the intersection is used. The mark is written only on
// success.
bool CProfInfo::GetProfMark(const AcDbPolyline* polyline, const AcGePoint2d& point,
                            double& mark) const {
    if (polyline == nullptr) return false;
    AcDbXline ordinate;
    CreateOrdinateXLine(point, ordinate);
    AcGePoint3dArray crossings;
    if (ordinate.intersectWith(polyline, AcDb::kOnBothOperands, crossings) != Acad::eOk)
        return false;
    if (crossings.isEmpty()) return false;
    mark = GetProfMark(AcGePoint2d(crossings[0].x, crossings[0].y));
    return true;
}

// Only the point is converted; the polyline's geometry is already in world coordinates.
bool CProfInfo::GetProfMarkUcs(const AcDbPolyline* polyline, const AcGePoint2d& point,
                               double& mark) const {
    return GetProfMark(polyline, toWorld(point), mark);
}

bool CProfInfo::GetProfMark(const AcDbPolyline* polyline, const double& dist, double& mark) const {
    return GetProfMark(polyline, GetProfBaseLinePoint(dist), mark);
}

// Signed metres along the base line, negative when the second point lies before the first. The
// scale divides here and starts at 0 in a new object, so it must be set first; the same goes for
// the vertical form.
double CProfInfo::GetProfHorDistance(const AcGePoint2d& first, const AcGePoint2d& second) const {
    return GetDistanceAtDirection(first, second, baseLineVec) / horScale / 1000.0;
}

double CProfInfo::GetProfHorDistanceUcs(const AcGePoint2d& first, const AcGePoint2d& second) const {
    return GetProfHorDistance(toWorld(first), toWorld(second));
}

double CProfInfo::GetProfVertDistance(const AcGePoint2d& first, const AcGePoint2d& second) const {
    return GetDistanceAtDirection(first, second, ordinateVec) / vertScale / 1000.0;
}

double CProfInfo::GetProfVertDistanceUcs(const AcGePoint2d& first,
                                         const AcGePoint2d& second) const {
    return GetProfVertDistance(toWorld(first), toWorld(second));
}

// Each component is brought to metres by its own scale before they are combined, since the drawn
// length is distorted when the two scales differ.
double CProfInfo::GetProfDistance(const AcGePoint2d& first, const AcGePoint2d& second) const {
    return std::hypot(GetProfHorDistance(first, second), GetProfVertDistance(first, second));
}

double CProfInfo::GetProfDistanceUcs(const AcGePoint2d& first, const AcGePoint2d& second) const {
    return GetProfDistance(toWorld(first), toWorld(second));
}

double CProfInfo::GetHorDistanceMeter(const double& drawn) const {
    return drawn / horScale / 1000.0;
}

double CProfInfo::GetVertDistanceMeter(const double& drawn) const {
    return drawn / vertScale / 1000.0;
}

// The inverse of the conversion to metres: at scale 0.002, 20 m is drawn as 40 units.
double CProfInfo::GetHorDistancePnt(const double& meters) const {
    return horScale * meters * 1000.0;
}

double CProfInfo::GetVertDistancePnt(const double& meters) const {
    return vertScale * meters * 1000.0;
}

// The rows take a world vector to its components along the base line and the ordinate; the inverse
// returned goes from those components to the world direction. It carries neither scale nor base
// point. The two vectors must be set and not parallel, as a singular matrix has no inverse.
AcGeMatrix3d CProfInfo::GetUcs2ProfMatrix() const {
    AcGeMatrix3d rows;
    rows.setToIdentity();
    rows(0, 0) = baseLineVec.x;
    rows(0, 1) = baseLineVec.y;
    rows(1, 0) = ordinateVec.x;
    rows(1, 1) = ordinateVec.y;
    return rows.inverse();
}

CString CProfInfo::GetScaleStr(const double& scale) const {
    return profile_texts::ScaleRatioText(scale);
}

// Signed projection; dividing by the length makes it independent of how long the direction is. A
// step of (3, 4) along (2, 0) gives 6 / 2 = 3. A zero direction would divide by zero.
double CProfInfo::GetDistanceAtDirection(const AcGePoint2d& first, const AcGePoint2d& second,
                                         const AcGeVector2d& direction) const {
    return (second - first).dotProduct(direction) / direction.length();
}

// Ordering the points by station makes the sign independent of the order they are passed in: marks
// 100 at station 10 and 99 at station 30 give -0.05 either way.
double CProfInfo::GetProfIncline(const AcGePoint2d& first, const AcGePoint2d& second) const {
    const bool firstIsStart = GetProfOrdinate(first) < GetProfOrdinate(second);
    const AcGePoint2d& start = firstIsStart ? first : second;
    const AcGePoint2d& end = firstIsStart ? second : first;
    const double run = GetProfHorDistance(start, end);
    // Two points on one ordinate have no slope to speak of.
    if (run == 0.0) return 0.0;
    return (GetProfMark(end) - GetProfMark(start)) / run;
}

double CProfInfo::GetProfInclineUcs(const AcGePoint2d& first, const AcGePoint2d& second) const {
    return GetProfIncline(toWorld(first), toWorld(second));
}

// The incline is metres of rise per metre toward growing stations, so going back along a rising
// line descends: from station 50 and mark 100, 20 m back at 0.05 gives station 30 and mark 99.
AcGePoint2d CProfInfo::GetProfPntAtInclineWcs(const AcGePoint2d& point, double dist, double incline,
                                              bool back) const {
    const double sign = back ? -1.0 : 1.0;
    return GetProfilePoint(GetProfOrdinate(point) + sign * dist,
                           GetProfMark(point) + sign * dist * incline);
}

bool CProfInfo::GetLineByInclineCrossPnt(AcGePoint2d& first, AcGePoint2d& second,
                                         const AcGePoint2d& through, const double& incline,
                                         const double& dist1, const double& dist2) const {
    // The base point has station 0 and the horizon as its mark, so taking the horizon off leaves
    // the rise over 100 m.
    const double rise =
        GetProfMark(GetProfPntAtInclineWcs(basePoint, 100.0, incline, false)) - horizon;
    // The mark of the line at a station. With incline 0.02 the rise is 2; through station 40 and
    // mark 101, station 90 gives (180 + 10100 - 80) / 100 = 102.
    const auto pointAt = [&](double dist) {
        return GetProfilePoint(dist, (dist * rise + through.y * 100.0 - rise * through.x) / 100.0);
    };
    first = pointAt(dist1);
    second = pointAt(dist2);
    return true;
}
