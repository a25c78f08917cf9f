#include <cmath>
#include <numbers>

#include "bom/construction/creators/CurveCreators.h"
#include "common/text/MathDefs.h"
#include "platform/db/entities/Ellipse.h"

namespace {

CCreateCircleCR g_circleCR;
CCreateCircleCD g_circleCD;
CCreateCircle2p g_circle2p;
CCreateCircle3p g_circle3p;
CCreateEllipseC g_ellipseC;
CCreateEllipseAE g_ellipseAE;
const CStepRegistration<CEntityCreator> g_registrations[] = {
    {ConstructCreators(), L"circleCR", g_circleCR},
    {ConstructCreators(), L"circleCD", g_circleCD},
    {ConstructCreators(), L"circle2p", g_circle2p},
    {ConstructCreators(), L"circle3p", g_circle3p},
    {ConstructCreators(), L"ellipseC", g_ellipseC},
    {ConstructCreators(), L"ellipseAEArc", g_ellipseAE},
};

constexpr double kFullTurn = 2 * std::numbers::pi;
// A read normal with every component below this counts as none given.
constexpr double kNoNormal = 1e-6;

AcGePoint3d Midpoint(const AcGePoint3d& first, const AcGePoint3d& second) {
    return first + (second - first) / 2;
}

bool FinishCircle(const CCreateXXX& creator, CMarkup& markup, const AcGeVector3d& normal,
                  const AcGePoint3d& center, double radius, std::unique_ptr<AcDbEntity>& entity,
                  const CEntOptItem* settings, CInstructionContext& context) {
    auto circle = std::make_unique<AcDbCircle>();
    return CCreateXXX::CheckStatus(circle->setNormal(normal), context) &&
           CCreateXXX::CheckStatus(circle->setCenter(center), context) &&
           CCreateXXX::CheckStatus(circle->setRadius(radius), context) &&
           creator.Finish(markup, std::move(circle), entity, settings, context);
}

// A circle from its centre and the value under `tag`, halved for a diameter.
bool CircleAtCenter(const CCreateXXX& creator, const wchar_t* tag, const wchar_t* attribute,
                    double share, CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                    const CEntOptItem* settings, CInstructionContext& context) {
    const AcGeVector3d normal = creator.ReadNormal(markup, AcGeVector3d::kZAxis);
    AcGePoint3d center;
    double size = 0.0;
    return creator.ReadPoints3d(markup, {{L"center", &center}}, context) &&
           creator.ReadScalar(markup, tag, attribute, size, context) &&
           FinishCircle(creator, markup, normal, center, size * share, entity, settings, context);
}

bool FinishEllipse(const CCreateXXX& creator, CMarkup& markup, const AcGePoint3d& center,
                   const AcGeVector3d& normal, const AcGeVector3d& majorAxis, double minorRadius,
                   double startParam, double endParam, std::unique_ptr<AcDbEntity>& entity,
                   const CEntOptItem* settings, CInstructionContext& context) {
    auto ellipse = std::make_unique<AcDbEllipse>();
    return CCreateXXX::CheckStatus(
               ellipse->set(center, normal, majorAxis, minorRadius / majorAxis.length(), startParam,
                            endParam),
               context) &&
           creator.Finish(markup, std::move(ellipse), entity, settings, context);
}

// An optional angle in degrees, as radians.
double OptionalAngle(const CCreateXXX& creator, CMarkup& markup, const wchar_t* tag,
                     double fallback) {
    if (!markup.FindElem(tag)) return fallback;
    return cmnMathDefs::degreesToRadiands(creator.ReadReal(markup, L"a"));
}

}  // namespace

bool CCreateCircleCR::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                             const CEntOptItem* settings, CInstructionContext& context) {
    return CircleAtCenter(*this, L"radius", L"r", 1.0, markup, entity, settings, context);
}

bool CCreateCircleCD::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                             const CEntOptItem* settings, CInstructionContext& context) {
    return CircleAtCenter(*this, L"diameter", L"d", 0.5, markup, entity, settings, context);
}

bool CCreateCircle2p::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                             const CEntOptItem* settings, CInstructionContext& context) {
    const AcGeVector3d normal = ReadNormal(markup, AcGeVector3d::kZAxis);
    AcGePoint3d first;
    AcGePoint3d second;
    if (!ReadPoints3d(markup, {{L"first-point", &first}, {L"second-point", &second}}, context)) {
        return false;
    }
    const AcGePoint3d center = Midpoint(first, second);
    return FinishCircle(*this, markup, normal, center, center.distanceTo(first), entity, settings,
                        context);
}

bool CCreateCircle3p::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                             const CEntOptItem* settings, CInstructionContext& context) {
    AcGeVector3d normal = ReadNormal(markup, AcGeVector3d(0, 0, 0));
    std::array<AcGePoint3d, 3> points;
    if (!ReadThreePoints(markup, points, context)) return false;
    const auto circle = construct_geometry::CircleThrough(points[0], points[1], points[2]);
    if (!circle) return context.SetError(construct_error::kCollinearPoints, 0);
    if (std::abs(normal.x) < kNoNormal && std::abs(normal.y) < kNoNormal &&
        std::abs(normal.z) < kNoNormal) {
        normal = circle->normal;
    }
    return FinishCircle(*this, markup, normal, circle->center, circle->radius, entity, settings,
                        context);
}

bool CCreateEllipseC::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                             const CEntOptItem* settings, CInstructionContext& context) {
    const AcGeVector3d normal = ReadNormal(markup, AcGeVector3d::kZAxis);
    AcGePoint3d center;
    AcGePoint3d axisEnd;
    double minorRadius = 0.0;
    return ReadPoints3d(markup, {{L"center", &center}, {L"end-axis", &axisEnd}}, context) &&
           ReadScalar(markup, L"length", L"l", minorRadius, context) &&
           FinishEllipse(*this, markup, center, normal, axisEnd - center, minorRadius, 0.0,
                         kFullTurn, entity, settings, context);
}

bool CCreateEllipseAE::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                              const CEntOptItem* settings, CInstructionContext& context) {
    const AcGeVector3d normal = ReadNormal(markup, AcGeVector3d::kZAxis);
    AcGePoint3d first;
    AcGePoint3d second;
    double minorRadius = 0.0;
    if (!ReadPoints3d(markup, {{L"first-point", &first}, {L"second-point", &second}}, context) ||
        !ReadScalar(markup, L"length", L"l", minorRadius, context)) {
        return false;
    }
    const double startParam = OptionalAngle(*this, markup, L"start-angle", 0.0);
    const double endParam = OptionalAngle(*this, markup, L"end-angle", kFullTurn);
    const AcGePoint3d center = Midpoint(first, second);
    return FinishEllipse(*this, markup, center, normal, first - center, minorRadius, startParam,
                         endParam, entity, settings, context);
}
