#pragma once
// A body as plane triangles, close to its surfaces: no point of a triangle is further from
// the surface than a thousandth of the body's size, and neighbouring triangles turn by at
// most 0.1 radian. Corners shared by faces are one point.

#include <TopoDS_Shape.hxx>

#include "platform/db/entities/FacetedBody.h"

namespace platform::solids {

platform::db::FacetedBody FacetsOf(const TopoDS_Shape& shape, bool open);

}  // namespace platform::solids
