#pragma once
// The body of WL_COMP_EDITOR: the list editor on the drawing's compensators.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl::plan {

class CCompensator;

void ShowCompensatorEditor();
// The editor's row of a compensator: marking, type, ordinate text, the laying of the trace
// segment it stands on, and the sizes of its type in metres.
std::vector<CString> CompensatorRow(const CCompensator& compensator);

}  // namespace wl::plan
