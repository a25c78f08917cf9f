#include "bom/construction/operations/SolidOperations.h"

#include <set>
#include <vector>

#include "common/text/MathDefs.h"
#include "options/records/DeviceOpt.h"
#include "platform/solids/ModelerBulletins.h"
#include "platform/solids/Surfaces.h"

template class COperationBoolean<AcDb::kBoolSubtract>;
template class COperationBoolean<AcDb::kBoolUnite>;
template class COperationBoolean<AcDb::kBoolIntersect>;

namespace {

COperationSubtract g_subtract;
COperationUnion g_union;
COperationIntersection g_intersection;
COperationRevolve g_revolve;
COperationExtrude g_extrude;
COperationLoft g_loft;
const CStepRegistration<CConstructOperation> g_registrations[] = {
    {ConstructOperations(), L"subtract", g_subtract},
    {ConstructOperations(), L"union", g_union},
    {ConstructOperations(), L"intersect", g_intersection},
    {ConstructOperations(), L"revolve", g_revolve},
    {ConstructOperations(), L"extrude", g_extrude},
    {ConstructOperations(), L"create-lofted-solid", g_loft},
};

// The output shapes of a revolve or extrusion, by the low four bits of "output-shape".
constexpr int kSolidShape = 2;
constexpr int kRevolvedSurfaceShape = 4;
constexpr int kExtrudedSurfaceShape = 8;

double Radians(const COperationXXX& operation, CMarkup& markup) {
    return cmnMathDefs::degreesToRadiands(operation.ReadReal(markup, L"a"));
}

// "output-shape", when present, else a solid.
int OutputShape(const COperationXXX& operation, CMarkup& markup) {
    return markup.FindElem(L"output-shape") ? operation.ReadInt(markup, L"s") : kSolidShape;
}

// The target's settings with those of an "opt" that follows; code 0x1000 when it cannot be
// read.
bool ProfileSettings(const COperationXXX& operation, CMarkup& markup, AcDbEntity& target,
                     const CEntOptItem* settings, CDeviceOpt& options,
                     CInstructionContext& context) {
    options = COperationXXX::SettingsCopy(settings);
    options.LoadByObject(&target);
    if (markup.FindElem(L"opt") && !operation.ReadOpt(markup, options))
        return context.SetError(construct_error::kReadOptions, 0);
    return true;
}

// The made body in place of the profile, its settings put on it.
bool ReplaceProfile(std::unique_ptr<AcDbEntity> made, Acad::ErrorStatus status,
                    std::unique_ptr<AcDbEntity>& entry, CDeviceOpt& options,
                    const CEntOptItem* settings, CInstructionContext& context) {
    if (!COperationXXX::CheckStatus(status, context) ||
        !COperationXXX::ApplySettings(made.get(), options, COperationXXX::DeviceLayer(settings),
                                      context))
        return false;
    entry = std::move(made);
    return true;
}

const std::pair<const wchar_t*, AcDbLoftOptions::NormalOption> kNormalOptions[] = {
    {L"kNoNormal", AcDbLoftOptions::kNoNormal},
    {L"kFirstNormal", AcDbLoftOptions::kFirstNormal},
    {L"kLastNormal", AcDbLoftOptions::kLastNormal},
    {L"kEndsNormal", AcDbLoftOptions::kEndsNormal},
    {L"kAllNormal", AcDbLoftOptions::kAllNormal},
    {L"kUseDraftAngles", AcDbLoftOptions::kUseDraftAngles},
};

}  // namespace

template <AcDb::BoolOperType Kind>
bool COperationBoolean<Kind>::Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry,
                                      ConstructEntities& entities, AcArray<AcGePoint3d>&,
                                      const CEntOptItem* settings, CInstructionContext& context) {
    auto* target = TargetAs<AcDb3dSolid>(entry, context);
    if (target == nullptr) return false;
    CDeviceOpt options = LoadedSettings(target);
    context.PushTag(L"entity");
    while (markup.FindElem(L"entity")) {
        const auto named = FindNamed(markup, entities, context);
        if (named == entities.end()) return false;
        auto* other = TargetAs<AcDb3dSolid>(named->second, context);
        if (other == nullptr) return false;
        acdbAcisDeleteModelerBulletins();
        if (!CheckStatus(target->booleanOper(Kind, other), context)) return false;
    }
    context.PopTag();
    return ApplyOpt(markup, target, options, DeviceLayer(settings), context);
}

