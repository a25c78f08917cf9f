#pragma once
// The extended-data application under which every plan entity carries its object code.

#include "platform/base/strings/CString.h"

namespace wl::plan {

inline const CString& PlanMark() {
    static const CString mark(L"KEST_WL");
    return mark;
}

}  // namespace wl::plan
