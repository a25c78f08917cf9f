#include "spec/construction/device/Armature.h"

// No creator is registered yet, so every run fails before anything is drawn.
bool CArmature::Build(AcDbObjectId& built, const AcDbObjectId&, const AcArray<AcGePoint3d>&,
                      const AcGeMatrix3d&, CEntOptItem&, CInstructionContext& context) {
    built = AcDbObjectId::kNull;
    return context.SetError(construct_error::kNoCreator, 0);
}

bool CArmature::BuildAtPoint(AcDbObjectId& built, const AcGePoint3d&, const AcGeMatrix3d&,
                             CEntOptItem&, CInstructionContext& context) {
    built = AcDbObjectId::kNull;
    return context.SetError(construct_error::kNoCreator, 0);
}
