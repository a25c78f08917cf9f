#include "plinth/view/ScopedSavers.h"

#include <memory>

#include "platform/db/database/HostServices.h"
#include "platform/db/objects/Open.h"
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

Acad::ErrorStatus CLayerUnlocker::layerStatus() {
    if (m_database == nullptr) return Acad::eNoDatabase;
    AcDbLayerTable* table = nullptr;
    if (const Acad::ErrorStatus es = m_database->getSymbolTable(table, AcDb::kForRead);
        es != Acad::eOk)
        return es;
    AcDbLayerTableIterator* raw = nullptr;
    const Acad::ErrorStatus made = table->newIterator(raw, true, true);
    table->close();
    if (made != Acad::eOk) return made;
    const std::unique_ptr<AcDbLayerTableIterator> it(raw);
    Acad::ErrorStatus last = Acad::eOk;
    for (it->start(true, true); !it->done(); it->step(true, true)) {
        AcDbLayerTableRecord* record = nullptr;
        last = it->getRecord(record, AcDb::kForRead, false);
        if (last != Acad::eOk) continue;
        const bool locked = record->isLocked();
        try {
            m_layers.emplace(getRecordName(record), locked);
        } catch (...) {
            record->close();
            throw;
        }
        record->close();
    }
    return last;
}

Acad::ErrorStatus CLayerUnlocker::setLockedStatus(const CString& name, bool locked) {
    if (m_database == nullptr) return Acad::eNoDatabase;
    AcDbLayerTable* table = nullptr;
    if (const Acad::ErrorStatus es = m_database->getSymbolTable(table, AcDb::kForRead);
        es != Acad::eOk)
        return es;
    AcDbObjectId id;
    table->getAt(name.GetString(), id, false);
    table->close();
    AcDbLayerTableRecord* record = nullptr;
    if (const Acad::ErrorStatus es = acdbOpenObject(record, id, AcDb::kForWrite, false);
        es != Acad::eOk)
        return es;
    record->setIsLocked(locked);
    record->close();
    return Acad::eOk;
}

CSelectionSetSaver::CSelectionSetSaver() { getSelectedEntities(m_entities); }

CSelectionSetSaver::~CSelectionSetSaver() {
    if (!m_entities.isEmpty()) makeEntitiesSelected(m_entities);
}

}  // namespace cmnAcadDB
