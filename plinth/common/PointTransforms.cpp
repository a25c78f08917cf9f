/*
 * Converts coordinates by fetching a matrix for the working database and applying it to the value.
 * The matrix is fetched anew on each call, so a UCS changed in between takes effect, and an array
 * is converted with one matrix throughout. Single points and vectors are returned as new values,
 * while arrays, raw coordinates and CPoint2d are changed in place.
 */
#include "plinth/common/PointTransforms.h"

#include "plinth/common/UcsMatrix.h"

namespace cmnTransformFuncs {

namespace {

AcGeMatrix3d toUcs() {
    AcGeMatrix3d matrix;
    getWcsToUcsMatrix(matrix, acdbHostApplicationServices()->workingDatabase());
    return matrix;
}

AcGeMatrix3d toWcs() {
    AcGeMatrix3d matrix;
    getUcsToWcsMatrix(matrix, acdbHostApplicationServices()->workingDatabase());
    return matrix;
}

// The z that results is dropped, so a tilted UCS loses information: with the UCS turned 90 degrees
// about X, world (3,5) becomes (3,0) and does not convert back.
AcGePoint2d planOf(const AcGePoint2d& point, const AcGeMatrix3d& matrix) {
    const AcGePoint3d moved = AcGePoint3d(point.x, point.y, 0).transformBy(matrix);
    return AcGePoint2d(moved.x, moved.y);
}

void moveAll(AcArray<AcGePoint3d>& points, const AcGeMatrix3d& matrix) {
    for (int i = 0; i < points.length(); ++i) points[i].transformBy(matrix);
}

void moveAll(AcArray<AcGePoint2d>& points, const AcGeMatrix3d& matrix) {
    for (int i = 0; i < points.length(); ++i) points[i] = planOf(points[i], matrix);
}

// The pointer must address three writable coordinates.
void moveAds(ads_real* point, const AcGeMatrix3d& matrix) {
    const AcGePoint3d moved = AcGePoint3d(point[0], point[1], point[2]).transformBy(matrix);
    point[0] = moved.x;
    point[1] = moved.y;
    point[2] = moved.z;
}

void movePlan(kest::geometry::CPoint2d& point, const AcGeMatrix3d& matrix) {
    const AcGePoint2d moved = planOf(AcGePoint2d(point.x, point.y), matrix);
    point.set(moved.x, moved.y);
}

}  // namespace

// transformBy changes its own object, so it is applied to a copy of the argument.
AcGePoint3d wcsToUcs(const AcGePoint3d& point) { return AcGePoint3d(point).transformBy(toUcs()); }
AcGePoint3d ucsToWcs(const AcGePoint3d& point) { return AcGePoint3d(point).transformBy(toWcs()); }
AcGePoint2d wcsToUcs(const AcGePoint2d& point) { return planOf(point, toUcs()); }
AcGePoint2d ucsToWcs(const AcGePoint2d& point) { return planOf(point, toWcs()); }
// A vector ignores the shift of the origin: with the UCS origin at (100,0) and parallel axes,
// point (110,0) becomes (10,0) but vector (10,0) stays as it is.
AcGeVector3d wcsToUcs(const AcGeVector3d& vector) {
    return AcGeVector3d(vector).transformBy(toUcs());
}
AcGeVector3d ucsToWcs(const AcGeVector3d& vector) {
    return AcGeVector3d(vector).transformBy(toWcs());
}
void wcsToUcs(AcArray<AcGePoint3d>& points) { moveAll(points, toUcs()); }
void ucsToWcs(AcArray<AcGePoint3d>& points) { moveAll(points, toWcs()); }
void wcsToUcs(AcArray<AcGePoint2d>& points) { moveAll(points, toUcs()); }
void ucsToWcs(AcArray<AcGePoint2d>& points) { moveAll(points, toWcs()); }
void wcsToUcs(ads_real* point) { moveAds(point, toUcs()); }
void ucsToWcs(ads_real* point) { moveAds(point, toWcs()); }
void wcsToUcs(kest::geometry::CPoint2d& point) { movePlan(point, toUcs()); }
void ucsToWcs(kest::geometry::CPoint2d& point) { movePlan(point, toWcs()); }

}  // namespace cmnTransformFuncs
