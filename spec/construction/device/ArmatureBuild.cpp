#include "options/records/EntOptItem.h"
#include "platform/db/entities/BlockReference.h"
#include "plinth/database/SpaceEntities.h"
#include "spec/construction/device/Armature.h"
#include "spec/construction/interpreter/InstructionInterpreter.h"

bool CArmature::RunInstruction(std::unique_ptr<AcDbEntity>& output, CEntOptItem& options,
                               CInstructionContext& context, const AcGeMatrix3d& transform) {
    CInstructionInterpreter interpreter(&options, m_view.instruction);
    ParamMap values;
    CollectParams(values);
    if (!interpreter.Run(m_blockNameBase, &values, output, m_anchors, &options, context,
                         transform)) {
        return false;
    }
    StoreParams(values);
    options.ApplyOptions(output.get(), nullptr);
    return true;
}

// The device jigs that place a device by the user's hand or join it to another are the
// user input this build has no class for yet.
bool CArmature::Build(AcDbObjectId& built, const AcDbObjectId&, const AcArray<AcGePoint3d>&,
                      const AcGeMatrix3d&, CEntOptItem&, CInstructionContext& context) {
    built = AcDbObjectId::kNull;
    return context.SetError(construct_error::kNoInput, 0);
}

bool CArmature::BuildAtPoint(AcDbObjectId& built, const AcGePoint3d& point,
                             const AcGeMatrix3d& transform, CEntOptItem& options,
                             CInstructionContext& context) {
    built = AcDbObjectId::kNull;
    std::unique_ptr<AcDbEntity> output;
    if (!RunInstruction(output, options, context, transform)) return false;
    auto* reference = AcDbBlockReference::cast(output.get());
    Acad::ErrorStatus status = reference->transformBy(transform);
    if (status == Acad::eOk) status = reference->setPosition(point);
    if (status != Acad::eOk) return context.SetError(construct_error::kCadCall, status);
    status = cmnAcadDB::addToModelSpace(reference, built);
    if (status != Acad::eOk && status != Acad::eAlreadyInDb) {
        built = AcDbObjectId::kNull;
        return context.SetError(construct_error::kCadCall, status);
    }
    output.release();
    return SaveToBlockReference(built, AcDbObjectId::kNull) ||
           context.SetError(construct_error::kSaveData, 0);
}
