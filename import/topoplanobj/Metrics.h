#pragma once
// The geometry (metric) of Topoplan's objects, one kind per object class, and what the
// enabler offers on it: its XML text and its meeting with an entity of the drawing.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/entities/Entity.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace topo::model {

struct point_metric {
    AcGePoint3d position;
};

// A sign placed at a point and turned towards a second one.
struct vector_metric {
    AcGePoint3d position;
    AcGePoint3d direction;
};

using point2d_array = std::vector<AcGePoint2d>;

// The outer contour first, then the holes.
struct polygon2d {
    std::vector<point2d_array> contours;
};

// <metric><point x= y= z=/></metric>
void to_xml(CString& text, const point_metric* metric);
// <metric><vector><point .../><direction .../></vector></metric>
void to_xml(CString& text, const vector_metric* metric);
// <metric><contour><point .../>...</contour>...</metric>
void to_xml(CString& text, const polygon2d* metric);
// <metric><point .../>...</metric>
void to_xml(CString& text, const point2d_array* metric);

// Where the metric's shadow meets the entity's on the world XY plane, as points of the
// metric; a point meets nothing. eNullObjectPointer for no metric.
Acad::ErrorStatus intersect_with(const point_metric* metric, const AcDbEntity* entity,
                                 AcDb::Intersect extend, AcGePoint3dArray& points);
Acad::ErrorStatus intersect_with(const vector_metric* metric, const AcDbEntity* entity,
                                 AcDb::Intersect extend, AcGePoint3dArray& points);
Acad::ErrorStatus intersect_with(const polygon2d* metric, const AcDbEntity* entity,
                                 AcDb::Intersect extend, AcGePoint3dArray& points);
Acad::ErrorStatus intersect_with(const point2d_array* metric, const AcDbEntity* entity,
                                 AcDb::Intersect extend, AcGePoint3dArray& points);

}  // namespace topo::model
