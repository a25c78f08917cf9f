#pragma once
// Whether an entity's plan meets a fence, lies inside a window polygon or crosses one.
// The outlines are world points, seen from above; an entity whose plan is not known by its
// segments and arcs is taken by the outline of its extents.

#include <optional>
#include <vector>

#include "platform/db/entities/Entity.h"
#include "platform/ge/Extents.h"
#include "platform/ge/Point3d.h"

namespace platform::ed {

bool CrossesFence(const AcDbEntity& entity, const std::vector<AcGePoint3d>& fence);
bool InsidePolygon(const AcDbEntity& entity, const std::vector<AcGePoint3d>& polygon);
// Inside, or meeting its outline.
bool CrossesPolygon(const AcDbEntity& entity, const std::vector<AcGePoint3d>& polygon);
// The same tests with the entity's extents already read (nullopt where it has none), so that
// the many windows of one selection read them once.
bool InsidePolygon(const AcDbEntity& entity, const std::optional<AcDbExtents>& box,
                   const std::vector<AcGePoint3d>& polygon);
bool CrossesPolygon(const AcDbEntity& entity, const std::optional<AcDbExtents>& box,
                    const std::vector<AcGePoint3d>& polygon);
// The even-odd rule on the plan.
bool PointInPlanPolygon(const AcGePoint3d& point, const std::vector<AcGePoint3d>& polygon);
// The entity's extents, else the box of what it draws of its own; nullopt where it has neither.
std::optional<AcDbExtents> ExtentsOf(const AcDbEntity& entity);
// The window of two corners given in the current UCS, as a world polygon.
std::vector<AcGePoint3d> WindowPolygon(const double* first, const double* second);

// Whether the entity's plan passes through the square of half side `reach` round the point:
// nullopt for an entity whose plan is not known by its segments and arcs.
std::optional<bool> PassesNear(const AcDbEntity& entity, const AcGePoint3d& point, double reach);

}  // namespace platform::ed
