#pragma once
// A place inside a cell: a distance along it from its base point, and a depth below its top
// edge given by the edge it is measured from.

#include "dezudi/DezudiTypes.h"

namespace dezudi {

struct Point {
    Point() = default;
    Point(double along, VerticalMode from, double by) : x(along), mode(from), offset(by) {}

    // Below the top edge of a cell of that height; an unknown mode measures from the top.
    double DepthIn(double height) const;

    double x = 0.0;
    VerticalMode mode = Middle;
    double offset = 0.0;
};

// The depth below the top edge of a cell of that height for a mode and an offset.
double DepthIn(double height, int mode, double offset);

}  // namespace dezudi
