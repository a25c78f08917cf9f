#include "platform/db/entities/imp/PlacedExtents.h"

#include <cmath>
#include <memory>

#include "platform/db/entities/Line.h"

namespace platform::db {

bool IsFinite(const AcGeMatrix3d& matrix) {
    for (const auto& row : matrix.entry)
        for (const double value : row)
            if (!std::isfinite(value)) return false;
    return true;
}

bool PlacedExtents(const AcDbEntity& part, const AcGeMatrix3d& placing, AcDbExtents& box) {
    // Lines are most of what blocks hold, and a copy costs many times their arithmetic.
    if (part.isA() == AcDbLine::desc()) {
        if (!IsFinite(placing)) return false;
        const auto& line = static_cast<const AcDbLine&>(part);
        AcGePoint3d start = line.startPoint();
        AcGePoint3d end = line.endPoint();
        AcGeVector3d normal = line.normal();
        PlaceLine(placing, start, end, normal);
        box = LineExtents(start, end, normal, line.thickness());
        return true;
    }
    AcDbEntity* placed = nullptr;
    if (part.getTransformedCopy(placing, placed) != Acad::eOk) return false;
    const std::unique_ptr<AcDbEntity> copy(placed);
    return copy->getGeomExtents(box) == Acad::eOk;
}

}  // namespace platform::db
