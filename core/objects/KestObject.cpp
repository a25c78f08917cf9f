#include "core/objects/KestObject.h"

#include "platform/db/database/Database.h"
#include "plinth/database/DrawingFiles.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/view/PolylineQueries.h"

namespace {

constexpr double kSamePlace = 1e-6;

// Each object bound keeps the working drawing's path: the one kept last serves again while
// the drawing's name reads the same, so a drawing's open shares one text among its objects.
std::shared_ptr<const CString> WorkingDrawingPath() {
    thread_local std::shared_ptr<const CString> last = std::make_shared<const CString>();
    const std::wstring_view path =
        cmnAcadDB::FilePathView(acdbHostApplicationServices()->workingDatabase());
    if (last->str() != path) last = std::make_shared<const CString>(path);
    return last;
}

}  // namespace

CKestObject::CKestObject(const AcDbObjectId& id)
    : m_handle(id.handle()), m_filePath(WorkingDrawingPath()), m_objectId(id) {}

const std::shared_ptr<const CString>& CKestObject::NoPath() {
    static const std::shared_ptr<const CString> none = std::make_shared<const CString>();
    return none;
}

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
