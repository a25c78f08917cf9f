#include "plinth/common/ErrorSymbol.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/com/ComError.h"
#include "platform/db/database/Database.h"
#include "platform/ed/ColorSettings.h"
#include "platform/ge/CircArc2d.h"
#include "platform/ge/Matrix2d.h"
#include "plinth/common/PlinthLanguage.h"
#include "plinth/common/ScreenDirections.h"

namespace cmnDrawFuncs {

namespace {

constexpr int kArcSamples = 50;
const double kSqrt3 = std::sqrt(3.0);

AcCmEntityColor FromWindowsColor(DWORD value) {
    return AcCmEntityColor(static_cast<Adesk::UInt8>(value & 0xFF),
                           static_cast<Adesk::UInt8>((value >> 8) & 0xFF),
                           static_cast<Adesk::UInt8>((value >> 16) & 0xFF));
}

std::vector<AcGePoint2d> ArcPoints(const AcGePoint2d& start, const AcGePoint2d& middle,
                                   const AcGePoint2d& end) {
    AcGePoint2dArray sampled;
    AcGeCircArc2d(start, middle, end).getSamplePoints(kArcSamples, sampled);
    std::vector<AcGePoint2d> points;
    for (int i = 0; i < sampled.length(); ++i) points.push_back(sampled[i]);
    return points;
}

void Polygon(AcGiWorldDraw& draw, const std::vector<AcGePoint2d>& points) {
    std::vector<AcGePoint3d> vertices;
    for (const AcGePoint2d& point : points) vertices.emplace_back(point.x, point.y, 0.0);
    draw.geometry().polygon(static_cast<Adesk::UInt32>(vertices.size()), vertices.data());
}

// The strip between a chain and its copy scaled about the centre.
void Band(AcGiWorldDraw& draw, std::vector<AcGePoint2d> chain, const AcGeMatrix2d& scaling) {
    const size_t count = chain.size();
    for (size_t i = count; i > 0; --i)
        chain.push_back(AcGePoint2d(chain[i - 1]).transformBy(scaling));
    Polygon(draw, chain);
}

AcGePoint2d Turned(const AcGePoint2d& point, const AcGeMatrix2d& turn, int times) {
    AcGePoint2d turned = point;
    for (int i = 0; i < times; ++i) turned.transformBy(turn);
    return turned;
}

}  // namespace

CDrawContext::CDrawContext(AcGiGeometry& geometryIn, AcGiSubEntityTraits& traitsIn,
                           AcGiContext* context)
    : geometry(geometryIn), traits(traitsIn) {
    AcColorSettings settings;
    if (context == nullptr || !acedGetCurrentColors(&settings)) return;
    const AcDbDatabase* database = context->database();
    if (context->isPlotGeneration())
        background = FromWindowsColor(settings.dwPlotPrevBkColor);
    else if (database != nullptr && database->tilemode())
        background = FromWindowsColor(settings.dwGfxModelBkColor);
    else
        background = FromWindowsColor(settings.dwGfxLayoutBkColor);
}

bool DrawErrorSymbol(AcGiWorldDraw* draw, const AcGePoint2d& center, unsigned short color,
                     double size) {
    AcGeVector2d x = AcGeVector2d::kXAxis;
    AcGeVector2d y = AcGeVector2d::kYAxis;
    if (!cmnTransformFuncs::GetScreenXDir(x) || !cmnTransformFuncs::GetScreenYDir(y)) {
        x = AcGeVector2d::kXAxis;
        y = AcGeVector2d::kYAxis;
    }
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    const Adesk::UInt16 oldColor = traits.color();
    const AcGiFillType oldFill = traits.fillType();
    traits.setFillType(kAcGiFillAlways);
    traits.setColor(color);
    const double s6 = 6.0 * size;

    const AcGePoint2d dot = center - y * (0.09 * s6);
    draw->geometry().circle(AcGePoint3d(dot.x, dot.y, 0.0), 0.03 * s6, AcGeVector3d::kZAxis);

    const AcGePoint2d barStart = center - y * (0.04 * s6);
    const AcGePoint2d top = barStart + y * (0.2 * s6);
    const double rounding = 0.03 * s6;
    std::vector<AcGePoint2d> bar{barStart};
    for (const AcGePoint2d& point :
         ArcPoints(top + x * rounding, top + y * rounding, top - x * rounding))
        bar.push_back(point);
    Polygon(*draw, bar);

    // The corner rounding grows with the size, as the sides do.
    const double q = 0.36 * size;
    const double r = s6 * kSqrt3 / 6.0;
    const AcGePoint2d cornerBase = center + y * (r - q * kSqrt3 / 2.0);
    const AcGeVector2d across = y.perpVector();
    const AcGePoint2d a1 = cornerBase + across * (q / 2.0);
    const AcGePoint2d a2 = cornerBase - across * (q / 2.0);
    const AcGePoint2d cornerMiddle = cornerBase + y * (q / (2.0 * kSqrt3));
    const AcGeMatrix2d turn = AcGeMatrix2d::rotation(-2.0 * std::numbers::pi / 3.0, center);
    const AcGeMatrix2d scaling = AcGeMatrix2d::scaling(1.3, center);
    for (int side = 0; side < 3; ++side) {
        Band(*draw, {Turned(a2, turn, side), Turned(a1, turn, side + 1)}, scaling);
        const int corner = (side + 1) % 3;
        Band(*draw,
             ArcPoints(Turned(a1, turn, corner), Turned(cornerMiddle, turn, corner),
                       Turned(a2, turn, corner)),
             scaling);
    }

    traits.setFillType(oldFill);
    traits.setColor(oldColor);
    return true;
}

}  // namespace cmnDrawFuncs

namespace cmnComProps {

long FindCategoryByProperty(const ACAD_OPMPROPMAP_ENTRY* map, long dispId, int* category) {
    for (const ACAD_OPMPROPMAP_ENTRY* entry = map; entry != nullptr && entry->dispId != 0;
         ++entry) {
        if (entry->dispId != dispId) continue;
        if (category != nullptr) *category = entry->nCatId;
        return 0;
    }
    return 1;
}

bool GetAcadEntityPropDisplayName(long dispId, BSTR* name) {
    using namespace languagePack;
    struct DisplayName {
        long dispId;
        const CString* text;
    };
    static const DisplayName kNames[] = {
        {1281, &PropLayerText},     {1282, &PropLinetypeText},   {1283, &PropLinetypeScaleText},
        {1299, &PropPlotStyleText}, {1300, &PropLineweightText}, {1301, &PropHyperlinkText},
        {1302, &PropColorText},     {1399, &PropMaterialText},   {1401, &PropTransparencyText},
    };
    if (name == nullptr) return false;
    for (const DisplayName& entry : kNames) {
        if (entry.dispId != dispId) continue;
        BSTR text =
            SysAllocStringLen(entry.text->GetString(), static_cast<UINT>(entry.text->GetLength()));
        if (text == nullptr) return false;
        *name = text;
        return true;
    }
    return false;
}

}  // namespace cmnComProps

namespace cmnComPropsBase {

VARIANT PropValueToVariant(const CString& text) {
    VARIANT value;
    VariantInit(&value);
    BSTR copy = SysAllocStringLen(text.GetString(), static_cast<UINT>(text.GetLength()));
    if (copy == nullptr) _com_issue_error(E_OUTOFMEMORY);
    value.vt = VT_BSTR;
    value.bstrVal = copy;
    return value;
}

}  // namespace cmnComPropsBase
