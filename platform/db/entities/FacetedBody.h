#pragma once
// A body as plane polygons: the form in which a drawing holds a solid or surface that the
// drawing's modeler made. Each polygon runs counter-clockwise seen from the side its normal
// points to, outwards for a solid; its corners are indices into `points`.

#include <vector>

#include "platform/ge/Point3d.h"

namespace platform::db {

struct FacetedBody {
    std::vector<AcGePoint3d> points;
    std::vector<std::vector<int>> polygons;
    // A surface encloses nothing: its faces have two sides.
    bool open = false;

    bool empty() const { return polygons.empty(); }
};

}  // namespace platform::db
