#include "platform/db/entities/imp/PlacedExtents.h"

#include <cmath>
#include <memory>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/ModelerEntity.h"

namespace platform::db {

bool IsFinite(const AcGeMatrix3d& matrix) {
    for (const auto& row : matrix.entry)
        for (const double value : row)
            if (!std::isfinite(value)) return false;
    return true;
}

namespace {

bool PlacedLine(const AcDbLine& line, const AcGeMatrix3d& placing, AcDbExtents& box) {
    AcGePoint3d start = line.startPoint();
    AcGePoint3d end = line.endPoint();
    AcGeVector3d normal = line.normal();
    PlaceLine(placing, start, end, normal);
    box = LineExtents(start, end, normal, line.thickness());
    return true;
}

bool PlacedCircle(const AcDbCircle& circle, const AcGeMatrix3d& placing, AcDbExtents& box) {
    AcGePoint3d center = circle.center();
    AcGeVector3d normal = circle.normal();
    double radius = circle.radius();
    if (!PlaceCircle(placing, center, normal, radius)) return false;
    box = CircleExtents(center, normal, radius, circle.thickness());
    return true;
}

// A body read from a file: its copy would rewrite the modeler data to move it and read the
// polygons back. The copy gives no extents either where it is no faceted body.
bool PlacedBody(const FacetedBody& facets, const AcGeMatrix3d& placing, AcDbExtents& box) {
    if (!placing.isUniScaledOrtho() || facets.points.empty()) return false;
    box = AcDbExtents();
    for (const AcGePoint3d& point : facets.points) box.addPoint(placing * point);
    return true;
}

}  // namespace

bool PlacedExtents(const AcDbEntity& part, const AcGeMatrix3d& placing, AcDbExtents& box) {
    // Lines and circles are most of what blocks hold, and a copy costs many times their
    // arithmetic. The copy's transform refuses a matrix that is not finite.
    const AcRxClass* kind = part.isA();
    if (kind == AcDbLine::desc() || kind == AcDbCircle::desc()) {
        if (!IsFinite(placing)) return false;
        return kind == AcDbLine::desc()
                   ? PlacedLine(static_cast<const AcDbLine&>(part), placing, box)
                   : PlacedCircle(static_cast<const AcDbCircle&>(part), placing, box);
    }
    if (const auto* body = dynamic_cast<const ModelerEntity*>(&part);
        body != nullptr && body->keepsReadData()) {
        if (!IsFinite(placing)) return false;
        const std::optional<FacetedBody> facets = body->facetsOfReadBody();
        return facets && PlacedBody(*facets, placing, box);
    }
    AcDbEntity* placed = nullptr;
    if (part.getTransformedCopy(placing, placed) != Acad::eOk) return false;
    const std::unique_ptr<AcDbEntity> copy(placed);
    return copy->getGeomExtents(box) == Acad::eOk;
}

}  // namespace platform::db
