#include "platform/ed/selection/EntityPick.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/db/database/Database.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Curve.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/ErrorNumber.h"
#include "platform/ed/Input.h"
#include "platform/ed/SessionVariables.h"
#include "platform/ed/selection/OwnGraphicsPick.h"
#include "platform/ed/selection/SelectionGeometry.h"

namespace {

// The pick box is this many pixels on either side of the cursor; without a window the
// view is taken as this many pixels tall.
constexpr double kPickBoxPixels = 3.0;
constexpr double kViewPixelsWithoutWindow = 1000.0;

double PlanDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool HitsInPlan(const AcDbEntity& entity, const AcGePoint3d& at, double tolerance);

// A block reference is met on its attributes and on its block's entities where it places them:
// the point is taken into the block, the tolerance by the reference's least scale.
bool HitsBlockReference(const AcDbBlockReference& reference, const AcGePoint3d& at,
                        double tolerance) {
    for (const AcDbObjectId& id : reference.attributeIds()) {
        AcDbObjectPointer<AcDbEntity> attribute(id, AcDb::kForRead);
        if (attribute.openStatus() == Acad::eOk && HitsInPlan(*attribute, at, tolerance))
            return true;
    }
    AcDbObjectPointer<AcDbBlockTableRecord> block(reference.blockTableRecord(), AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return false;
    const AcGeMatrix3d placing = reference.blockTransform();
    AcGePoint3d origin;
    AcGeVector3d xAxis;
    AcGeVector3d yAxis;
    AcGeVector3d zAxis;
    placing.getCoordSystem(origin, xAxis, yAxis, zAxis);
    const double scale = std::min(xAxis.length(), yAxis.length());
    if (!(scale > 0.0)) return false;
    const AcGePoint3d inside = AcGePoint3d(at).transformBy(placing.inverse());
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbObjectPointer<AcDbEntity> part(id, AcDb::kForRead);
        if (part.openStatus() == Acad::eOk && HitsInPlan(*part, inside, tolerance / scale))
            return true;
    }
    return false;
}

// The entity as seen along the UCS's Z axis: a plan of segments and arcs where it has one,
// else its nearest point, else what it draws of its own or what its block holds, else its
// extents.
bool HitsInPlan(const AcDbEntity& entity, const AcGePoint3d& at, double tolerance) {
    if (const std::optional<bool> near = platform::ed::PassesNear(entity, at, tolerance))
        return *near;
    if (const AcDbCurve* curve = AcDbCurve::cast(&entity)) {
        AcGePoint3d closest;
        return curve->getClosestPointTo(at, closest) == Acad::eOk &&
               PlanDistance(closest, at) <= tolerance;
    }
    if (const std::optional<bool> drawn = platform::ed::HitsOwnGraphics(entity, at, tolerance))
        return *drawn;
    if (const AcDbBlockReference* reference = AcDbBlockReference::cast(&entity))
        return HitsBlockReference(*reference, at, tolerance);
    AcDbExtents box;
    if (entity.getGeomExtents(box) != Acad::eOk) return false;
    return at.x >= box.minPoint().x - tolerance && at.x <= box.maxPoint().x + tolerance &&
           at.y >= box.minPoint().y - tolerance && at.y <= box.maxPoint().y + tolerance;
}

// A UCS tilted against the world sees the entity through a copy placed in its own frame.
bool HitsAcross(const AcDbEntity& entity, const AcGePoint3d& at, double tolerance,
                const AcGeMatrix3d& ucs) {
    const AcGeMatrix3d toUcs = ucs.inverse();
    AcDbEntity* copy = nullptr;
    if (entity.getTransformedCopy(toUcs, copy) != Acad::eOk) return false;
    const std::unique_ptr<AcDbEntity> placed(copy);
    return HitsInPlan(*placed, AcGePoint3d(at).transformBy(toUcs), tolerance);
}

AcGeMatrix3d CurrentUcs() {
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    return ucs;
}

}  // namespace

namespace platform::ed {

double PixelsToWorld(double pixels) {
    const View& view = sessionVariables().view;
    const double height = view.heightPixels > 0 ? view.heightPixels : kViewPixelsWithoutWindow;
    return pixels * view.height / height;
}

PickBox::PickBox(const AcGePoint3d& world)
    : m_at(world), m_tolerance(PixelsToWorld(kPickBoxPixels)), m_ucs(CurrentUcs()) {
    m_plan =
        AcGeVector3d(AcGeVector3d::kZAxis).transformBy(m_ucs).isParallelTo(AcGeVector3d::kZAxis);
}

bool PickBox::Hits(const AcDbEntity& entity) const {
    return m_plan ? HitsInPlan(entity, m_at, m_tolerance)
                  : HitsAcross(entity, m_at, m_tolerance, m_ucs);
}

bool PickBox::Hits(const AcDbEntity& entity, const std::optional<AcDbExtents>& box) const {
    if (m_plan && box) {
        // What lies within the tolerance of the point lies on the entity, so in its extents;
        // the margin keeps what rounding puts on the box's edge.
        const double reach =
            m_tolerance + 1e-9 * std::max({1.0, std::fabs(m_at.x), std::fabs(m_at.y)});
        if (m_at.x < box->minPoint().x - reach || m_at.x > box->maxPoint().x + reach ||
            m_at.y < box->minPoint().y - reach || m_at.y > box->maxPoint().y + reach)
            return false;
    }
    return Hits(entity);
}

AcDbObjectId TopmostEntityAt(AcDbDatabase* database, const AcGePoint3d& at) {
    AcDbObjectId found;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) return found;
    const PickBox pick(at);
    for (const AcDbObjectId& id : space->entityIds()) {
        if (!id.isValid() || id.isErased()) continue;
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk && pick.Hits(*entity)) found = id;
    }
    return found;
}

}  // namespace platform::ed

int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point point) {
    int& errorNumber = platform::ed::errorNumber();
    ads_point picked = {0.0, 0.0, 0.0};
    const int status = acedGetPoint(nullptr, prompt, picked);
    if (status == RTNONE) {
        errorNumber = platform::ed::kErrnoNullInput;
        return RTERROR;
    }
    if (status != RTNORM) return status;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return RTERROR;
    const AcDbObjectId id =
        platform::ed::TopmostEntityAt(database, platform::ed::UcsToWorld(picked));
    if (id.isNull() || acdbGetAdsName(entity, id) != Acad::eOk) {
        errorNumber = platform::ed::kErrnoPickedNothing;
        return RTERROR;
    }
    for (int i = 0; i < 3; ++i) point[i] = picked[i];
    return RTNORM;
}
