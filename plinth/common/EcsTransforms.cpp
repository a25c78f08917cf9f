#include "plinth/common/EcsTransforms.h"

#include <cmath>

#include "plinth/common/UcsMatrix.h"

namespace cmnTransformFuncs {

namespace {

constexpr double kArbitraryAxisLimit = 1.0 / 64.0;

struct Axes {
    AcGeVector3d x;
    AcGeVector3d y;
};

Axes ecsAxes(const AcGeVector3d& normal) {
    AcGeMatrix3d matrix;
    getEcsToWcsMatrix(AcGePoint3d::kOrigin, normal, matrix);
    AcGePoint3d origin;
    Axes axes;
    AcGeVector3d z;
    matrix.getCoordSystem(origin, axes.x, axes.y, z);
    return axes;
}

}  // namespace

void getEcsToWcsMatrix(const AcGePoint3d&, const AcGeVector3d& normal, AcGeMatrix3d& matrix) {
    if (normal.isEqualTo(AcGeVector3d::kZAxis)) {
        matrix = AcGeMatrix3d::kIdentity;
        return;
    }
    const bool nearZ =
        std::fabs(normal.x) < kArbitraryAxisLimit && std::fabs(normal.y) < kArbitraryAxisLimit;
    AcGeVector3d xAxis = (nearZ ? AcGeVector3d::kYAxis : AcGeVector3d::kZAxis).crossProduct(normal);
    xAxis.normalize();
    AcGeVector3d yAxis = normal.crossProduct(xAxis);
    yAxis.normalize();
    matrix.setCoordSystem(AcGePoint3d::kOrigin, xAxis, yAxis, normal);
}

void getEcsXAxis(const AcGeVector3d& normal, AcGeVector3d& xAxis) { xAxis = ecsAxes(normal).x; }

void getEcsPlane(const AcGeVector3d& normal, AcGePlane& plane) {
    const Axes axes = ecsAxes(normal);
    plane.set(AcGePoint3d::kOrigin, axes.x, axes.y);
}

void getEcsPlane(const AcGePoint3d&, const AcGeVector3d& normal, AcGePlane& plane,
                 AcGeVector3d& xAxis) {
    const Axes axes = ecsAxes(normal);
    plane.set(AcGePoint3d::kOrigin, axes.x, axes.y);
    xAxis = axes.x;
}

double getHorizRotation() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    const AcGeVector3d zAxis = getUcsZAxis(database);
    AcGeVector3d ecsX;
    getEcsXAxis(zAxis, ecsX);
    return getUcsXAxis(database).angleTo(ecsX, zAxis);
}

}  // namespace cmnTransformFuncs
