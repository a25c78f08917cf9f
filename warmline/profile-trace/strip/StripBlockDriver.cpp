/*
 * Draws strip objects as block references and carries their position, direction and, for thermal
 * units, size between the reference and the parameter map. Storing and loading are inverses: the
 * rotation is the strip's direction plus the kind's own turn, and a thermal unit's scale factors
 * are its dimensions times the profile scale. Drawing inserts the block and sets its rotation and
 * entity options, while the thermal unit's size is applied by the store.
 */
#include <numbers>

#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "options/records/EntOptItem.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/database/Erasing.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"
#include "warmline/profile-trace/strip/StripDrawing.h"
#include "warmline/profile-trace/strip/StripDrivers.h"
#include "warmline/profile-trace/strip/StripOptions.h"

namespace wl::profile {

namespace {

using namespace strip_keys;

// The kind's own part of the block's turn beyond the strip's direction: the support's extra
// angle, a half turn for a falling drop.
double OwnTurn(const CStripObject& object) {
    // Storing adds this turn and loading subtracts it, so the object's angle and dir must be set
    // before either. A falling drop on a strip at 30 degrees is rotated to 210, and loading gives
    // 30 again.
    const int code = object.GetObjectCode();
    if (code == CProfPLineSLSup::GetCode()) return object.angle;
    if (code == CProfPLineOverfall::GetCode() && !object.dir) return std::numbers::pi;
    return 0.0;
}

bool IsThermalUnit(const CStripObject& object) {
    return object.GetObjectCode() == CProfPLineTermalUnit::GetCode();
}

// The chamber at its size: a round one by its diameter, the others by width and length.
bool ScaleChamber(AcDbBlockReference& reference, const CStripObject& object, const CoreMap& map) {
    double length = 0.0;
    double width = 0.0;
    double radius = 0.0;
    // All three sizes must be in the map whatever the shape; if one is missing, the reference's
    // scale is left untouched.
    if (!GetDataFromCoreMap(map, kLength, length) || !GetDataFromCoreMap(map, kWidth, width) ||
        !GetDataFromCoreMap(map, kRadius, radius) ||
        reference.setScaleFactors(AcGeScale3d(1.0)) != Acad::eOk)
        return false;
    const double scale = object.profScale;
    const bool round = object.BlockName() ==
                       StripOption<CString>(L"thermal-unit-opt", L"ThermalUnitBlockNameCircle");
    // The factors are the drawn size itself, which suits a block one unit across. At a profile
    // scale of 2, a radius of 1.5 gives 6 by 6, and a width of 3 with a length of 4 gives 6 by 8.
    const AcGeScale3d size = round ? AcGeScale3d(2.0 * radius * scale, 2.0 * radius * scale, 1.0)
                                   : AcGeScale3d(width * scale, length * scale, 1.0);
    return reference.setScaleFactors(size) == Acad::eOk;
}

}  // namespace

bool CStripBlockDriver::PrepareToLoad() {
    CStripObject* object = Current();
    if (object == nullptr) return false;
    // A compensator first takes its parameters from the entity's extended data, and fails if they
    // cannot be read or accepted. Other kinds need nothing here.
    if (object->GetObjectCode() != CProfPLineCompensator::GetCode()) return true;
    const AcDbEntityPointer entity(object->getObjectId(), AcDb::kForRead);
    CoreMap map;
    return entity.openStatus() == Acad::eOk &&
           kest::core::text::LoadParamXData(entity.object(), object->XDataKey(), object->Tag(),
                                            map) &&
           object->Map2Data(map, CKestObject::eXData);
}

bool CStripBlockDriver::Draw() {
    CStripObject* object = Current();
    if (object == nullptr || !plan::InsertBlock(*object, object->insPt)) return false;
    {
        // The inner block closes the reference before the erase below, which could not open it
        // while it was still open for write.
        const AcDbObjectPointer<AcDbBlockReference> reference(object->getObjectId(),
                                                              AcDb::kForWrite);
        if (reference.openStatus() == Acad::eOk &&
            reference->setRotation(object->dirX.angle() + OwnTurn(*object)) == Acad::eOk &&
            object->GetDefOptions().ApplyOptions(reference.object()))
            return true;
    }
    // The collection erases what a failed store leaves, not what a failed draw does.
    cmnAcadDB::EraseEntityES(object->getObjectId());
    // Without this the object would go on naming an erased entity.
    object->setObjectId(AcDbObjectId::kNull);
    return false;
}

bool CStripBlockDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    CStripObject* object = Current();
    AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
    AcGePoint2d position;
    AcGePoint2d direction;
    if (object == nullptr || reference == nullptr || !GetDataFromCoreMap(map, kInsPt, position) ||
        reference->setPosition(OnStrip(position)) != Acad::eOk)
        return false;
    // The object follows the reference as soon as that has moved, so the two agree on the position
    // even if the direction then fails.
    object->SetInsertPosition(position);
    if (!GetDataFromCoreMap(map, kDirX, direction) ||
        reference->setRotation(direction.asVector().angle() + OwnTurn(*object)) != Acad::eOk)
        return false;
    return !IsThermalUnit(*object) || ScaleChamber(*reference, *object, map);
}

bool CStripBlockDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    CStripObject* object = Current();
    const AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
    if (object == nullptr || reference == nullptr) return false;
    const AcGePoint2d position = Planar(reference->position());
    SetDataToCoreMap(map, kInsPt, position);
    object->SetInsertPosition(position);
    AcGeVector2d direction = AcGeVector2d::kXAxis;
    // Turning the unit X axis gives a direction of length one, whatever length was stored.
    direction.rotateBy(reference->rotation() - OwnTurn(*object));
    SetDataToCoreMap(map, kDirX, AcGePoint2d(direction.x, direction.y));
    // A customer's block name is left out of the map, so loading does not replace it.
    if (object->GetObjectCode() != CProfPLineCustomer::GetCode()) {
        CString block;
        if (!cmnAcadDB::getBlockRecordName(reference->blockTableRecord(), block)) return false;
        SetDataToCoreMap(map, kBlockName, block);
    }
    if (IsThermalUnit(*object)) {
        const AcGeScale3d scale = reference->scaleFactors();
        // Undoes the store's scaling, so the profile scale must not be zero. The shape is not
        // asked: factors of 6 by 8 at a scale of 2 give a width of 3, a length of 4 and a radius
        // of 1.5, half the width.
        SetDataToCoreMap(map, kRadius, scale.sx / object->profScale * 0.5);
        SetDataToCoreMap(map, kWidth, scale.sx / object->profScale);
        SetDataToCoreMap(map, kLength, scale.sy / object->profScale);
    }
    return true;
}

}  // namespace wl::profile
