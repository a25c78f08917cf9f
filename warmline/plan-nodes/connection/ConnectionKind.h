#pragma once
// What a connection kind (consumer, source) adds to its point row: the option group with
// the keys of its template drawing, block and entity options, and whether its records stand
// for sources. Both kinds keep one record type, one stored map and one block driver.

#include "warmline/plan-traces/pattern/PointKind.h"

namespace wl::plan {

struct ConnectionKind : PointKind {
    const wchar_t* options;
    const wchar_t* templateOption;
    const wchar_t* blockOption;
    const wchar_t* entityOption;
    bool source;
};

}  // namespace wl::plan
