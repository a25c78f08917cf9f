#pragma once
// Selecting entities into a new set by a mode and a filter.

#include "platform/db/data/ResBuf.h"

// The modes, "_" before each optional, in any letter case:
//   "X", "A": every entity of the working drawing's model space and layouts, in that order;
//   "I": the pickfirst selection; "L": the last entity of the current space; "P": what the
//   last editing command worked on;
//   "W", "C": inside, or inside and crossing, the window of the corners `point1` and
//   `point2` (ads_point, current UCS); "B": "W" when the first corner is left of the
//   second, "C" otherwise;
//   "WP", "CP", "F": inside or crossing the polygon, or meeting the fence, whose points
//   `point1` holds as a chain of RT3DPOINT or RTPOINT buffers (current UCS);
//   switches only (":$", ":S", ":K", ":?", ":L" and the others the editor knows, each a
//   sign and a letter): the user picks at the "Select objects:" prompt, or, with `point1`
//   and without ":$", the entity at that point. ":$" takes the two prompts (select, remove)
//   as an array of two texts in `point1`; ":S" ends with the first pick; ":K" offers the
//   keywords of `point2` (a text) to the keyword callback and ":?" other answers to the
//   other callback; ":L" leaves out entities on locked layers.
// No mode is the interactive choice with the editor's prompts. In a command flagged
// ACRX_CMD_USEPICKSET the first interactive choice takes the pickfirst selection instead,
// without asking, when its entities pass the filter (exactly one for ":S").
// RTNORM with a new set in `set`, which the caller frees, of the entities that pass
// `filter` (null: every one); RTERROR when nothing passes, for a filter that is not well
// formed, or a mode this session does not know; RTCAN when the user cancels.
int acedSSGet(const ACHAR* mode, const void* point1, const void* point2, const resbuf* filter,
              ads_name set);

// Called with the keyword the user typed, or any other answer; the buffers returned, which
// the editor releases, may name a set (RTPICKS, freed after) whose entities join the
// choice, or give a text (RTSTR) to show.
using SelectionCallback = resbuf* (*)(const ACHAR* input);

int acedSSSetKwordCallbackPtr(SelectionCallback callback);
int acedSSGetKwordCallbackPtr(SelectionCallback* callback);
int acedSSSetOtherCallbackPtr(SelectionCallback callback);
int acedSSGetOtherCallbackPtr(SelectionCallback* callback);
