#pragma once
// The other corner of a rectangle the user drags from a first corner, answered as a point.

#include "platform/db/data/ResBuf.h"

// As acedGetPoint with the rubber band anchored at `basePoint` (points in the current
// UCS); RTERROR without a base point.
int acedGetCorner(const ads_point basePoint, const ACHAR* prompt, ads_point result);
