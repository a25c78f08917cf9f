#pragma once
// Where sliding supports stand on one straight span: none on a span no longer than the step,
// one in the middle up to twice the step, then two, three, and beyond that pairs kept off
// each end by the options "koef1" and "koef2" with the rest spread evenly just under the step
// apart. The model build and the plan arrangement share it.

#include <vector>

#include "geometry/core/Point2d.h"

namespace wl::plan {

// first + (second - first)·t, coordinate by coordinate, into the output.
kest::geometry::CPoint2d& InterpolatePoint(kest::geometry::CPoint2d& point,
                                           const kest::geometry::CPoint2d& first,
                                           const kest::geometry::CPoint2d& second, double t);

// The positions in the order the rule makes them (the end pairs first), not sorted; none
// for a step that is not positive.
std::vector<kest::geometry::CPoint2d> ArrangeSupportsOnSpan(const kest::geometry::CPoint2d& start,
                                                            const kest::geometry::CPoint2d& end,
                                                            double spacing);

}  // namespace wl::plan
