#pragma once
// The modeler's wires and faces of the drawing's profiles: lines, arcs, circles, lightweight
// polylines (their arcs from the bulges) and regions.

#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <optional>

#include "platform/db/entities/Entity.h"

namespace platform::solids {

// The entity's outline as one wire; none for a kind that has none.
std::optional<TopoDS_Wire> WireOf(const AcDbEntity& entity);
// The plane area a closed profile encloses; none for an open or unknown one.
std::optional<TopoDS_Face> FaceOf(const AcDbEntity& entity);
// The normal of a plane profile that has one of its own (a region, polyline, circle or arc).
std::optional<AcGeVector3d> NormalOf(const AcDbEntity& entity);
// Whether the profile bounds an area (a region or a closed curve).
bool IsClosedProfile(const AcDbEntity& entity);

}  // namespace platform::solids
