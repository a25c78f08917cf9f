#include "plinth/styles/DrawingBoundId.h"

#include "platform/db/database/HostServices.h"

namespace cmnAcadDraw {

void DrawingBoundId::set(const AcDbObjectId& id) {
    m_id = id;
    m_database = id.isNull() ? nullptr : id.database();
    m_handle = id.isNull() ? AcDbHandle() : id.handle();
}

AcDbObjectId DrawingBoundId::get() {
    if (m_id.isNull()) return m_id;
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    // The handle is looked up afresh: a new drawing may sit where the old one was.
    AcDbObjectId found;
    if (working == m_database && working != nullptr &&
        working->getAcDbObjectId(found, false, m_handle) == Acad::eOk && found == m_id)
        return m_id;
    m_id.setNull();
    m_database = nullptr;
    m_dropped = true;
    return m_id;
}

bool DrawingBoundId::takeDropped() {
    const bool dropped = m_dropped;
    m_dropped = false;
    return dropped;
}

}  // namespace cmnAcadDraw
