/*
 * Gives the surface base its constructors, destructor and assignment, which add no state to that
 * of CEntity3d.
 */
#include "geometry/Surface.h"

namespace kest::geometry {

CSurface::CSurface() = default;

CSurface::CSurface(CEntity3dImpl* imp) : CEntity3d(imp) {}

CSurface::CSurface(const CSurface& other) = default;

CSurface::~CSurface() = default;

CSurface& CSurface::operator=(const CSurface& other) = default;

}  // namespace kest::geometry
