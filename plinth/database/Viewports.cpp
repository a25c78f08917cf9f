#include "plinth/database/Viewports.h"

#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/ViewTables.h"

namespace cmnAcadDB {

Acad::ErrorStatus getViewportIdArray(AcArray<AcDbObjectId>& ids) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbObjectPointer<AcDbViewportTable> table(database->viewportTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    AcDbViewportTableIterator* iterator = nullptr;
    if (const Acad::ErrorStatus es = table->newIterator(iterator, true, true); es != Acad::eOk)
        return es;
    const std::unique_ptr<AcDbViewportTableIterator> owned(iterator);
    for (; !iterator->done(); iterator->step(true, true)) {
        AcDbObjectId id;
        if (iterator->getRecordId(id) == Acad::eOk) ids.append(id);
    }
    return Acad::eOk;
}

Acad::ErrorStatus getViewportNumArray(AcArray<int>& numbers) {
    AcArray<AcDbObjectId> ids;
    if (const Acad::ErrorStatus es = getViewportIdArray(ids); es != Acad::eOk) return es;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectPointer<AcDbViewportTableRecord> viewport(ids[i], AcDb::kForRead);
        if (viewport.openStatus() == Acad::eOk) numbers.append(viewport->number());
    }
    return Acad::eOk;
}

int getViewportCount() {
    AcArray<AcDbObjectId> ids;
    return getViewportIdArray(ids) == Acad::eOk ? ids.length() : 0;
}

}  // namespace cmnAcadDB
