#include "platform/ed/CurrentUcs.h"

#include "platform/db/database/Database.h"

Acad::ErrorStatus acedGetCurrentUCS(AcGeMatrix3d& matrix) {
    return acdbUcsMatrix(matrix) ? Acad::eOk : Acad::eNoDatabase;
}

Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& matrix) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return Acad::eNoDatabase;
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    matrix.getCoordSystem(origin, x, y, z);
    return database->setUcs(origin, x, y);
}

namespace platform::ed {

AcGePoint3d UcsToWorld(const double* point) {
    AcGePoint3d world(point[0], point[1], point[2]);
    AcGeMatrix3d ucs;
    if (acdbUcsMatrix(ucs)) world.transformBy(ucs);
    return world;
}

}  // namespace platform::ed
