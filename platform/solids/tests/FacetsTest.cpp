// The faceted form of a body, read from the modeler's triangulation: a box comes out as its
// eight corners and twelve outward triangles. Wrong corners here mean the triangulation
// headers the build uses do not match the installed library.

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <algorithm>

#include "platform/solids/imp/ShapeFacets.h"

namespace {

double EnclosedVolume(const platform::db::FacetedBody& body) {
    double total = 0.0;
    for (const std::vector<int>& polygon : body.polygons) {
        const AcGeVector3d a = body.points[polygon[0]].asVector();
        for (size_t i = 1; i + 1 < polygon.size(); ++i)
            total += a.dotProduct(body.points[polygon[i]].asVector().crossProduct(
                body.points[polygon[i + 1]].asVector()));
    }
    return total / 6.0;
}

TEST(Facets, OfABoxAreItsCornersAndOutwardTriangles) {
    const platform::db::FacetedBody body =
        platform::solids::FacetsOf(BRepPrimAPI_MakeBox(10, 20, 5).Shape(), false);
    ASSERT_EQ(body.points.size(), 8u);
    EXPECT_EQ(body.polygons.size(), 12u);
    for (const AcGePoint3d& corner : body.points) {
        EXPECT_TRUE(corner.x == 0 || corner.x == 10) << corner.x;
        EXPECT_TRUE(corner.y == 0 || corner.y == 20) << corner.y;
        EXPECT_TRUE(corner.z == 0 || corner.z == 5) << corner.z;
    }
    EXPECT_DOUBLE_EQ(EnclosedVolume(body), 1000.0);
}

TEST(Facets, OfNoBodyAreNone) {
    EXPECT_TRUE(platform::solids::FacetsOf(TopoDS_Shape(), false).empty());
}

}  // namespace
