#pragma once
// The bare walk the drawing benches' peers take: each model-space entity that carries an
// object code under "KEST_WL", with the code.

#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "plinth/xdata/AppXdata.h"

namespace kest::bench {

template <class Visit>
void ForEachObjectCode(AcDbDatabase* db, Visit visit) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    ArxDbgAppXdata mark(L"KEST_WL", db);
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        int code = 0;
        if (entity.openStatus() == Acad::eOk && mark.getXdata(entity.object()) &&
            mark.getInteger(7500, code))
            visit(*entity.object(), code);
    }
}

}  // namespace kest::bench
