#include "plinth/common/EntityTransforms.h"

#include <algorithm>
#include <memory>
#include <numbers>

#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CurrentUcs.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/common/UcsMatrix.h"

namespace cmnTransformFuncs {

bool setUcs(AcGePoint3d p1, AcGePoint3d p2) {
    p1 = ucsToWcs(p1);
    p2 = ucsToWcs(p2);
    AcGeVector3d xAxis = p2 - p1;
    xAxis.normalize();
    AcGeVector3d yAxis = xAxis;
    yAxis.rotateBy(std::numbers::pi / 2, AcGeVector3d::kZAxis);
    AcGeMatrix3d matrix;
    matrix.setCoordSystem(AcGePoint3d::kOrigin, xAxis, yAxis, AcGeVector3d::kZAxis);
    return acedSetCurrentUCS(matrix) == Acad::eOk;
}

bool setUcs(AcGePoint2d p1, AcGePoint2d p2) {
    return setUcs(AcGePoint3d(p1.x, p1.y, 0), AcGePoint3d(p2.x, p2.y, 0));
}

void transformToWcs(AcDbEntity* entity, AcDbDatabase* database) {
    AcGeMatrix3d matrix;
    getUcsToWcsMatrix(matrix, database);
    entity->transformBy(matrix);
}

void transformToUcs(AcDbEntity* entity, AcDbDatabase* database) {
    AcGeMatrix3d matrix;
    getWcsToUcsMatrix(matrix, database);
    entity->transformBy(matrix);
}

bool getEntityUcsExtents(const AcDbEntity* entity, AcDbExtents& extents) {
    std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(entity->clone()));
    if (!copy) return false;
    transformToUcs(copy.get(), acdbHostApplicationServices()->workingDatabase());
    return copy->getGeomExtents(extents) == Acad::eOk;
}

bool getEntityUcsExtents(AcDbObjectId id, AcDbExtents& extents) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return false;
    return getEntityUcsExtents(entity.object(), extents);
}

}  // namespace cmnTransformFuncs

namespace cmnCommonFuncs {

void GetWrappengUcsExtends(const AcDbExtents& wcsBox, AcDbExtents& ucsBox) {
    const AcGePoint3d low = wcsBox.minPoint();
    const AcGePoint3d high = wcsBox.maxPoint();
    AcArray<AcGePoint3d> corners;
    corners.append(high);
    corners.append(low);
    corners.append(AcGePoint3d(low.x, high.y, low.z));
    corners.append(AcGePoint3d(high.x, low.y, low.z));
    cmnTransformFuncs::wcsToUcs(corners);
    ucsBox = AcDbExtents();
    for (int i = 0; i < corners.length(); ++i) ucsBox.addPoint(corners[i]);
}

void GetWrappengUcsExtends(const AcGePoint3d& first, const AcGePoint3d& second,
                           AcGePoint3d& minimum, AcGePoint3d& maximum) {
    AcDbExtents box;
    GetWrappengUcsExtends(AcDbExtents(first, second), box);
    minimum = box.minPoint();
    maximum = box.maxPoint();
}

AcDbExtents wcsToUcs(const AcDbExtents& box) {
    const AcGePoint3d a = cmnTransformFuncs::wcsToUcs(box.minPoint());
    const AcGePoint3d b = cmnTransformFuncs::wcsToUcs(box.maxPoint());
    return AcDbExtents(AcGePoint3d(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)),
                       AcGePoint3d(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)));
}

}  // namespace cmnCommonFuncs
