// A metric meets an entity where a polyline through its points would: the contours of an
// area are closed, a line stays open, and a sign placed at a point meets nothing.

#include "import/topoplanobj/Metrics.h"
#include "platform/db/entities/Polyline.h"

namespace topo::model {
namespace {

Acad::ErrorStatus Meet(const point2d_array& points, bool closed, const AcDbEntity* entity,
                       AcDb::Intersect extend, AcGePoint3dArray& found) {
    AcDbPolyline polyline;
    for (const AcGePoint2d& point : points)
        if (const Acad::ErrorStatus es = polyline.addVertexAt(polyline.numVerts(), point);
            es != Acad::eOk)
            return es;
    if (const Acad::ErrorStatus es = polyline.setClosed(closed); es != Acad::eOk) return es;
    AcGePoint3dArray points3d;
    if (const Acad::ErrorStatus es = polyline.intersectWith(entity, extend, points3d);
        es != Acad::eOk)
        return es;
    found.append(points3d);
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus intersect_with(const point_metric* metric, const AcDbEntity*, AcDb::Intersect,
                                 AcGePoint3dArray&) {
    return metric != nullptr ? Acad::eOk : Acad::eNullObjectPointer;
}

Acad::ErrorStatus intersect_with(const vector_metric* metric, const AcDbEntity*, AcDb::Intersect,
                                 AcGePoint3dArray&) {
    return metric != nullptr ? Acad::eOk : Acad::eNullObjectPointer;
}

Acad::ErrorStatus intersect_with(const polygon2d* metric, const AcDbEntity* entity,
                                 AcDb::Intersect extend, AcGePoint3dArray& points) {
    if (metric == nullptr) return Acad::eNullObjectPointer;
    for (const point2d_array& contour : metric->contours)
        if (const Acad::ErrorStatus es = Meet(contour, true, entity, extend, points);
            es != Acad::eOk)
            return es;
    return Acad::eOk;
}

Acad::ErrorStatus intersect_with(const point2d_array* metric, const AcDbEntity* entity,
                                 AcDb::Intersect extend, AcGePoint3dArray& points) {
    if (metric == nullptr) return Acad::eNullObjectPointer;
    return Meet(*metric, false, entity, extend, points);
}

}  // namespace topo::model
