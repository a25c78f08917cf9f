/*
 * Inserts a kind's block reference and carries its position and rotation between the entity and
 * the parameter map. The object supplies the template, block name and options; a derived driver
 * supplies the position and may adjust the block in Shape. Drawing, storing and loading each pass
 * the position on to the object as well, so that it follows the entity.
 */
#include "warmline/scheme/pattern/SchBlockDriver.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/SortentsTable.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/database/Erasing.h"
#include "plinth/module/GeConversions.h"

namespace wl::scheme {

namespace {

// The block is open for writing only inside this function; the pointer closes it on return, before
// Draw may have to erase it.
bool Prepare(const AcDbObjectId& id, const CEntOptItem& options) {
    AcDbObjectPointer<AcDbBlockReference> block(id, AcDb::kForWrite);
    return block.openStatus() == Acad::eOk && options.ApplyOptions(block.object());
}

}  // namespace

bool CSchBlockDriver::Draw() {
    CKestObject* object = GetObject();
    if (object == nullptr) return false;
    const kest::geometry::CPoint2d pos = Position();
    AcDbObjectId id;
    // Prepare runs only once the block exists, since its id comes from createBlockRef.
    if (!cmnAcadDB::createBlockRef(object->GetTemplatePath(), object->BlockName(),
                                   kest::cad::ToAcGe3d(pos), id) ||
        !Prepare(id, object->GetDefOptions())) {
        cmnAcadDB::EraseEntityES(id);
        return false;
    }
    // The object learns the position and id only after both steps succeed, so a failed Draw leaves
    // its earlier ones in place.
    object->SetInsertPosition(kest::cad::ToAcGe(pos));
    object->setObjectId(id);
    return true;
}

bool CSchBlockDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    AcDbBlockReference* block = AcDbBlockReference::cast(entity);
    AcGePoint2d pos;
    double angle = 0.0;
    if (block == nullptr || GetObject() == nullptr || !GetDataFromCoreMap(map, L"pos", pos) ||
        block->setPosition(AcGePoint3d(pos.x, pos.y, 0)) != Acad::eOk)
        return false;
    GetObject()->SetInsertPosition(pos);
    if (!GetDataFromCoreMap(map, L"angle", angle) || block->setRotation(angle) != Acad::eOk)
        return false;
    Shape(*block);
    return true;
}

// Both keys written here are required by SerializeGraphicStore, which fails if either is absent.
bool CSchBlockDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    const AcDbBlockReference* block = AcDbBlockReference::cast(entity);
    if (block == nullptr || GetObject() == nullptr) return false;
    const AcGePoint2d pos(block->position().x, block->position().y);
    SetDataToCoreMap(map, L"pos", pos);
    GetObject()->SetInsertPosition(pos);
    SetDataToCoreMap(map, L"angle", block->rotation());
    return true;
}

bool CSchBlockDriver::CompliteUpdate() {
    if (CKestObject* object = GetObject()) {
        // The draw order call takes a list, so the single id is wrapped in one. Its result is not
        // looked at, and the update succeeds either way.
        AcDbObjectIdArray ids;
        ids.append(object->getObjectId());
        acedDrawOrderInherit(AcDbObjectId::kNull, ids, AcGe::kDrawOrderTop);
    }
    return true;
}

}  // namespace wl::scheme
