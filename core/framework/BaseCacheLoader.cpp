#include "core/framework/BaseCacheLoader.h"

#include <memory>

#include "core/drivers/CodeStamp.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

namespace kest::core {

CBaseCacheLoader::CBaseCacheLoader(const CString& appName, int tag)
    : m_appName(appName), m_tag(tag) {}

CBaseCacheLoader::~CBaseCacheLoader() = default;

bool CBaseCacheLoader::Load(AcDbDatabase* database) {
    if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return false;
    AcDbBlockTable* table = nullptr;
    if (database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return false;
    AcDbBlockTableRecordIterator* raw = nullptr;
    const bool walking = space->newIterator(raw, true, true) == Acad::eOk;
    const std::unique_ptr<AcDbBlockTableRecordIterator> walk(raw);
    for (; walking && !walk->done(); walk->step()) {
        AcDbEntity* entity = nullptr;
        if (walk->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        int code = 0;
        if (ReadCodeStamp(entity, m_appName, m_tag, code)) m_ids[code].append(entity->objectId());
        entity->close();
    }
    space->close();
    return walking;
}

bool CBaseCacheLoader::GetObjectIds(int code, AcDbObjectIdArray& ids) const {
    const auto found = m_ids.find(code);
    if (found == m_ids.end()) return false;
    ids = found->second;
    return true;
}

}  // namespace kest::core
