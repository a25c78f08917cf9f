/*
 * Moves devices between a drawing and the holder. Load gathers the ids of the block references,
 * hands them to the holder one by one, and has it calculate once all are in. Save writes the
 * devices the holder lists for change back to their block references.
 */
#include "spec/specification/LoadSaveDWGSpecDevices.h"

#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/tables/BlockTable.h"
#include "spec/construction/device/Armature.h"
#include "spec/specification/SpecDevicesHolder.h"

namespace spec {

namespace {

// The block references of model space, each closed again before its device is read.
bool ModelSpaceReferences(AcDbDatabase* database, std::vector<AcDbObjectId>& references) {
    AcDbBlockTable* table = nullptr;
    if (database == nullptr || database->getBlockTable(table, AcDb::kForRead) != Acad::eOk)
        return false;
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus found = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    // The table is needed only to find model space, and is closed before the result is checked so
    // that neither outcome leaves it open.
    table->close();
    if (found != Acad::eOk) return false;
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (space->newIterator(iterator, true, true) != Acad::eOk) {
        space->close();
        return false;
    }
    const std::unique_ptr<AcDbBlockTableRecordIterator> owned(iterator);
    for (; !iterator->done(); iterator->step(true, true)) {
        AcDbEntity* entity = nullptr;
        // An entity that cannot be opened is passed over and does not fail the load.
        if (iterator->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        if (AcDbBlockReference::cast(entity) != nullptr) references.push_back(entity->objectId());
        entity->close();
    }
    space->close();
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
        // The false asks the database not to make an id for a handle it does not know; owner then
        // stays null.
        m_database->getAcDbObjectId(owner, false, drawn.GetParentHandle());
        // The save stands left of && so that it runs even after an earlier one failed; with
        // written first, one failure would skip all the rest.
        written = drawn.SaveToBlockReference(device.GetDraftDeviceId(), owner) && written;
    }
    return written;
}

}  // namespace spec
