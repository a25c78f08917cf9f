#pragma once
// Plan points for the plan-geometry tests: arrays from lists and their JSON form for the
// oracle scripts.

#include <string>
#include <vector>

#include "platform/db/testing/Json.h"
#include "platform/ge/Point2d.h"

namespace plinthtest {

inline AcGePoint2dArray Points(const std::vector<AcGePoint2d>& points) {
    AcGePoint2dArray array;
    for (const AcGePoint2d& point : points) array.append(point);
    return array;
}

inline std::string Plan(const AcGePoint2d& p) {
    return dbtest::json::Array({dbtest::json::Number(p.x), dbtest::json::Number(p.y)});
}

inline std::string PlanArray(const AcGePoint2dArray& points) {
    std::vector<std::string> items;
    for (int i = 0; i < points.length(); ++i) items.push_back(Plan(points[i]));
    return dbtest::json::Array(items);
}

}  // namespace plinthtest
