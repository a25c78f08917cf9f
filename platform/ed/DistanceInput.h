#pragma once
// A distance prompt, answered from the same queue as the other prompts of Input.h.

#include "platform/ed/Input.h"

// A number typed, or a point: its distance from the base point, or, without one, from a
// second point asked next.
int acedGetDist(const ads_point basePoint, const ACHAR* prompt, ads_real* result);
