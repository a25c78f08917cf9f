#pragma once
// A vertex of the trace graph: a distinct end point of the route segments.

#include "geometry/core/Point2d.h"

namespace wl {

class CVertex {
public:
    explicit CVertex(const kest::geometry::CPoint2d& pos) : pos(pos) {}

    const kest::geometry::CPoint2d& GetPos() const { return pos; }

private:
    kest::geometry::CPoint2d pos;
};

}  // namespace wl
