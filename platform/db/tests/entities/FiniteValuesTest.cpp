/*
 * Checks that setters and transforms refuse NaN and infinity with eInvalidInput and leave the
 * entity as it was. A table pairs each setter call with a look at the value it could have spoiled,
 * and one loop runs the pairs in order. The rows share a few entities, so a bad value that got in
 * could also fail later rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"

namespace {

// Every ordered comparison with NaN is false, so a range test such as radius <= 0 does not catch
// it. Infinity passes that test too, being greater than zero.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One row of the table: the label goes into failure messages, and set must run before unchanged is
// asked.
struct Setter {
    const char* what;
    std::function<Acad::ErrorStatus()> set;
    // What the entity still holds afterwards.
    std::function<bool()> unchanged;
};

TEST(FiniteValues, SettersRefuseWhatIsNotANumberAndKeepTheOldValue) {
    AcDbLine line(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2);
    AcDbArc arc(AcGePoint3d::kOrigin, 1, 0.5, 1.5);
    AcDbPolyline polyline;
    // With one vertex present, index 1 is a valid place to append, so the refusals below are due
    // to the coordinates or the bulge and not to the index.
    polyline.addVertexAt(0, AcGePoint2d(0, 0));
    AcDbBlockReference reference;
    // The lambdas capture the entities by reference, so the table must not outlive them.
    const Setter setters[] = {
        {"line start", [&] { return line.setStartPoint(AcGePoint3d(kNaN, 0, 0)); },
         [&] { return line.startPoint() == AcGePoint3d(1, 2, 3); }},
        {"line end", [&] { return line.setEndPoint(AcGePoint3d(0, kInfinity, 0)); },
         [&] { return line.endPoint() == AcGePoint3d(4, 5, 6); }},
        {"line thickness", [&] { return line.setThickness(kNaN); },
         [&] { return line.thickness() == 0.0; }},
        {"line normal", [&] { return line.setNormal(AcGeVector3d(0, 0, kNaN)); },
         [&] { return line.normal() == AcGeVector3d::kZAxis; }},
        {"circle centre", [&] { return circle.setCenter(AcGePoint3d(0, 0, -kInfinity)); },
         [&] { return circle.center() == AcGePoint3d(1, 1, 0); }},
        {"circle radius", [&] { return circle.setRadius(kInfinity); },
         [&] { return circle.radius() == 2.0; }},
        {"arc start", [&] { return arc.setStartAngle(kNaN); },
         [&] { return arc.startAngle() == 0.5; }},
        {"arc end", [&] { return arc.setEndAngle(kInfinity); },
         [&] { return arc.endAngle() == 1.5; }},
        {"vertex", [&] { return polyline.addVertexAt(1, AcGePoint2d(kNaN, 1)); },
         [&] { return polyline.numVerts() == 1; }},
        {"bulge", [&] { return polyline.addVertexAt(1, AcGePoint2d(1, 1), kInfinity); },
         [&] { return polyline.numVerts() == 1; }},
        {"elevation", [&] { return polyline.setElevation(kNaN); },
         [&] { return polyline.elevation() == 0.0; }},
        {"width", [&] { return polyline.setConstantWidth(kNaN); },
         [&] {
             // Starts at a value that differs from the expected 0, so a call that writes nothing
             // cannot pass.
             double width = -1;
             return polyline.getConstantWidth(width) == Acad::eOk && width == 0.0;
         }},
        {"position", [&] { return reference.setPosition(AcGePoint3d(kNaN, 0, 0)); },
         [&] { return reference.position() == AcGePoint3d::kOrigin; }},
        {"scale", [&] { return reference.setScaleFactors(AcGeScale3d(1, kNaN, 1)); },
         [&] { return reference.scaleFactors().sy == 1.0; }},
    };
    for (const Setter& setter : setters) {
        EXPECT_EQ(setter.set(), Acad::eInvalidInput) << setter.what;
        EXPECT_TRUE(setter.unchanged()) << setter.what;
    }
}

TEST(FiniteValues, ATransformThatIsNotANumberMovesNothing) {
    AcDbLine line(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    AcGeMatrix3d broken;
    // A single bad entry, the x shift, in an otherwise identity matrix is enough for the whole
    // transform to be refused.
    broken(0, 3) = kNaN;
    EXPECT_EQ(line.transformBy(broken), Acad::eInvalidInput);
    EXPECT_EQ(line.startPoint(), AcGePoint3d(1, 2, 3));
}

}  // namespace
