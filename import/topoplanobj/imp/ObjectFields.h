#pragma once
// The stored form of a metric: contours of points, whatever its kind.

#include <vector>

#include "import/topoplanobj/Metrics.h"

namespace topo::model::imp {

using Contours = std::vector<std::vector<AcGePoint3d>>;

Contours ToContours(const point_metric& metric);
Contours ToContours(const vector_metric& metric);
Contours ToContours(const polygon2d& metric);
Contours ToContours(const point2d_array& metric);

template <class Metric>
Metric FromContours(const Contours& contours);

template <>
point_metric FromContours<point_metric>(const Contours& contours);
template <>
vector_metric FromContours<vector_metric>(const Contours& contours);
template <>
polygon2d FromContours<polygon2d>(const Contours& contours);
template <>
point2d_array FromContours<point2d_array>(const Contours& contours);

}  // namespace topo::model::imp
