#pragma once
// Object snaps at a point of the current UCS. The layer offers the nearest-point snap
// ("NEA", "NEAR" or "NEAREST", any letter case, with or without the "_" of the English
// name): the nearest point on a curve within the aperture, a curve of a block reference
// counting as well.

#include "platform/db/data/ResBuf.h"

// RTNORM with the snapped point in the current UCS; RTERROR when nothing lies within the
// aperture, and for an empty mode or one this layer does not offer.
int acedOsnap(const ads_point point, const ACHAR* mode, ads_point result);
