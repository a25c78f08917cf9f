#include "plinth/common/UcsMatrix.h"

namespace cmnTransformFuncs {

namespace {

struct Frame {
    AcGePoint3d origin;
    AcGeVector3d x = AcGeVector3d::kXAxis;
    AcGeVector3d y = AcGeVector3d::kYAxis;
    AcGeVector3d z = AcGeVector3d::kZAxis;
};

Frame ucsFrame(AcDbDatabase* database) {
    Frame frame;
    AcGeMatrix3d matrix;
    getUcsToWcsMatrix(matrix, database);
    matrix.getCoordSystem(frame.origin, frame.x, frame.y, frame.z);
    return frame;
}

}  // namespace

void getUcsToWcsMatrix(AcGeMatrix3d& matrix, AcDbDatabase* database) {
    if (!acdbUcsMatrix(matrix, database)) matrix = AcGeMatrix3d::kIdentity;
}

void getWcsToUcsMatrix(AcGeMatrix3d& matrix, AcDbDatabase* database) {
    getUcsToWcsMatrix(matrix, database);
    matrix.invert();
}

AcGeVector3d getUcsXAxis(AcDbDatabase* database) { return ucsFrame(database).x; }

AcGeVector3d getUcsYAxis(AcDbDatabase* database) { return ucsFrame(database).y; }

AcGeVector3d getUcsZAxis(AcDbDatabase* database) { return ucsFrame(database).z; }

AcGePlane getUcsPlane(AcDbDatabase* database) {
    const Frame frame = ucsFrame(database);
    return AcGePlane(frame.origin, frame.x, frame.y);
}

void getUcsToWcsOriginMatrix(AcGeMatrix3d& matrix, const AcGePoint3d& offset,
                             AcDbDatabase* database) {
    const Frame frame = ucsFrame(database);
    const AcGePoint3d origin(frame.origin.x + offset.x, frame.origin.y + offset.y,
                             frame.origin.z + offset.z);
    matrix.setToAlignCoordSys(origin, frame.x, frame.y, frame.z, AcGePoint3d::kOrigin,
                              AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
}

}  // namespace cmnTransformFuncs
