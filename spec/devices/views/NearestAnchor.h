#pragma once
// The anchor pair of a device nearest to a point of the drawing: what a new device joins.

#include "spec/construction/device/Armature.h"

// Appends the pair (anchor, then its direction point, in block coordinates) whose anchor
// lies nearest to the world point, the first of equally near ones, and gives the device's
// block transform; a device without anchors adds nothing and leaves the transform.
void TakeNearestAnchor(const CArmature& device, const AcGePoint3d& point,
                       AcArray<AcGePoint3d>& pair, AcGeMatrix3d& transform);
