#pragma once
// Creation of lines by kind and conversion of any line to a polyline.

#include "geometry/polyline2d/LineServices.h"

namespace kest::geometry {

class CPolyline;

// A copy of a polyline; any other line gives its vertices with the bulges it reports there.
void ToPolyline2d(CPolyline& target, const ILineServices& source);
// An empty line of the kind (owned by the caller); false, `line` untouched, for another type.
bool CreateLineOfType(int type, ILineServices*& line);

}  // namespace kest::geometry
