/*
 * Defines the destructors of surface classes whose default constructors are deleted.
 */
#include "geometry/curves/NamedSurfaces.h"

namespace kest::geometry {

CBoundedPlane::~CBoundedPlane() = default;

CCone::~CCone() = default;

CCylinder::~CCylinder() = default;

CSphere::~CSphere() = default;

}  // namespace kest::geometry
