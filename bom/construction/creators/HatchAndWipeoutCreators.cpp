#include "bom/construction/creators/AreaCreators.h"
#include "common/text/MathDefs.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/raster/Wipeout.h"

namespace {

CCreateHatch g_hatch;
CCreateWipeOut g_wipeout;
const CStepRegistration<CEntityCreator> g_registrations[] = {
    {ConstructCreators(), L"hatch", g_hatch},
    {ConstructCreators(), L"wipeout", g_wipeout},
};

// A wipeout needs a closed outline of three corners and its first point repeated.
constexpr int kLeastWipeoutPoints = 4;

AcDbRasterImage::ClipBoundaryType BoundaryTypeOf(const CString& text) {
    if (text == L"kRect") return AcDbRasterImage::kRect;
    if (text == L"kInvalid") return AcDbRasterImage::kInvalid;
    return AcDbRasterImage::kPoly;
}

}  // namespace

bool CCreateHatch::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                          const CEntOptItem* settings, CInstructionContext& context) {
    const AcGeVector3d normal = ReadNormal(markup, AcGeVector3d::kZAxis);
    double elevation = 0.0;
    double scale = 0.0;
    if (!ReadScalar(markup, L"elevation", L"e", elevation, context) ||
        !ReadScalar(markup, L"scale", L"s", scale, context)) {
        return false;
    }
    const double angle = markup.FindElem(L"angle") ? ReadReal(markup, L"a") : 0.0;
    if (!FindRequired(markup, L"pattern", context)) return false;
    const CString pattern = ReadText(markup, L"p");
    if (!FindRequired(markup, L"pattern-type", context)) return false;
    const int patternType = ReadInt(markup, L"pt");
    if (!FindRequired(markup, L"style", context)) return false;
    const int style = ReadInt(markup, L"s");
    const bool countLines = markup.FindElem(L"num-lines");
    auto hatch = std::make_unique<AcDbHatch>();
    if (!CheckStatus(hatch->setNormal(normal), context) ||
        !CheckStatus(hatch->setElevation(elevation), context) ||
        !CheckStatus(hatch->setPatternScale(scale), context) ||
        !CheckStatus(hatch->setPatternAngle(cmnMathDefs::degreesToRadiands(angle)), context) ||
        !CheckStatus(
            hatch->setPattern(static_cast<AcDbHatch::HatchPatternType>(patternType), pattern),
            context) ||
        !CheckStatus(hatch->setHatchStyle(static_cast<AcDbHatch::HatchStyle>(style)), context)) {
        return false;
    }
    context.PushTag(L"point");
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    while (markup.FindElem(L"point")) {
        vertices.append(ReadPoint2d(markup));
        bulges.append(ReadReal(markup, L"bulge"));
    }
    context.PopTag();
    return CheckStatus(hatch->appendLoop(AcDbHatch::kDefault, vertices, bulges), context) &&
           CheckStatus(hatch->evaluateHatch(countLines), context) &&
           Finish(markup, std::move(hatch), entity, settings, context);
}

bool CCreateWipeOut::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                            const CEntOptItem* settings, CInstructionContext& context) {
    auto wipeout = std::make_unique<AcDbWipeout>();
    AcGePoint3d origin;
    if (!ReadPoints3d(markup, {{L"origin", &origin}}, context)) return false;
    AcGeVector3d corner(1, 0, 0);
    if (markup.FindElem(L"corner")) ReadVector(markup, corner);
    AcGeVector3d onPlane(0, -1, 0);
    if (markup.FindElem(L"on-plane")) ReadVector(markup, onPlane);
    context.PushTag(L"vertexes");
    if (!markup.FindElem(L"vertexes")) return context.SetError(construct_error::kTagNotFound, 0);
    AcGePoint2dArray points;
    markup.IntoElem();
    while (markup.FindElem(L"point")) points.append(ReadPoint2d(markup));
    markup.OutOfElem();
    context.PopTag();
    if (points.length() < kLeastWipeoutPoints) {
        return context.SetTagError(L"point", construct_error::kTooFewData);
    }
    const AcDbRasterImage::ClipBoundaryType boundary =
        markup.FindElem(L"boudary-type") ? BoundaryTypeOf(ReadText(markup, L"val"))
                                         : AcDbRasterImage::kPoly;
    if (!wipeout->setOrientation(origin, corner, onPlane)) {
        return CheckStatus(Acad::eInvalidInput, context);
    }
    return CheckStatus(wipeout->setClipBoundary(boundary, points), context) &&
           Finish(markup, std::move(wipeout), entity, settings, context);
}
