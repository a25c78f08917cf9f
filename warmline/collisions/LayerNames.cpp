/*
 * Walks the working database's layer table with an iterator and collects the record names into the
 * caller's vector, which is cleared first. Without a working database the result is false and the
 * vector is empty.
 */
#include "warmline/collisions/LayerNames.h"

#include <memory>

#include "platform/db/database/HostServices.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/LayerTable.h"
#include "plinth/blocks/Blocks.h"

namespace wl {

bool GetLayerNames(std::vector<CString>& names) {
    names.clear();
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return false;
    AcDbLayerTableIterator* raw = nullptr;
    {
        // The table is closed at the end of this block, before the records are opened; the
        // iterator lives on and is freed by the unique_ptr below.
        AcDbObjectPointer<AcDbLayerTable> table;
        if (platform::db::OpenTable(table, *database, AcDb::kForRead) != Acad::eOk) return false;
        if (table->newIterator(raw, true, true) != Acad::eOk) return false;
    }
    const std::unique_ptr<AcDbLayerTableIterator> it(raw);
    for (it->start(true, true); !it->done(); it->step(true, true)) {
        AcDbObjectId id;
        if (it->getRecordId(id) != Acad::eOk) return false;
        const AcDbObjectPointer<AcDbLayerTableRecord> record(id, AcDb::kForRead);
        if (record.openStatus() != Acad::eOk) return false;
        names.push_back(cmnAcadDB::getRecordName(record.object()));
    }
    return true;
}

}  // namespace wl
