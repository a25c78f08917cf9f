#pragma once
// The body of WL_TRACE_EDITOR: the list editor on the drawing's trace segments.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl::plan {

class CTraceSegmentObject;

void ShowTraceEditor();

// A segment's row: section number, laying, the ends' coordinates to 4 decimals and the
// length in metres to 2, numbers with a decimal comma.
std::vector<CString> TraceEditorCells(const CTraceSegmentObject& segment);

}  // namespace wl::plan
