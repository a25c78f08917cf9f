#include "import/topoplanobj/imp/ObjectFields.h"

namespace topo::model::imp {
namespace {

std::vector<AcGePoint3d> Flat(const point2d_array& points) {
    std::vector<AcGePoint3d> flat;
    for (const AcGePoint2d& point : points) flat.emplace_back(point.x, point.y, 0.0);
    return flat;
}

point2d_array Plan(const std::vector<AcGePoint3d>& points) {
    point2d_array plan;
    for (const AcGePoint3d& point : points) plan.emplace_back(point.x, point.y);
    return plan;
}

// The point at `index` of the first contour; the origin when it has none.
AcGePoint3d PointAt(const Contours& contours, std::size_t index) {
    if (contours.empty() || contours.front().size() <= index) return AcGePoint3d();
    return contours.front()[index];
}

}  // namespace

Contours ToContours(const point_metric& metric) { return {{metric.position}}; }

Contours ToContours(const vector_metric& metric) { return {{metric.position, metric.direction}}; }

Contours ToContours(const polygon2d& metric) {
    Contours contours;
    for (const point2d_array& contour : metric.contours) contours.push_back(Flat(contour));
    return contours;
}

Contours ToContours(const point2d_array& metric) { return {Flat(metric)}; }

template <>
point_metric FromContours<point_metric>(const Contours& contours) {
    return {PointAt(contours, 0)};
}

template <>
vector_metric FromContours<vector_metric>(const Contours& contours) {
    return {PointAt(contours, 0), PointAt(contours, 1)};
}

template <>
polygon2d FromContours<polygon2d>(const Contours& contours) {
    polygon2d polygon;
    for (const auto& contour : contours) polygon.contours.push_back(Plan(contour));
    return polygon;
}

template <>
point2d_array FromContours<point2d_array>(const Contours& contours) {
    return contours.empty() ? point2d_array() : Plan(contours.front());
}

}  // namespace topo::model::imp
