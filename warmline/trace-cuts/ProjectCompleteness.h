#pragma once
// What a project lacks before the editor lets it be drawn: a net's marking, or the GOST of a
// net device (insulation may stay empty) or of a building device.

#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

// The first lack as the editor tells it, or an empty text when the project is complete.
CString FirstLackOf(const CTraceCutProject& project);

}  // namespace wl
