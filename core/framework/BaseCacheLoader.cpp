#include "core/framework/BaseCacheLoader.h"

#include <memory>

#include "core/drivers/CodeStamp.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"

namespace kest::core {

CBaseCacheLoader::CBaseCacheLoader(const CString& appName, int tag)
    : m_appName(appName), m_tag(tag) {}

CBaseCacheLoader::~CBaseCacheLoader() = default;

bool CBaseCacheLoader::Load(AcDbDatabase* database) {
    if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return false;
    AcDbObjectPointer<AcDbBlockTableRecord> space;
    if (platform::db::OpenBlock(space, database, ACDB_MODEL_SPACE, AcDb::kForRead) != Acad::eOk)
        return false;
    AcDbBlockTableRecordIterator* raw = nullptr;
    const bool walking = space->newIterator(raw, true, true) == Acad::eOk;
    const std::unique_ptr<AcDbBlockTableRecordIterator> walk(raw);
    for (; walking && !walk->done(); walk->step()) {
        AcDbEntityPointer entity;
        if (platform::db::OpenCurrentEntity(entity, *walk, AcDb::kForRead) != Acad::eOk) continue;
        int code = 0;
        if (ReadCodeStamp(entity, m_appName, m_tag, code)) m_ids[code].append(entity->objectId());
    }
    return walking;
}

bool CBaseCacheLoader::GetObjectIds(int code, AcDbObjectIdArray& ids) const {
    const auto found = m_ids.find(code);
    if (found == m_ids.end()) return false;
    ids = found->second;
    return true;
}

}  // namespace kest::core
