#pragma once
// One project of the solution: its file and the drawings it lists.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

struct ProjectEntry {
    CString projectPath;
    CString treeName;
    std::vector<CString> drawings;
};

}  // namespace wl
