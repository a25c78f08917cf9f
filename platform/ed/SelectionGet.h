#pragma once
// Selecting entities into a new set by a mode and a filter.

#include "platform/db/data/ResBuf.h"

// Mode "_X" (or "X"): every entity of the working drawing's model space and layouts that
// passes `filter` (null: every one), in that order. RTNORM with a new set in `set`, which
// the caller frees; RTERROR when nothing passes, for a filter that is not well formed, or a
// mode this session cannot answer. Without a mode the user picks at the "Select objects:"
// prompt and the set keeps what passes the filter; RTCAN when the user cancels. The points
// are not used.
int acedSSGet(const ACHAR* mode, const void* point1, const void* point2, const resbuf* filter,
              ads_name set);
