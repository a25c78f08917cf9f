/*
 * Carries out the steps that the block driver template hands over: inserting a block reference,
 * writing and reading its placement, and changing its block. Drawing goes from InsertBlock, which
 * binds the object to the new entity, to the turn, scale and options; a failure in these later
 * steps erases the entity and unbinds the object. Storing and loading use the map keys named by
 * the kind and give the object the same insert position as the reference.
 */
#include "warmline/plan-traces/pattern/BlockDriver.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "platform/db/dynblocks/DynBlockReference.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/blocks/Blocks.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

AcGePoint3d OnPlan(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

// Scaled by 1000/N about the point; the drawing's session knows N.
bool ScaleToDrawing(AcDbBlockReference* reference, const AcGePoint2d& base) {
    // The factor multiplies the scale already there: at N = 500 it is 2, and a second pass would
    // make 4, so StoreBlockGraphics sets the scale to 1 first. Without a session the step fails,
    // and the draw with it.
    const CWLDraft* draft = CurrentDraft();
    return draft != nullptr && draft->ScaleEntity(reference, base);
}

bool TurnScaleAndDress(const AcDbObjectId& id, const CKestObject& object,
                       const AcGePoint2d& position, double angle) {
    // Closed again on return, which lets DrawBlock open the entity for write and erase it when a
    // step fails.
    const AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
    return reference.openStatus() == Acad::eOk && reference->setRotation(angle) == Acad::eOk &&
           ScaleToDrawing(reference.object(), position) &&
           object.GetDefOptions().ApplyOptions(reference.object());
}

void EraseEntity(const AcDbObjectId& id) {
    const AcDbEntityPointer entity(id, AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk) entity->erase();
}

}  // namespace

bool InsertBlock(CKestObject& object, const AcGePoint2d& position) {
    AcDbObjectId id;
    if (!cmnAcadDB::createBlockRef(object.GetTemplatePath(), object.BlockName(), OnPlan(position),
                                   id)) {
        // A reference whose attributes could not all be made is left in the drawing.
        if (!id.isNull()) EraseEntity(id);
        return false;
    }
    // Reached only after a full insertion, so a failed one leaves the object's id and position as
    // they were.
    object.SetInsertPosition(position);
    object.setObjectId(id);
    return true;
}

bool DrawBlock(CKestObject& object, const AcGePoint2d& position, double angle) {
    if (!InsertBlock(object, position)) return false;
    const AcDbObjectId id = object.getObjectId();
    if (TurnScaleAndDress(id, object, position, angle)) return true;
    // The collection erases only what a failed store leaves, not what a failed draw does.
    EraseEntity(id);
    // Keeps the object from pointing at the erased entity.
    object.setObjectId(AcDbObjectId::kNull);
    return false;
}

bool StoreBlockGraphics(AcDbEntity* entity, const CoreMap& map, CKestObject& object,
                        const PointKind& kind) {
    AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
    AcGePoint2d position;
    double angle = 0.0;
    // The cast gives null for an entity of another class, which is turned away before anything is
    // changed.
    if (reference == nullptr || !GetDataFromCoreMap(map, kind.positionKey, position) ||
        reference->setPosition(OnPlan(position)) != Acad::eOk)
        return false;
    object.SetInsertPosition(position);
    if (!GetDataFromCoreMap(map, kind.angleKey, angle) ||
        reference->setRotation(angle) != Acad::eOk)
        return false;
    // A scale the user gave by hand does not outlive the store.
    return !kind.rescale || (reference->setScaleFactors(AcGeScale3d(1.0)) == Acad::eOk &&
                             ScaleToDrawing(reference, position));
}

bool LoadBlockGraphics(AcDbEntity* entity, CoreMap& map, CKestObject& object,
                       const PointKind& kind) {
    const AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
    if (reference == nullptr) return false;
    // Only X and Y are taken; the reference's Z does not reach the map.
    const AcGePoint2d position(reference->position().x, reference->position().y);
    SetDataToCoreMap(map, kind.positionKey, position);
    object.SetInsertPosition(position);
    SetDataToCoreMap(map, kind.angleKey, reference->rotation());
    // A kind without a block key does not keep the name, and its driver skips SwapBlock before a
    // store as well.
    if (kind.blockKey == nullptr) return true;
    CString block;
    if (!cmnAcadDB::getBlockRecordName(reference->blockTableRecord(), block)) return false;
    SetDataToCoreMap(map, kind.blockKey, block);
    return true;
}

bool SwapBlock(const CKestObject& object) {
    // A dynamic reference shows an anonymous copy of the block it stands for.
    const AcDbObjectId dynamic =
        AcDbDynBlockReference(object.getObjectId()).dynamicBlockTableRecord();
    // The temporary above ended with its statement, so it no longer holds the reference when this
    // line opens it for write.
    const AcDbObjectPointer<AcDbBlockReference> reference(object.getObjectId(), AcDb::kForWrite);
    CString shown;
    if (reference.openStatus() != Acad::eOk ||
        !cmnAcadDB::getBlockRecordName(dynamic.isNull() ? reference->blockTableRecord() : dynamic,
                                       shown))
        return false;
    const CString wanted = object.BlockName();
    if (shown == wanted) return true;
    // Only the definition is replaced below, so the entity keeps its id, position and rotation.
    // The block is looked up in the reference's own database, since a reference cannot use a
    // definition from another one.
    AcDbObjectId block;
    return cmnAcadDB::getBlockId(block, wanted, object.GetTemplatePath(), reference->database()) ==
               Acad::eOk &&
           reference->setBlockTableRecord(block) == Acad::eOk;
}

}  // namespace wl::plan
