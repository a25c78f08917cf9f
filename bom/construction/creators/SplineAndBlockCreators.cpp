/*
 * Turns two instructions into entities: a reference to a named block and a spline fitted through
 * listed points. Both creators read the markup step by step, stop at the first missing element or
 * failed call with the error in the context, and pass the finished entity to Finish.
 */
#include "bom/construction/creators/AreaCreators.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Spline.h"
#include "plinth/blocks/BlockInsertion.h"

namespace {

CCreateBlockByTmp g_block;
CCreateSplinePntsVec g_spline;
const CStepRegistration<CEntityCreator> g_registrations[] = {
    {ConstructCreators(), L"block", g_block},
    {ConstructCreators(), L"splinePntsVec", g_spline},
};

// The order is the degree plus one, so 4 stands for a cubic curve.
constexpr int kDefaultOrder = 4;

}  // namespace

bool CCreateBlockByTmp::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                               const CEntOptItem* settings, CInstructionContext& context) {
    AcGePoint3d center;
    if (!ReadPoints3d(markup, {{L"center", &center}}, context) ||
        !FindRequired(markup, L"path", context)) {
        return false;
    }
    // Read before the next search, because the attribute is taken from the element the markup
    // currently stands on.
    const CString path = markup.GetAttrib(L"p");
    if (!FindRequired(markup, L"name", context)) return false;
    const CString name = markup.GetAttrib(L"n");
    double scale = 0.0;
    if (!ReadScalar(markup, L"scale", L"n", scale, context)) return false;
    // A reference can only point at a definition by id, so the block is resolved in the working
    // database before the reference is made.
    AcDbObjectId blockId;
    if (!CheckStatus(cmnAcadDB::getBlockId(blockId, name, path,
                                           acdbHostApplicationServices()->workingDatabase()),
                     context)) {
        return false;
    }
    auto reference = std::make_unique<AcDbBlockReference>(center, blockId);
    // One number scales x, y and z alike.
    return CheckStatus(reference->setScaleFactors(AcGeScale3d(scale)), context) &&
           Finish(markup, std::move(reference), entity, settings, context);
}

bool CCreateSplinePntsVec::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                                  const CEntOptItem* settings, CInstructionContext& context) {
    context.PushTag(L"vertexes");
    if (!markup.FindElem(L"vertexes")) return context.SetError(construct_error::kTagNotFound, 0);
    AcGePoint3dArray points;
    markup.IntoElem();
    while (markup.FindElem(L"point")) points.append(ReadPoint3d(markup));
    markup.OutOfElem();
    context.PopTag();
    // The vertexes tag is already popped here, so the missing element is named in the call itself.
    if (points.isEmpty()) return context.SetTagError(L"point", construct_error::kTagNotFound);
    AcGeVector3d startTangent;
    AcGeVector3d endTangent;
    // Both tangents are required, unlike the order and the tolerance below, which have defaults.
    if (!markup.FindElem(L"tangent-start"))
        return context.SetError(construct_error::kTagNotFound, 0);
    ReadVector(markup, startTangent);
    if (!markup.FindElem(L"tangent-end")) return context.SetError(construct_error::kTagNotFound, 0);
    ReadVector(markup, endTangent);
    const int order = markup.FindElem(L"order") ? ReadInt(markup, L"o") : kDefaultOrder;
    // A tolerance of zero makes the curve pass through the fit points themselves.
    const double tolerance = markup.FindElem(L"fit-tolerance") ? ReadReal(markup, L"t") : 0.0;
    auto spline = std::make_unique<AcDbSpline>();
    // setFitData takes the degree, not the order: the default order of 4 is passed as 3.
    return CheckStatus(spline->setFitData(points, order - 1, tolerance, startTangent, endTangent),
                       context) &&
           Finish(markup, std::move(spline), entity, settings, context);
}
