/*
 * Builds solids and flat regions from markup instructions, with one shared creator registered
 * under each instruction name. Each Create reads its parameters first, builds the geometry in
 * local objects and hands the result to Finish only after every earlier step has succeeded, so an
 * early return frees whatever was made. The cylinder and the region by points both go through
 * AcDbRegion::createFromCurves, which returns bare pointers that MadeRegions owns. Failures are
 * reported through the instruction context, and the caller sees only false.
 */
#include "bom/construction/creators/SolidCreators.h"

#include <cmath>
#include <vector>

#include "common/text/MathDefs.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Region.h"
#include "platform/solids/ModelerBulletins.h"
#include "platform/solids/Solid3d.h"

namespace {

// The creators are defined ahead of the table below because objects of one source file are
// constructed in order of definition and destroyed in reverse: each creator exists before its
// registration and outlives it.
CCreateCilinder g_cylinder;
CCreateSphere g_sphere;
CCreateBox g_box;
CCreateRegionByPoints g_regionByPoints;
const CStepRegistration<CEntityCreator> g_registrations[] = {
    {ConstructCreators(), L"cylinder", g_cylinder},
    {ConstructCreators(), L"sphere", g_sphere},
    {ConstructCreators(), L"box", g_box},
    {ConstructCreators(), L"regionByPoints", g_regionByPoints},
};

// The regions createFromCurves made, deleted with the list.
class MadeRegions {
public:
    MadeRegions() = default;
    MadeRegions(const MadeRegions&) = delete;
    MadeRegions& operator=(const MadeRegions&) = delete;
    ~MadeRegions() {
        // The array holds bare void pointers and frees nothing itself; the cast back to the real
        // type is needed for the destructor to run.
        for (int i = 0; i < m_regions.length(); ++i) delete static_cast<AcDbRegion*>(m_regions[i]);
    }
    AcDbVoidPtrArray& array() { return m_regions; }
    // The first region, now the caller's; null when none was made.
    std::unique_ptr<AcDbRegion> takeFirst() {
        if (m_regions.length() == 0) return nullptr;
        std::unique_ptr<AcDbRegion> first(static_cast<AcDbRegion*>(m_regions[0]));
        // Taken off the list so that the destructor does not delete it a second time. If three
        // regions were made, the other two stay listed and are deleted.
        m_regions.removeAt(0);
        return first;
    }

private:
    AcDbVoidPtrArray m_regions;
};

// A new solid with the modeler's bulletins cleared.
std::unique_ptr<AcDb3dSolid> NewSolid() {
    auto solid = std::make_unique<AcDb3dSolid>();
    acdbAcisDeleteModelerBulletins();
    return solid;
}

// Shifts the entity by the vector from the origin to the point. It therefore ends up at the point
// only if it was built around the origin, as the sphere and the box are.
bool Moved(AcDbEntity& entity, const AcGePoint3d& to, CInstructionContext& context) {
    return CCreateXXX::CheckStatus(entity.transformBy(AcGeMatrix3d::translation(to.asVector())),
                                   context);
}

}  // namespace

bool CCreateCilinder::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                             const CEntOptItem* settings, CInstructionContext& context) {
    const AcGeVector3d normal = ReadNormal(markup, AcGeVector3d::kZAxis);
    AcGePoint3d center;
    double radius = 0.0, height = 0.0;
    if (!ReadPoints3d(markup, {{L"center", &center}}, context) ||
        !ReadScalar(markup, L"radius", L"r", radius, context) ||
        !ReadScalar(markup, L"height", L"h", height, context))
        return false;
    std::unique_ptr<AcDb3dSolid> solid = NewSolid();
    AcDbCircle circle;
    if (!CheckStatus(circle.setNormal(normal), context) ||
        !CheckStatus(circle.setCenter(center), context) ||
        !CheckStatus(circle.setRadius(radius), context))
        return false;
    AcDbVoidPtrArray curves;
    // The list only borrows the address of the circle on the stack, so the circle must stay alive
    // until createFromCurves has returned.
    curves.append(&circle);
    MadeRegions regions;
    if (!CheckStatus(AcDbRegion::createFromCurves(curves, regions.array()), context)) return false;
    const std::unique_ptr<AcDbRegion> region = regions.takeFirst();
    // Checked apart from the status, so that a successful call that leaves the list empty does not
    // pass a null profile to extrude.
    if (region == nullptr) return context.SetError(construct_error::kMemory, 0);
    // The region is only the profile and is deleted on return. The taper angle of zero keeps the
    // radius the same at both ends.
    return CheckStatus(solid->extrude(region.get(), height, 0.0), context) &&
           Finish(markup, std::move(solid), entity, settings, context);
}

bool CCreateSphere::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                           const CEntOptItem* settings, CInstructionContext& context) {
    AcGePoint3d center;
    double radius = 0.0;
    if (!ReadPoints3d(markup, {{L"center", &center}}, context) ||
        !ReadScalar(markup, L"radius", L"r", radius, context))
        return false;
    std::unique_ptr<AcDb3dSolid> solid = NewSolid();
    // createSphere centres the solid on the origin, so the move has to follow it. The chain stops
    // at the first failure, and the solid is then freed by its pointer.
    return CheckStatus(solid->createSphere(radius), context) && Moved(*solid, center, context) &&
           Finish(markup, std::move(solid), entity, settings, context);
}

