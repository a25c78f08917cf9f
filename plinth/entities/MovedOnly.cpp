#include "plinth/entities/MovedOnly.h"

#include "platform/ge/SameBits.h"

namespace cmnAcadDB {

Acad::ErrorStatus MoveVertex(AcDbPolyline& line, unsigned int index, const AcGePoint2d& point) {
    AcGePoint2d held;
    if (line.getPointAt(index, held) == Acad::eOk && platform::ge::SameBits(held, point))
        return Acad::eOk;
    return line.setPointAt(index, point);
}

Acad::ErrorStatus MovePosition(AcDbBlockReference& reference, const AcGePoint3d& position) {
    if (platform::ge::SameBits(reference.position(), position)) return Acad::eOk;
    return reference.setPosition(position);
}

}  // namespace cmnAcadDB
