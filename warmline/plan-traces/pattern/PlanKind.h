#pragma once
// What the plan object pattern needs to know of a kind besides how it is stored: its row of
// the stored kinds, the data parts its driver handles, the first item of its parameter text,
// and the name the reactor's hint gives it.

#include "warmline/session/ObjectKinds.h"

namespace wl::plan {

struct PlanKind {
    const ObjectKind& stored;
    // Bits of CKestObject::DataType.
    int dataType;
    // The first item of the parameter text; its count stands one before.
    int tag;
    const wchar_t* hint;
};

}  // namespace wl::plan
