/*
 * Defines the special members of the flat-surface base, passing an implementation pointer on to
 * CSurface and defaulting the rest.
 */
#include "geometry/PlanarEnt.h"

namespace kest::geometry {

CPlanarEnt::CPlanarEnt() = default;

CPlanarEnt::CPlanarEnt(CEntity3dImpl* imp) : CSurface(imp) {}

CPlanarEnt::CPlanarEnt(const CPlanarEnt& other) = default;

CPlanarEnt::~CPlanarEnt() = default;

CPlanarEnt& CPlanarEnt::operator=(const CPlanarEnt& other) = default;

}  // namespace kest::geometry
