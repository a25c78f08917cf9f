/*
 * Finds the point on a curve closest to a given point and answers it in the current UCS. acedOsnap
 * checks the mode, takes the point into world coordinates, and lets KeepNearest improve one
 * running best over the entities of the current space. The search works in world coordinates
 * throughout; only the winner is taken back.
 */
#include "platform/ed/selection/ObjectSnap.h"

#include <cmath>
#include <cwctype>
#include <memory>
#include <optional>
#include <string>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Curve.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/selection/EntityPick.h"

namespace {

// The editor's default aperture, in pixels either side of the cursor.
constexpr double kAperturePixels = 10.0;
constexpr std::wstring_view kNearest = L"NEAREST";
constexpr size_t kShortestModeName = 3;

// Any beginning of the word from three letters up will do: "_nea" becomes NEA and matches, while
// "NE" is too short and "NEARESTX" is no beginning of it. A null mode is refused before the string
// is built from it.
bool IsNearestMode(const ACHAR* mode) {
    if (mode == nullptr) return false;
    std::wstring name(mode);
    if (!name.empty() && name.front() == L'_') name.erase(0, 1);
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
    return name.size() >= kShortestModeName && kNearest.starts_with(name);
}

double PlanDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Candidate {
    AcGePoint3d point;
    double distance;
};

// Updates best when the entity offers something nearer within the aperture, and leaves it alone
// otherwise. Distance counts x and y alone, and on a tie the entity met first stays.
void KeepNearest(const AcDbEntity& entity, const AcGePoint3d& at, double aperture,
                 std::optional<Candidate>& best) {
    if (const AcDbCurve* curve = AcDbCurve::cast(&entity)) {
        AcGePoint3d closest;
        if (curve->getClosestPointTo(at, closest) != Acad::eOk) return;
        const double distance = PlanDistance(closest, at);
        if (distance <= aperture && (!best || distance < best->distance))
            best = Candidate{closest, distance};
        return;
    }
    const AcDbBlockReference* reference = AcDbBlockReference::cast(&entity);
    AcDbVoidPtrArray parts;
    if (reference == nullptr || reference->explode(parts) != Acad::eOk) return;
    // Exploding yields new entities that belong to the caller, so each is owned here and freed
    // after its turn. A nested block reference is handled by the recursion.
    for (void* part : parts) {
        const std::unique_ptr<AcDbEntity> owned(static_cast<AcDbEntity*>(part));
        KeepNearest(*owned, at, aperture, best);
    }
}

}  // namespace

int acedOsnap(const ads_point point, const ACHAR* mode, ads_point result) {
    if (!IsNearestMode(mode)) return RTERROR;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return RTERROR;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) return RTERROR;
    const AcGePoint3d at = platform::ed::UcsToWorld(point);
    // The aperture follows the zoom: with a view 100 units tall on 500 pixels, 10 pixels are 2
    // units.
    const double aperture = platform::ed::PixelsToWorld(kAperturePixels);
    std::optional<Candidate> best;
    for (const AcDbObjectId& id : space->entityIds()) {
        if (!id.isValid() || id.isErased()) continue;
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk) KeepNearest(*entity, at, aperture, best);
    }
    if (!best) return RTERROR;
    AcGeMatrix3d ucs;
    if (acedGetCurrentUCS(ucs) != Acad::eOk) return RTERROR;
    // Result is written after the last check that can fail, so it stays untouched on RTERROR.
    const AcGePoint3d inUcs = best->point.transformBy(ucs.inverse());
    result[0] = inUcs.x;
    result[1] = inUcs.y;
    result[2] = inUcs.z;
    return RTNORM;
}
