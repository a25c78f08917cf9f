#pragma once
// Where two parallel cylinders meet: the prism over the lens their discs share, as long as
// the stretch of axis both cover. Closed formulas stand in for a solid modeller here.

namespace tracing {

struct Lens {
    double area = 0.0;
    double perimeter = 0.0;
};

// The common part of two discs whose centres lie `distance` apart; empty when they only touch
// or either radius is not positive.
Lens DiscsLens(double radius1, double radius2, double distance);

// The surface area of the common solid: both lens faces and the side; none for a stretch that
// is not positive.
double ParallelCylindersOverlapArea(double radius1, double radius2, double axisDistance,
                                    double commonLength);

}  // namespace tracing
