#include "bom/construction/operations/EntityOperations.h"

#include "bom/construction/interpreter/DeviceBlock.h"
#include "common/text/MathDefs.h"
#include "options/records/DeviceOpt.h"
#include "platform/db/entities/BlockReference.h"

namespace {

COperationRotation g_rotation;
COperationCreateBlock g_createBlock;
COperationGetAnchors g_anchors;
COperationCallMethod g_callMethod;
const CStepRegistration<CConstructOperation> g_registrations[] = {
    {ConstructOperations(), L"rotate", g_rotation},
    {ConstructOperations(), L"create-block", g_createBlock},
    {ConstructOperations(), L"anchors", g_anchors},
    {ConstructOperations(), L"call-method", g_callMethod},
};

}  // namespace

bool COperationRotation::Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry,
                                 ConstructEntities&, AcArray<AcGePoint3d>&, const CEntOptItem*,
                                 CInstructionContext& context) {
    if (!RequireTarget(entry, context)) return false;
    AcGeVector3d axis = AcGeVector3d::kZAxis;
    if (markup.FindElem(L"rotate-axis")) ReadVector(markup, axis);
    AcGePoint3d point;
    double angle = 0.0;
    if (!ReadPoints3d(markup, {{L"rotate-pnt", &point}}, context) ||
        !ReadScalar(markup, L"rotate-angle", L"a", angle, context)) {
        return false;
    }
    // A zero axis gives no turn but a flattening.
    if (axis.isZeroLength()) return CheckStatus(Acad::eInvalidInput, context);
    const AcGeMatrix3d turn =
        AcGeMatrix3d::rotation(cmnMathDefs::degreesToRadiands(angle), axis, point);
    return CheckStatus(entry->transformBy(turn), context);
}

bool COperationCreateBlock::Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry,
                                    ConstructEntities& entities, AcArray<AcGePoint3d>&,
                                    const CEntOptItem* settings, CInstructionContext& context) {
    AcGePoint3d insertion;
    if (!ReadPoints3d(markup, {{L"center", &insertion}}, context)) return false;
    CString name;
    if (!FindRequired(markup, L"block", context) || !EvaluateName(markup, name, context)) {
        return false;
    }
    double scale = 0.0;
    if (!ReadScalar(markup, L"scale", L"s", scale, context)) return false;
    AcDbObjectId blockId;
    AcDbObjectPointer<AcDbBlockTableRecord> made;
    if (!OpenDeviceBlock(name, blockId, made, context)) return false;
    if (made.object() != nullptr) {
        context.PushTag(L"entity");
        while (markup.FindElem(L"entity")) {
            const auto named = FindNamed(markup, entities, context);
            if (named == entities.end()) {
                made->erase();
                return false;
            }
            if (named->second == nullptr) break;
            if (!AppendToNewBlock(*made, named->second, context)) return false;
        }
        made.close();
        context.PopTag();
    }
    auto reference = std::make_unique<AcDbBlockReference>(insertion, blockId);
    if (!CheckStatus(reference->setScaleFactors(AcGeScale3d(scale)), context)) return false;
    CDeviceOpt options = SettingsCopy(settings);
    if (entry != nullptr) options.LoadByObject(entry.get());
    if (!ApplyOpt(markup, reference.get(), options, DeviceLayer(settings), context)) return false;
    entry = std::move(reference);
    return true;
}

bool COperationGetAnchors::Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>&,
                                   ConstructEntities&, AcArray<AcGePoint3d>& anchors,
                                   const CEntOptItem*, CInstructionContext&) {
    while (markup.FindElem(L"anchor")) anchors.append(ReadPoint3d(markup));
    return true;
}
