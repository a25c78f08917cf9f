#pragma once
// The body of WL_ISECT_EDITOR: the list editor on the drawing's intersections.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl::plan {

class CPlnIntersect;

void ShowIntersectEditor();
// The editor's row of the intersection: type, name, distance, ground line, diameters, X, Y.
std::vector<CString> IntersectEditorCells(const CPlnIntersect& intersect);

}  // namespace wl::plan
