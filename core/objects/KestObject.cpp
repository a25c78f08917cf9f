#include "core/objects/KestObject.h"

#include "platform/db/database/Database.h"
#include "plinth/database/DrawingFiles.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/view/PolylineQueries.h"

namespace {

constexpr double kSamePlace = 1e-6;

CString WorkingDrawingPath() {
    return cmnAcadDB::getFilePath(acdbHostApplicationServices()->workingDatabase());
}

}  // namespace

CKestObject::CKestObject(const AcDbObjectId& id)
    : m_handle(id.handle()), m_filePath(WorkingDrawingPath()), m_objectId(id) {}

CString CKestObject::XDataKey() const { return CString(); }
int CKestObject::Tag() const { return 0; }
CString CKestObject::BlockName() const { return CString(); }
CString CKestObject::GetTemplatePath() const { return CString(); }

CKestObject& CKestObject::operator=(const CKestObject& other) {
    CopyProp(other);
    m_related = other.m_related;
    return *this;
}

void CKestObject::CopyProp(const CKestObject& other) {
    const AcDbObjectId before = m_objectId;
    m_handle = other.m_handle;
    m_filePath = other.m_filePath;
    m_extents = other.m_extents;
    m_insertPositions = other.m_insertPositions;
    m_objectId = other.m_objectId;
    m_additionalIds = other.m_additionalIds;
    m_action = other.m_action;
    TellIdChanged(before);
}

void CKestObject::setObjectId(const AcDbObjectId& id) {
    const AcDbObjectId before = m_objectId;
    m_objectId = id;
    m_handle = id.handle();
    m_filePath = WorkingDrawingPath();
    TellIdChanged(before);
}

void CKestObject::TellIdChanged(const AcDbObjectId& before) const {
    if (m_watch.watch != nullptr && before != m_objectId) m_watch.watch->IdChanged(*this, before);
}

void CKestObject::removeAdditionId(const AcDbObjectId& id) { m_additionalIds.remove(id); }

AcGePoint2d CKestObject::GetInsertPosition() const {
    return m_insertPositions.isEmpty() ? AcGePoint2d::kOrigin : m_insertPositions[0];
}

void CKestObject::SetInsertPosition(const AcGePoint2d& point) {
    if (m_insertPositions.isEmpty())
        m_insertPositions.append(point);
    else
        m_insertPositions[0] = point;
}

void CKestObject::SetInsertPosition(const AcGePoint2dArray& points) {
    m_insertPositions.append(points);
}

bool CKestObject::IsObjectInPoint(const AcGePoint2d& point) const {
    return !m_insertPositions.isEmpty() && point.distanceTo(m_insertPositions[0]) < kSamePlace;
}

bool CKestObject::IsObjectOnLine(const geometry::polyline2d& line) const {
    if (m_insertPositions.isEmpty()) return false;
    AcGePoint2d closest;
    if (!line.getClosestPointTo(m_insertPositions[0], closest)) return false;
    return closest.distanceTo(m_insertPositions[0]) < kSamePlace;
}

bool CKestObject::IsPointInExtents(const AcGePoint2d& point) const {
    return cmnAcadDB::isPointInExtents(m_extents, point);
}
