#pragma once
// The pieces of a drawn cross-section besides its devices and dimensions: the round mask
// under a pipe, the two centre lines across it, and measuring and moving the drawn entities in
// the user's coordinate system. Points are section millimetres, drawn at the scale.

#include "bom/construction/ConstructRecords.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Extents.h"
#include "platform/ge/Matrix3d.h"

class CDeviceOpt;

namespace wl {

// The product, GOST and view that draw the mask, with the instruction of a circle of
// 37 points and the first again, for the diameter.
cdView RoundWipeoutView(double diameter);
// Under the pipe drawn after it, with the "cut-opt" options; false when it cannot be drawn.
bool DrawRoundWipeout(AcDbObjectId& id, double diameter, const AcGePoint3d& point,
                      const AcGeMatrix3d& ucs, double scale);
// Two lines of half the length through the point in "ACAD_ISO10W100", loaded from "acad.lin"
// when the drawing lacks it (none without it); their ids are appended.
void DrawCentreLines(AcDbObjectIdArray& ids, const AcGePoint3d& point, double halfLength,
                     const AcGeMatrix3d& ucs, double scale);

// Adds each entity's extents in the UCS; false at the first that cannot be measured.
bool AddUcsExtents(const AcDbObjectIdArray& ids, const AcGeMatrix3d& ucs, AcDbExtents& extents);
// By the world vector from the UCS corner to the world point; entities that do not open
// are skipped.
void MoveEntities(const AcDbObjectIdArray& ids, const AcGePoint3d& ucsCorner,
                  const AcGePoint3d& worldBase, const AcGeMatrix3d& ucs);

}  // namespace wl