// The centre is the middle of the base face; the box reaches its height along the normal.
bool CCreateBox::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                        const CEntOptItem* settings, CInstructionContext& context) {
    AcGeVector3d normal = ReadNormal(markup, AcGeVector3d::kZAxis);
    AcGePoint3d center;
    if (!ReadPoints3d(markup, {{L"center", &center}}, context) ||
        !FindRequired(markup, L"length", context))
        return false;
    // The length element carries a vector, not one number: x and y are the sides of the base and z
    // is the height.
    AcGeVector3d size;
    ReadVector(markup, size);
    // The rotation is optional as a whole: its point and axis are looked for only when the angle
    // is present. Without them the box turns about the Z axis through the origin.
    const bool rotated = markup.FindElem(L"rotate-angle");
    const double angle = rotated ? cmnMathDefs::degreesToRadiands(ReadReal(markup, L"a")) : 0.0;
    AcGePoint3d pivot;
    AcGeVector3d axis = AcGeVector3d::kZAxis;
    if (rotated && markup.FindElem(L"rotate-pnt")) pivot = ReadPoint3d(markup);
    if (rotated && markup.FindElem(L"rotate-axis")) ReadVector(markup, axis);
    // A normal without length gives no direction, and the next step would divide by zero.
    if (normal.isZeroLength()) return CheckStatus(Acad::eInvalidInput, context);
    // Stretches the normal to the height: (0, 0, 2) with a size.z of 5 is multiplied by 2.5 and
    // becomes (0, 0, 5). A negative size.z turns it round.
    normal *= size.z / normal.length();

    AcDbPolyline profile;
    // The base is laid out around the origin in the XY plane: sides of 4 and 2 give (-2, -1), (-2,
    // 1), (2, 1) and (2, -1). The closed flag supplies the fourth side.
    const AcGePoint2d corners[] = {{-size.x / 2, -size.y / 2},
                                   {-size.x / 2, size.y / 2},
                                   {size.x / 2, size.y / 2},
                                   {size.x / 2, -size.y / 2}};
    for (unsigned int i = 0; i < 4; ++i) profile.addVertexAt(i, corners[i]);
    profile.setClosed(true);
    AcDbLine path(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin + normal);
    AcDbSweepOptions options;
    // The alignment turns the flat profile square to the path, which lets the same XY outline
    // serve any normal.
    options.setAlign(AcDbSweepOptions::kAlignSweepEntityToPath);
    options.setCheckIntersections(false);
    options.setBasePoint(AcGePoint3d::kOrigin);
    options.checkPathCurve(&path);
    std::unique_ptr<AcDb3dSolid> solid = NewSolid();
    if (!CheckStatus(solid->createSweptSolid(&profile, &path, options), context) ||
        !Moved(*solid, center, context))
        return false;
    // Turning comes after the move, so the pivot is a point in the same coordinates as the centre,
    // not relative to the box. A box at (10, 0, 0) turned by 90 degrees with the default pivot and
    // axis ends at (0, 10, 0).
    if (rotated &&
        !CheckStatus(solid->transformBy(AcGeMatrix3d::rotation(angle, axis, pivot)), context))
        return false;
    return Finish(markup, std::move(solid), entity, settings, context);
}

// The lines between consecutive points; a closed outline repeats its first point at the end.
bool CCreateRegionByPoints::Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity,
                                   const CEntOptItem* settings, CInstructionContext& context) {
    // The tag is popped only after the points have been read, so both errors in between are set
    // while it is still on the context.
    context.PushTag(L"vertexes");
    if (!markup.FindElem(L"vertexes")) return context.SetError(construct_error::kTagNotFound, 0);
    markup.IntoElem();
    std::vector<AcGePoint3d> points;
    while (markup.FindElem(L"point")) points.push_back(ReadPoint3d(markup));
    if (points.size() < 3) return context.SetError(construct_error::kTagNotFound, 0);
    markup.OutOfElem();
    context.PopTag();
    std::vector<std::unique_ptr<AcDbLine>> lines;
    AcDbVoidPtrArray curves;
    // Nothing joins the last point to the first, so n points give n - 1 lines: a triangle is
    // written A, B, C, A, four points for three lines.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        lines.push_back(std::make_unique<AcDbLine>(points[i], points[i + 1]));
        // The address stays valid when the vector grows, because only the owning pointers move,
        // not the lines.
        curves.append(lines.back().get());
    }
    MadeRegions regions;
    const Acad::ErrorStatus status = AcDbRegion::createFromCurves(curves, regions.array());
    // The status was kept so that the lines can be freed here on success and failure alike. The
    // addresses in curves are dead from this point on.
    lines.clear();
    if (!CheckStatus(status, context)) return false;
    std::unique_ptr<AcDbRegion> region = regions.takeFirst();
    if (region == nullptr) return context.SetError(construct_error::kMemory, 0);
    return Finish(markup, std::move(region), entity, settings, context);
}
