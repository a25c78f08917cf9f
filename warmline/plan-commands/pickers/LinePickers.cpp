#include "warmline/plan-commands/pickers/LinePickers.h"

#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/interact/SelSet.h"

namespace wl::plan {

bool SelectLinesOrPolylines(AcDbObjectIdArray& ids, const std::vector<CString>& excludedApps) {
    resbuf* filter = nullptr;
    ArxDbgSelSet::getFilter(filter, {L"LWPOLYLINE", L"LINE"}, {}, excludedApps);
    ArxDbgSelSet selection;
    const ArxDbgSelSet::SelSetStatus status =
        selection.userSelect(L"\nУкажите ОТРЕЗОК или ПОЛИЛИНИЮ:", L"", filter, false);
    acutRelRb(filter);
    const int before = ids.length();
    // A set the user gave up on is none to read.
    if (status == ArxDbgSelSet::kSsOk) selection.asArray(ids);
    return ids.length() > before;
}

bool GetLinePoints(const AcDbObjectId& id, AcGePoint2dArray& points) {
    points.setLogicalLength(0);
    if (AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead); line.openStatus() == Acad::eOk) {
        points.append(AcGePoint2d(line->startPoint().x, line->startPoint().y));
        points.append(AcGePoint2d(line->endPoint().x, line->endPoint().y));
    } else if (AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
               polyline.openStatus() == Acad::eOk) {
        // In the world: a polyline keeps its vertices in its own system, which another
        // program's may have mirrored.
        for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint3d vertex;
            if (polyline->getPointAt(i, vertex) == Acad::eOk)
                points.append(AcGePoint2d(vertex.x, vertex.y));
        }
        // A closed polyline's last span runs back to its first vertex; two vertices closed
        // are one span there and back.
        if (polyline->isClosed() && points.length() > 2 && points.last() != points.first())
            points.append(AcGePoint2d(points.first()));
    }
    return !points.isEmpty();
}

}  // namespace wl::plan
