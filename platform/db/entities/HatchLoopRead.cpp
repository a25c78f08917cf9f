// Reading a hatch's polyline loop as the CAD program hands it out.

#include "platform/db/entities/Hatch.h"

// The arguments are left untouched on an error. On success whatever the arrays held is replaced,
// and bulges gets an entry for each vertex, zeros included, so both arrays have the same length.
Acad::ErrorStatus AcDbHatch::getLoopAt(int loopIndex, Adesk::Int32& loopType,
                                       AcGePoint2dArray& vertices, AcGeDoubleArray& bulges) const {
    if (const Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
    if (loopIndex < 0 || loopIndex >= numLoops()) return Acad::eInvalidIndex;
    const platform::db::HatchLoop& loop = loopAt(loopIndex);
    if (!loop.isPolyline()) return Acad::eInvalidInput;
    loopType = loop.flags;
    vertices.setLogicalLength(0);
    bulges.setLogicalLength(0);
    for (const platform::db::HatchVertex& vertex : loop.vertices) {
        vertices.append(vertex.point);
        bulges.append(vertex.bulge);
    }
    return Acad::eOk;
}