bool COperationRevolve::Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry,
                                ConstructEntities&, AcArray<AcGePoint3d>&,
                                const CEntOptItem* settings, CInstructionContext& context) {
    if (!RequireTarget(entry, context)) return false;
    acdbAcisDeleteModelerBulletins();
    const int shape = OutputShape(*this, markup);
    AcGePoint3d axisPoint;
    if (!ReadPoints3d(markup, {{L"rotate-pnt", &axisPoint}}, context)) return false;
    AcGeVector3d axis = AcGeVector3d::kZAxis;
    if (markup.FindElem(L"rotate-axis")) ReadVector(markup, axis);
    if (!FindRequired(markup, L"rotate-angle", context)) return false;
    const double angle = Radians(*this, markup);
    if (!FindRequired(markup, L"start-angle", context)) return false;
    const double start = Radians(*this, markup);
    AcDbRevolveOptions revolve;
    if (markup.FindElem(L"close-to-axis")) revolve.setCloseToAxis(true);
    if (markup.FindElem(L"draft-angle")) revolve.setDraftAngle(Radians(*this, markup));
    if (markup.FindElem(L"twist-angle")) revolve.setTwistAngle(Radians(*this, markup));
    CDeviceOpt options;
    if (!ProfileSettings(*this, markup, *entry, settings, options, context)) return false;
    switch (shape & 0xF) {
        case kRevolvedSurfaceShape: {
            auto surface = std::make_unique<AcDbRevolvedSurface>();
            const Acad::ErrorStatus status =
                surface->createRevolvedSurface(entry.get(), axisPoint, axis, angle, start, revolve);
            return ReplaceProfile(std::move(surface), status, entry, options, settings, context);
        }
        case kSolidShape: {
            auto solid = std::make_unique<AcDb3dSolid>();
            const Acad::ErrorStatus status =
                solid->createRevolvedSolid(entry.get(), axisPoint, axis, angle, start, revolve);
            return ReplaceProfile(std::move(solid), status, entry, options, settings, context);
        }
        default:
            return context.SetError(construct_error::kBadRevolveShape, 0);
    }
}

bool COperationExtrude::Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry,
                                ConstructEntities&, AcArray<AcGePoint3d>&,
                                const CEntOptItem* settings, CInstructionContext& context) {
    if (!RequireTarget(entry, context)) return false;
    acdbAcisDeleteModelerBulletins();
    const int shape = OutputShape(*this, markup);
    AcGeVector3d direction = AcGeVector3d::kZAxis;
    if (markup.FindElem(L"direction-axis")) ReadVector(markup, direction);
    AcGePoint3d base;
    if (markup.FindElem(L"center")) base = ReadPoint3d(markup);
    double height = 0.0;
    if (!ReadScalar(markup, L"height", L"h", height, context)) return false;
    // A direction of no length points nowhere.
    if (direction.isZeroLength()) return CheckStatus(Acad::eInvalidInput, context);
    direction *= height / direction.length();
    const double taper = markup.FindElem(L"taper-angle") ? Radians(*this, markup) : 0.0;
    AcDbSweepOptions sweep;
    sweep.setAlign(AcDbSweepOptions::kAlignSweepEntityToPath);
    sweep.setCheckIntersections(false);
    sweep.setBasePoint(base);
    sweep.setAlignAngle(taper);
    CDeviceOpt options;
    if (!ProfileSettings(*this, markup, *entry, settings, options, context)) return false;
    switch (shape & 0xF) {
        case kExtrudedSurfaceShape: {
            auto surface = std::make_unique<AcDbExtrudedSurface>();
            const Acad::ErrorStatus status =
                surface->createExtrudedSurface(entry.get(), direction, sweep);
            return ReplaceProfile(std::move(surface), status, entry, options, settings, context);
        }
        case kSolidShape: {
            auto solid = std::make_unique<AcDb3dSolid>();
            const Acad::ErrorStatus status =
                solid->createExtrudedSolid(entry.get(), direction, sweep);
            return ReplaceProfile(std::move(solid), status, entry, options, settings, context);
        }
        default:
            return context.SetError(construct_error::kBadRevolveShape, 0);
    }
}

bool COperationLoft::Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry,
                             ConstructEntities& entities, AcArray<AcGePoint3d>&,
                             const CEntOptItem* settings, CInstructionContext& context) {
    if (!RequireTarget(entry, context)) return false;
    std::set<CString> used;
    // The entities the children of the tag name, in order.
    const auto readNamed = [&](const wchar_t* tag, AcArray<AcDbEntity*>& list) {
        context.PushTag(tag);
        while (markup.FindElem(tag)) {
            const auto named = FindNamed(markup, entities, context);
            if (named == entities.end()) return false;
            list.append(named->second.get());
            used.insert(named->first);
        }
        context.PopTag();
        return true;
    };
    AcArray<AcDbEntity*> sections, guides;
    if (!readNamed(L"cross-curve", sections)) return false;
    if (sections.length() < 2)
        return context.SetTagError(L"Нужно не мение 2-х профилей!", construct_error::kTagNotFound);
    if (!readNamed(L"guide-curve", guides)) return false;
    AcDbEntity* path = nullptr;
    if (markup.FindElem(L"path-entity")) {
        const auto named = FindNamed(markup, entities, context);
        if (named == entities.end()) return false;
        path = named->second.get();
        used.insert(named->first);
    }
    AcDbLoftOptions loft;
    if (markup.FindElem(L"normal-option")) {
        const CString normal = markup.GetAttrib(L"val");
        for (const auto& [text, option] : kNormalOptions)
            if (normal == text) loft.setNormal(option);
    }
    auto solid = std::make_unique<AcDb3dSolid>();
    if (!CheckStatus(solid->createLoftedSolid(sections, guides, path, loft), context)) return false;
    CDeviceOpt options = LoadedSettings(entry.get());
    if (!ApplyOpt(markup, solid.get(), options, DeviceLayer(settings), context)) return false;
    entry = std::move(solid);
    for (const CString& name : used) {
        const auto named = entities.find(name);
        if (named != entities.end() && &named->second != &entry) entities.erase(named);
    }
    return true;
}
