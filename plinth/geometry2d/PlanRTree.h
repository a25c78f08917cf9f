#pragma once
// Boost.Geometry's R-tree with the corner and box of the plan, for the indexes of the plan's
// objects. Sources include it, never headers: the library is large.

// The geometry library still reaches the older spelling of one of its own headers.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace geometry::rtree {

namespace bgi = boost::geometry::index;

using Corner = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
using Box = boost::geometry::model::box<Corner>;

}  // namespace geometry::rtree
