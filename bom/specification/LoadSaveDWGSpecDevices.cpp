#include "bom/specification/LoadSaveDWGSpecDevices.h"

#include <memory>

#include "bom/construction/device/Armature.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"

namespace spec {

namespace {

// The block references of model space, each closed again before its device is read.
bool ModelSpaceReferences(AcDbDatabase* database, std::vector<AcDbObjectId>& references) {
    AcDbObjectPointer<AcDbBlockTableRecord> space;
    if (database == nullptr ||
        platform::db::OpenBlock(space, database, ACDB_MODEL_SPACE, AcDb::kForRead) != Acad::eOk)
        return false;
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (space->newIterator(iterator, true, true) != Acad::eOk) return false;
    const std::unique_ptr<AcDbBlockTableRecordIterator> owned(iterator);
    for (; !iterator->done(); iterator->step(true, true)) {
        AcDbObjectId id;
        if (iterator->getEntityId(id) != Acad::eOk) continue;
        const AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk && AcDbBlockReference::cast(entity.object()))
            references.push_back(id);
    }
    return true;
}

}  // namespace

bool CLoadSaveDWGSpecDevices::Load() {
    std::vector<AcDbObjectId> references;
    if (!ModelSpaceReferences(m_database, references)) return false;
    for (const AcDbObjectId& reference : references) m_holder.AddDeivce(reference);
    m_holder.CalcDevices();
    return true;
}

bool CLoadSaveDWGSpecDevices::Save() {
    if (m_database == nullptr) return false;
    bool written = true;
    for (CSpecDevice& device : m_holder.GetObjectsToModifikate()) {
        CArmature& drawn = device.GetDraftDevice4M();
        AcDbObjectId owner;
        m_database->getAcDbObjectId(owner, false, drawn.GetParentHandle());
        written = drawn.SaveToBlockReference(device.GetDraftDeviceId(), owner) && written;
    }
    return written;
}

}  // namespace spec
