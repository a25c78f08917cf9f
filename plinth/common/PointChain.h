#pragma once
// Point lists as result-buffer chains, for polygon and fence selections.

#include "platform/db/data/ResBuf.h"
#include "platform/ge/Point3d.h"

// One 3D-point node per point, in order; null when a node cannot be made.
resbuf* pointChainOf(const AcGePoint3dArray& points);
