/*
 * Draws a line object as a polyline with one vertex per point. Creation builds it from the
 * object's points and hands it to AddEntity; writing and reading open it by the id in the object
 * and copy the points across in order.
 */
#include "dezudi/drawing/CellObjectDrivers.h"
#include "dezudi/layout/objects/CellLine.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"

bool CCellLineDriver::Create() {
    auto& object = static_cast<CCellLine&>(*m_object);
    auto* line = new AcDbPolyline();
    const AcGePoint2dArray& points = object.GetPoints();
    for (int i = 0; i < points.length(); ++i)
        line->addVertexAt(static_cast<unsigned int>(i), points[i], 0.0, -1.0, -1.0);
    object.GetStyle().lineOpt.ApplyOptions(line);
    return AddEntity(line);
}

bool CCellLineDriver::WriteGrafix() {
    auto& object = static_cast<CCellLine&>(*m_object);
    AcDbObjectPointer<AcDbPolyline> line(object.GetObjectId(), AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) return false;
    const AcGeVector2d shift = Shift();
    // The points are gathered apart and given to the object only when the polyline has taken them
    // all. With a shift of (1,2), the points (0,0) and (4,0) become (1,2) and (5,2) in both.
    AcGePoint2dArray shifted;
    const AcGePoint2dArray& points = object.GetPoints();
    for (int i = 0; i < points.length(); ++i) {
        shifted.append(points[i] + shift);
        if (line->setPointAt(static_cast<unsigned int>(i), shifted.last()) != Acad::eOk)
            return false;
    }
    object.SetPoints(shifted);
    return true;
}

bool CCellLineDriver::ReadGrafix() {
    auto& object = static_cast<CCellLine&>(*m_object);
    AcDbObjectPointer<AcDbPolyline> line(object.GetObjectId(), AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return false;
    AcGePoint2dArray points;
    // Only vertex positions come back; bulges and widths are not read.
    for (unsigned int i = 0; i < line->numVerts(); ++i) {
        AcGePoint2d point;
        if (line->getPointAt(i, point) != Acad::eOk) return false;
        points.append(point);
    }
    object.SetPoints(points);
    return true;
}
