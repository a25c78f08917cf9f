#pragma once
// Picking one entity at the command line: the user types the point to pick at ("x,y[,z]",
// current UCS); the entity under it within the pick box is taken, the topmost (last
// drawn) when several are there.

#include <optional>

#include "platform/db/data/ResBuf.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Entity.h"
#include "platform/ge/Extents.h"
#include "platform/ge/Matrix3d.h"

// RTNORM with the entity and the point picked; RTERROR with ERRNO 7 when nothing is
// there and 52 for Enter; RTKWORD for a keyword of acedInitGet; RTCAN when cancelled.
int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point point);

namespace platform::ed {

// A length on screen, in pixels, as a length in the drawing at the current view.
double PixelsToWorld(double pixels);

// The pick box about a world point at the current view, seen along the current UCS's Z axis.
class PickBox {
public:
    explicit PickBox(const AcGePoint3d& world);

    bool Hits(const AcDbEntity& entity) const;
    // The same with the entity's extents already read (nullopt where it has none): seen along
    // the world's Z axis, an entity whose extents lie off the box is missed without a finer
    // test, so that the many picks of one selection test only what lies about each.
    bool Hits(const AcDbEntity& entity, const std::optional<AcDbExtents>& box) const;

private:
    AcGePoint3d m_at;
    double m_tolerance;
    AcGeMatrix3d m_ucs;
    bool m_plan;
};

// The topmost entity of the current space within the pick box of a world point; null
// when none is there.
AcDbObjectId TopmostEntityAt(AcDbDatabase* database, const AcGePoint3d& world);

}  // namespace platform::ed
