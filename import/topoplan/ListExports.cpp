/*
 * Fills the host's record lists while ForEachTopoEntity passes the drawing's entities to the Add
 * methods through the forwarder base. One handler records every entity, the other first computes
 * where the entity meets m_entity and records it only when there are such points. Status codes
 * become exceptions through Throw, which end the pass and leave the earlier records in the list.
 */
#include "import/topoplan/ListExports.h"

#include "import/topoplan/EntityFields.h"

namespace topoplan {
namespace {

template <class List>
void CheckAndEmpty(List* list) {
    // Checked before the pass starts, since the Add methods use the list pointer without testing
    // it.
    if (list == nullptr) throw Support::CError(IDS_BAD_CALL_PARAMETER);
    list->clear();
}

void Throw(Acad::ErrorStatus es) {
    if (es != Acad::eOk) throw Support::CErrorStatus(es);
}

TopoPoints Points(const AcGePoint3dArray& found) {
    TopoPoints points;
    points.reserve(static_cast<std::size_t>(found.length()));
    for (int i = 0; i < found.length(); ++i) points.push_back(found[i]);
    return points;
}

// Where an open polyline through the points meets the entity; the polyline is the
// function's own, never in the drawing.
AcGePoint3dArray Meeting(const TopoPoints& points, const AcDbEntity* entity) {
    AcDbPolyline polyline;
    // Only x and y are used, with a bulge of 0 for straight segments: a point (1, 2, 5) becomes
    // the vertex (1, 2). numVerts as the index appends each vertex after the last.
    for (const AcGePoint3d& point : points)
        Throw(polyline.addVertexAt(polyline.numVerts(), AcGePoint2d(point.x, point.y), 0.0, -1.0,
                                   -1.0));
    AcGePoint3dArray found;
    Throw(polyline.intersectWith(entity, AcDb::kOnBothOperands, found));
    return found;
}

}  // namespace

void CExportAllTopoObjects::Execute() {
    CheckAndEmpty(m_objects);
    ForEachTopoEntity();
}

template <class Object>
void CExportAllTopoObjects::AddTopoplanObject(const Object* object) {
    // The record is appended first and filled in place, so an exception below leaves it in the
    // list with the fields set so far.
    TopoObject& record = m_objects->emplace_back();
    record.handle = GetHandleText(object);
    FillTopoplanObjectFields(record, object);
}

template <class Entity>
void CExportAllTopoObjects::AddDrawnObject(const Entity* entity) {
    TopoObject& record = m_objects->emplace_back();
    record.handle = GetHandleText(entity);
    FillDrawnObjectFields(record, entity);
}

void CExportIntersectedTopoObjects::Execute() {
    CheckAndEmpty(m_objects);
    ForEachTopoEntity();
}

template <class Object>
void CExportIntersectedTopoObjects::AddTopoplanObject(const Object* object) {
    AcGePoint3dArray found;
    Throw(topo::model::intersect_with(object->metric(), m_entity, AcDb::kOnBothOperands, found));
    // Tested before anything is appended, so an object that does not meet the entity leaves no
    // record.
    if (found.isEmpty()) return;
    IntersectedTopoObject& record = m_objects->emplace_back();
    record.intersections = Points(found);
    record.handle = GetHandleText(object);
    FillTopoplanObjectFields(record, object);
}

template <class Entity>
void CExportIntersectedTopoObjects::AddDrawnObject(const Entity* entity) {
    // The points are needed for the intersection before it is known whether the entity belongs in
    // the list, so they are read into a local record that is moved in only on a hit.
    IntersectedTopoObject drawn;
    GetDrawnMetric(entity, drawn.metricType, drawn.points);
    // Must come before the move below, which hands the points over to the list's record.
    const AcGePoint3dArray found = Meeting(drawn.points, m_entity);
    if (found.isEmpty()) return;
    IntersectedTopoObject& record = m_objects->emplace_back(std::move(drawn));
    record.intersections = Points(found);
    record.handle = GetHandleText(entity);
    ReadXDataSemantics(entity, record.code, record.attributes);
}

// The Add templates are defined only in this file, so the forwarders that call them are
// instantiated here; the extern declarations in the header keep other files from trying.
template class CTopoEntityForwarder<CExportAllTopoObjects>;
template class CTopoEntityForwarder<CExportIntersectedTopoObjects>;

}  // namespace topoplan
