/*
 * Finds or makes a block definition in the working database and puts new entities into it. The
 * caller tells the two outcomes apart by `made` and fills the block only when that holds a record.
 */
#include "bom/construction/interpreter/DeviceBlock.h"

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/tables/HeldOpening.h"

namespace {

// The status a missing working database is reported with.
constexpr int kNoDatabaseStatus = 3;
constexpr int kMillimetres = 4;

bool Refused(Acad::ErrorStatus status, CInstructionContext& context) {
    return context.SetError(construct_error::kCadCall, status);
}

}  // namespace

bool OpenDeviceBlock(const CString& name, AcDbObjectId& blockId,
                     AcDbObjectPointer<AcDbBlockTableRecord>& made, CInstructionContext& context) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return context.SetError(construct_error::kCadCall, kNoDatabaseStatus);
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return Refused(table.openStatus(), context);
    if (table->getAt(name, blockId) == Acad::eOk) return true;
    auto record = std::make_unique<AcDbBlockTableRecord>();
    Acad::ErrorStatus status = record->setName(name);
    // Each step runs only while the status is still eOk, so the first refusal is the one reported.
    if (status == Acad::eOk) status = record->setBlockInsertUnits(kMillimetres);
    if (status == Acad::eOk) status = record->setOrigin(AcGePoint3d::kOrigin);
    if (status != Acad::eOk) return Refused(status, context);
    // The database owns the record once it is added, so the unique_ptr gives it up first and
    // `made` keeps it open for filling.
    AcDbBlockTableRecord* added = record.release();
    made.acquire(added);
    status = table->add(blockId, made.object());
    if (status != Acad::eOk) {
        made.close();
        return Refused(status, context);
    }
    return true;
}

bool AppendToNewBlock(AcDbBlockTableRecord& block, std::unique_ptr<AcDbEntity>& entity,
                      CInstructionContext& context) {
    AcDbObjectId entityId;
    // The caller's entry is empty after this call, whether or not the block took the entity.
    const Acad::ErrorStatus status =
        platform::db::AppendNewEntity(block, entity.release(), entityId);
    if (status == Acad::eOk) return true;
    // Keeps a half-filled block out of the drawing.
    block.erase();
    return Refused(status, context);
}
