/*
 * Makes regions from closed polylines and checks their area, how points lie to them and how they
 * follow a transform. Outlines are built from short vertex lists, turned into regions by a helper
 * that takes ownership of the results, and then handed to a brep that tells inside, boundary and
 * outside apart. The main shape is a square with a half circle on one side, so a lost or reversed
 * arc shows both in the area and in the point checks. The last test covers input that yields no
 * region.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/db/entities/Brep.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/ge/Scale.h"

namespace {

// The bulge shapes the segment that leaves this vertex. The lists below rely on the order of the
// fields.
struct Vertex {
    double x, y, bulge;
};

std::unique_ptr<AcDbPolyline> Outline(const std::vector<Vertex>& vertices, bool closed = true) {
    auto polyline = std::make_unique<AcDbPolyline>();
    for (const Vertex& v : vertices)
        polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
    polyline->setClosed(closed);
    return polyline;
}

// The regions come back as plain pointers that the caller must free, so they are taken over
// whatever the status is. They are added to out without clearing it, and the curve stays with the
// caller.
Acad::ErrorStatus MakeRegions(AcDbEntity* curve, std::vector<std::unique_ptr<AcDbRegion>>& out) {
    AcDbVoidPtrArray curves;
    curves.append(curve);
    AcDbVoidPtrArray regions;
    const Acad::ErrorStatus es = AcDbRegion::createFromCurves(curves, regions);
    for (int i = 0; i < regions.length(); ++i)
        out.emplace_back(static_cast<AcDbRegion*>(regions[i]));
    return es;
}

TEST(Region, AClosedOutlineEnclosesItsAreaWithTheArcs) {
    // A 10 x 10 square whose right side bulges out into a half circle.
    const auto outline = Outline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}});
    std::vector<std::unique_ptr<AcDbRegion>> regions;
    ASSERT_EQ(MakeRegions(outline.get(), regions), Acad::eOk);
    ASSERT_EQ(regions.size(), 1u);
    double area = 0.0;
    ASSERT_EQ(regions[0]->getArea(area), Acad::eOk);
    // The half circle has a radius of 5 and adds 25 * pi / 2 = 12.5 * pi, about 39.27, to the
    // square's 100.
    EXPECT_NEAR(area, 100 + 12.5 * 3.14159265358979, 1e-9);
    AcBrBrep brep;
    ASSERT_EQ(brep.set(*regions[0]), AcBr::eOk);
    struct Case {
        AcGePoint3d point;
        AcBr::Relation relation;
    };
    // (14, 5) is inside only because of the arc. (14.9, 9) is within the shape's bounding box but
    // about 6.3 from the arc's centre (10, 5), so it is outside. A point 1e-9 off an edge already
    // counts as outside, and so does one above the plane.
    for (const Case& c : {Case{{5, 5, 0}, AcBr::kInside}, Case{{14, 5, 0}, AcBr::kInside},
                          Case{{15, 5, 0}, AcBr::kBoundary}, Case{{16, 5, 0}, AcBr::kOutside},
                          Case{{0, 5, 0}, AcBr::kBoundary}, Case{{10, 10, 0}, AcBr::kBoundary},
                          Case{{-1e-9, 5, 0}, AcBr::kOutside}, Case{{5, 5, 1}, AcBr::kOutside},
                          Case{{14.9, 9, 0}, AcBr::kOutside}}) {
        AcBr::Relation relation = AcBr::kUnknown;
        ASSERT_EQ(brep.getPointRelationToBrep(c.point, relation), AcBr::eOk);
        EXPECT_EQ(relation, c.relation) << c.point.x << " " << c.point.y << " " << c.point.z;
    }
}

TEST(Region, ItsOutlineFollowsATransformAndKeepsItsBulgeOutward) {
    struct Case {
        const char* name;
        AcGeMatrix3d matrix;
    };
    // The mirror reverses the direction in which the outline runs, so the arc stays outward only
    // if its bulge changes sign too. The tilt takes the region out of the XY plane.
    const Case cases[] = {
        {"move", AcGeMatrix3d::translation({3, -2, 1.5})},
        {"turn and scale",
         AcGeMatrix3d::rotation(0.6, AcGeVector3d::kZAxis, {1, 2, 0}) * AcGeMatrix3d::scaling(2.0)},
        {"mirror", AcGeMatrix3d::scaling(AcGeScale3d(-1, 1, 1))},
        {"tilt", AcGeMatrix3d::rotation(1.1, AcGeVector3d(1, 1, 0).normal())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outline = Outline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}});
        std::vector<std::unique_ptr<AcDbRegion>> regions;
        ASSERT_EQ(MakeRegions(outline.get(), regions), Acad::eOk);
        AcDbRegion& region = *regions[0];
        ASSERT_EQ(region.transformBy(c.matrix), Acad::eOk);
        const double scale = c.matrix.scale();
        double area = 0.0;
        region.getArea(area);
        // Area grows with the square of the scale: the factor of 2 makes it four times as large,
        // and the other matrices leave it as it was.
        EXPECT_NEAR(area, (100 + 12.5 * 3.14159265358979) * scale * scale, 1e-9);
        // The half circle's far point, (15, 5) before, lies where the matrix takes it.
        AcBrBrep brep;
        ASSERT_EQ(brep.set(region), AcBr::eOk);
        for (const AcGePoint3d& point : {AcGePoint3d(15, 5, 0), AcGePoint3d(0, 0, 0)}) {
            AcBr::Relation relation = AcBr::kUnknown;
            ASSERT_EQ(brep.getPointRelationToBrep(c.matrix * point, relation), AcBr::eOk);
            EXPECT_EQ(relation, AcBr::kBoundary) << point.x;
        }
        // This point was 4 beyond the square's right side, so it is inside only if the half circle
        // still bulges outward.
        AcBr::Relation inside = AcBr::kUnknown;
        brep.getPointRelationToBrep(c.matrix * AcGePoint3d(14, 5, 0), inside);
        EXPECT_EQ(inside, AcBr::kInside);
    }
    const auto outline = Outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    std::vector<std::unique_ptr<AcDbRegion>> regions;
    ASSERT_EQ(MakeRegions(outline.get(), regions), Acad::eOk);
    // A stretch along one axis would turn arcs into ellipses, and it is refused even for this
    // triangle, which has no arcs.
    EXPECT_EQ(regions[0]->transformBy(AcGeMatrix3d::scaling(AcGeScale3d(2, 1, 1))),
              Acad::eCannotScaleNonUniformly);
}

TEST(Region, OutlinesThatEncloseNothingOrCrossThemselvesMakeNoRegion) {
    struct Case {
        std::vector<Vertex> vertices;
        bool closed;
        Acad::ErrorStatus status;
    };
    // In order: an outline that crosses itself, two points that enclose nothing, an outline left
    // open, and one that runs back over its first edge from (5, 0) to (2, 0). The last one repeats
    // its first point at the end, which is allowed and still gives a single region.
    for (const Case& c :
         {Case{{{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, true, Acad::eInvalidInput},
          Case{{{0, 0, 0}, {5, 0, 0}}, true, Acad::eInvalidInput},
          Case{{{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, false, Acad::eInvalidInput},
          Case{{{0, 0, 0}, {5, 0, 0}, {2, 0, 0}, {2, 3, 0}}, true, Acad::eInvalidInput},
          Case{{{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 0, 0}}, true, Acad::eOk}}) {
        const auto outline = Outline(c.vertices, c.closed);
        std::vector<std::unique_ptr<AcDbRegion>> regions;
        EXPECT_EQ(MakeRegions(outline.get(), regions), c.status) << c.vertices.size();
        EXPECT_EQ(regions.size(), c.status == Acad::eOk ? 1u : 0u);
    }
    // A lone line is a chain that does not close; an arc is a kind regions are not made of.
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    std::vector<std::unique_ptr<AcDbRegion>> regions;
    EXPECT_EQ(MakeRegions(&line, regions), Acad::eInvalidInput);
    AcDbArc arc(AcGePoint3d(0, 0, 0), 1, 0, 3);
    EXPECT_EQ(MakeRegions(&arc, regions), Acad::eNotImplementedYet);
    EXPECT_TRUE(regions.empty());
    AcBrBrep brep;
    EXPECT_EQ(brep.set(line), AcBr::eUnsuitableTopology);
    AcBr::Relation relation = AcBr::kUnknown;
    // The failed set leaves the brep without a shape, so a question about a point is refused too.
    EXPECT_EQ(brep.getPointRelationToBrep(AcGePoint3d(), relation), AcBr::eUninitialisedObject);
}

}  // namespace
