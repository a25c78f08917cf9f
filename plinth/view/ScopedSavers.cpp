/*
 * Two scope guards that change editor state when constructed and put it back when destroyed. The
 * layer guard reads the layers' lock states into a map keyed by name, unlocks those marked locked,
 * and runs over the same map at the end to lock them again. It keeps the database it began with,
 * so relocking still reaches that drawing if another becomes the working one inside the scope. The
 * selection guard holds entity ids and selects them again.
 */
#include "plinth/view/ScopedSavers.h"

#include <memory>

#include "platform/db/database/HostServices.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/LayerTable.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/view/EntityPicking.h"
#include "plinth/view/EntitySearch.h"

namespace cmnAcadDB {

CLayerUnlocker::CLayerUnlocker() : m_database(acdbHostApplicationServices()->workingDatabase()) {
    layerStatus();
    for (const auto& [name, locked] : m_layers)
        if (locked) UnlockedLayer(name);
}

CLayerUnlocker::~CLayerUnlocker() {
    for (const auto& [name, locked] : m_layers)
        if (locked) LockedLayer(name);
}

// A layer whose id or record cannot be had is passed over and gets no map entry, so it is neither
// unlocked nor locked again.
Acad::ErrorStatus CLayerUnlocker::layerStatus() {
    if (m_database == nullptr) return Acad::eNoDatabase;
    AcDbLayerTableIterator* raw = nullptr;
    {
        AcDbObjectPointer<AcDbLayerTable> table;
        if (const Acad::ErrorStatus es =
                platform::db::OpenTable(table, *m_database, AcDb::kForRead);
            es != Acad::eOk)
            return es;
        if (const Acad::ErrorStatus made = table->newIterator(raw, true, true); made != Acad::eOk)
            return made;
    }
    // The table is already closed here; only the iterator lives on, and this pointer frees it.
    const std::unique_ptr<AcDbLayerTableIterator> it(raw);
    Acad::ErrorStatus last = Acad::eOk;
    for (it->start(true, true); !it->done(); it->step(true, true)) {
        AcDbObjectId id;
        last = it->getRecordId(id);
        if (last != Acad::eOk) continue;
        const AcDbObjectPointer<AcDbLayerTableRecord> record(id, AcDb::kForRead);
        last = record.openStatus();
        if (last != Acad::eOk) continue;
        m_layers.emplace(getRecordName(record.object()), record->isLocked());
    }
    return last;
}

Acad::ErrorStatus CLayerUnlocker::setLockedStatus(const CString& name, bool locked) {
    if (m_database == nullptr) return Acad::eNoDatabase;
    AcDbObjectId id;
    {
        AcDbObjectPointer<AcDbLayerTable> table;
        if (const Acad::ErrorStatus es =
                platform::db::OpenTable(table, *m_database, AcDb::kForRead);
            es != Acad::eOk)
            return es;
        // The result is not looked at: a name that is not found leaves the id null, and the
        // opening below then fails and supplies the status.
        table->getAt(name.GetString(), id, false);
    }
    const AcDbObjectPointer<AcDbLayerTableRecord> record(id, AcDb::kForWrite);
    if (record.openStatus() != Acad::eOk) return record.openStatus();
    record->setIsLocked(locked);
    return Acad::eOk;
}

CSelectionSetSaver::CSelectionSetSaver() { getSelectedEntities(m_entities); }

CSelectionSetSaver::~CSelectionSetSaver() {
    if (!m_entities.isEmpty()) makeEntitiesSelected(m_entities);
}

}  // namespace cmnAcadDB
