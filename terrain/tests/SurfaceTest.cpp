/*
 * Tests how 3D faces become terrain heights, from the corners of one face up to a loaded model.
 * The fixture tests draw faces on named layers in the working database, load them into a model by
 * layer name and ask for marks at chosen points. Most expected heights come from planes or flat
 * faces with known values. The last test samples a drawing written by a script and has the same
 * script check the marks.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/tests/OracleSupport.h"
#include "terrain/model/Dtm.h"
#include "terrain/surface/FaceReading.h"
#include "terrain/surface/LayerSearch.h"
#include "terrain/tests/TerrainDrawing.h"

namespace {

using dtmtest::Plane;

class Surfaces : public dtmtest::TerrainDrawing {};

TEST_F(Surfaces, AFaceIsReadAsATriangleOnlyWhenItHasThreeDistinctCornersInTurn) {
    struct Case {
        const char* name;
        AcGePoint3d corners[4];
        bool read;
        AcGePoint3d expected[3];
    };
    // In plan the four points are the corners of a square, so a refused row is refused for its
    // pattern of repeats and not for corners in a line.
    const AcGePoint3d a(0, 0, 1), b(4, 0, 2), c(0, 4, 3), d(4, 4, 4);
    const Case cases[] = {
        {"fourth equal to third", {a, b, c, c}, true, {a, b, c}},
        {"four distinct", {a, b, c, d}, false, {}},
        {"second equal to first", {a, a, c, d}, true, {a, c, d}},
        {"third equal to first only", {a, b, a, c}, false, {}},
        {"all equal", {a, a, a, a}, false, {}},
    };
    for (const Case& test : cases) {
        const AcDbFace face(test.corners[0], test.corners[1], test.corners[2], test.corners[3]);
        const std::optional<dtm::FaceTriangle> triangle = dtm::FaceCorners(face);
        ASSERT_EQ(triangle.has_value(), test.read) << test.name;
        // The refused rows have no expected corners to compare.
        if (!triangle) continue;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(triangle->corners[i], test.expected[i]) << test.name;
    }
}

TEST_F(Surfaces, FaceHeightIsThePlaneThroughTheCorners) {
    const Plane plane{12.5, 0.3, -0.7};
    const dtm::FaceTriangle face{{plane.Point(2, 1), plane.Point(9, 3), plane.Point(4, 8)}};
    // The points are one inside the triangle, one on a corner and one well outside, where the
    // plane simply runs on. At (5, 4) the height is 12.5 + 1.5 - 2.8 = 11.2.
    for (const AcGePoint2d& p : {AcGePoint2d(5, 4), AcGePoint2d(2, 1), AcGePoint2d(-3, 20)})
        EXPECT_NEAR(dtm::FaceHeight(p, face).value(), plane.At(p.x, p.y), 1e-9);
    // Seen from above the corners lie on one line, so no single height exists, even at (1, 1),
    // which is a corner.
    const dtm::FaceTriangle vertical{
        {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 5), AcGePoint3d(2, 2, 0)}};
    EXPECT_FALSE(dtm::FaceHeight(AcGePoint2d(1, 1), vertical).has_value());
}

TEST_F(Surfaces, TheLayerPoolListsEachFaceLayerOnceInOrder) {
    AddTriangle(L"B", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0));
    AddTriangle(L"a", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0));
    AddTriangle(L"B", AcGePoint3d(2, 0, 0), AcGePoint3d(3, 0, 0), AcGePoint3d(2, 1, 0));
    // An entity that is not a face; its layer must stay out of the pool.
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0));
    cmnAcadDB::setEntityLayer(line, L"lines");
    add(line);
    // The old entry shows that the search replaces the list and does not append to it.
    std::vector<CString> layers{L"stale"};
    ASSERT_TRUE(dtm::FindCmrLayers(layers, false));
    ASSERT_EQ(layers.size(), 2u);
    // B was drawn first. An alphabetical order that ignores case would put a in front.
    EXPECT_EQ(layers[0], CString(L"B"));
    EXPECT_EQ(layers[1], CString(L"a"));
}

// Finding nothing still counts as success, and the list is emptied all the same.
TEST_F(Surfaces, ADrawingWithoutFacesGivesAnEmptyPool) {
    std::vector<CString> layers{L"stale"};
    EXPECT_TRUE(dtm::FindCmrLayers(layers, false));
    EXPECT_TRUE(layers.empty());
}

TEST_F(Surfaces, AFreshModelHasNoMarks) {
    const dtm::CDtm model;
    double mark = 0;
    EXPECT_FALSE(model.GetMark(AcGePoint2d(0, 0), mark, true));
    EXPECT_FALSE(model.GetMark(AcGePoint2d(0, 0), mark, false));
    EXPECT_TRUE(model.GetHideProgressBar());
}

TEST_F(Surfaces, TheDesignFlagPicksTheFirstListGivenToLoad) {
    const Plane red{100, 0.1, 0.2}, black{90, 0.0, 0.0};
    AddGrid(L"red", red, 0, 0, 2, 2, 10);
    AddGrid(L"black", black, 0, 0, 2, 2, 10);
    dtm::CDtm model;
    ASSERT_TRUE(model.Load({L"red"}, {L"black"}));
    // The z of -5 is a marker: a hit overwrites it, 100 + 0.7 + 2.6 = 103.3 on the first surface,
    // and a miss must leave it alone.
    AcGePoint3d point(7, 13, -5);
    ASSERT_TRUE(model.GetMark(point, true));
    EXPECT_NEAR(point.z, red.At(7, 13), 1e-9);
    ASSERT_TRUE(model.GetMark(point, false));
    EXPECT_NEAR(point.z, 90.0, 1e-9);
    // The grids are two squares of side 10 each way, so they end at 20.
    AcGePoint3d outside(30, 30, -5);
    EXPECT_FALSE(model.GetMark(outside, true));
    EXPECT_EQ(outside.z, -5);

    // A second load replaces both surfaces; the empty first list leaves nothing of the red grid
    // behind.
    ASSERT_TRUE(model.Load({}, {L"black"}));
    double mark = 0;
    EXPECT_FALSE(model.GetMark(AcGePoint2d(7, 13), mark, true));
    EXPECT_TRUE(model.GetMark(AcGePoint2d(7, 13), mark, false));
}

// The point (0, 5) lies on the side x = 0 that all three triangles share, so every one of them
// could answer. The layer list decides first, although the face on "second" was drawn earliest;
// within "first" the earlier face wins, giving 1 and not 2.
TEST_F(Surfaces, TheFirstFaceHoldingThePointDecidesByLayerThenFaceOrder) {
    AddTriangle(L"second", AcGePoint3d(0, 0, 50), AcGePoint3d(10, 0, 50), AcGePoint3d(0, 10, 50));
    AddTriangle(L"first", AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 1), AcGePoint3d(0, 10, 1));
    AddTriangle(L"first", AcGePoint3d(0, 0, 2), AcGePoint3d(0, 10, 2), AcGePoint3d(-10, 0, 2));
    dtm::CDtm model;
    ASSERT_TRUE(model.Load({L"first", L"second"}, {L"second", L"first"}));
    double mark = 0;
    ASSERT_TRUE(model.GetMark(AcGePoint2d(0, 5), mark, true));
    EXPECT_EQ(mark, 1.0);
    ASSERT_TRUE(model.GetMark(AcGePoint2d(0, 5), mark, false));
    EXPECT_EQ(mark, 50.0);
}

TEST_F(Surfaces, AVerticalFaceBeforeAProperOneHidesTheMark) {
    // In plan this face is just the line from (0, 0) to (10, 10). The point (5, 5) is on it, and
    // the search ends there without a height, although the next face also holds the point. At (8,
    // 2) only the second face is met.
    AddTriangle(L"t", AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 5), AcGePoint3d(10, 10, 0));
    AddTriangle(L"t", AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 1), AcGePoint3d(10, 10, 1));
    dtm::CDtm model;
    ASSERT_TRUE(model.Load({L"t"}, {}));
    double mark = 0;
    EXPECT_FALSE(model.GetMark(AcGePoint2d(5, 5), mark, true));
    EXPECT_TRUE(model.GetMark(AcGePoint2d(8, 2), mark, true));
}

TEST_F(Surfaces, ErasedFacesAndLayersLeftOffTheListsGoAtTheNextLoad) {
    const AcDbObjectId id =
        AddTriangle(L"t", AcGePoint3d(0, 0, 3), AcGePoint3d(10, 0, 3), AcGePoint3d(0, 10, 3));
    dtm::CDtm model;
    ASSERT_TRUE(model.Load({L"t"}, {L"t"}));
    double mark = 0;
    ASSERT_TRUE(model.GetMark(AcGePoint2d(1, 1), mark, false));
    {
        AcDbObjectPointer<AcDbFace> face(id, AcDb::kForWrite);
        ASSERT_EQ(face->erase(), Acad::eOk);
    }
    ASSERT_TRUE(model.Load({L"t"}, {L"t"}));
    EXPECT_FALSE(model.GetMark(AcGePoint2d(1, 1), mark, false));
}

// The drawing comes from an independent writer; the heights are checked by a plane solve
// of its own over the faces it reads back.
TEST(SurfacesOfAnIndependentDrawing, MarksAreTheHeightsOfTheFirstThreeCorneredFaceUnderThePoint) {
    kest::testing::TempFolder folder;
    const std::string drawing = (folder / "faces.dxf").string();
    AcDbDatabase database(false, true);
    // The working database is set as the last step of this call, so a failure inside it leaves
    // nothing to set back.
    ASSERT_NO_FATAL_FAILURE(dtmtest::OpenIndependentTin(drawing, database));
    std::vector<CString> pool;
    // From here to the reset below the checks are not fatal, since an early return would leave the
    // working database pointing at a local object.
    EXPECT_TRUE(dtm::FindCmrLayers(pool, false));
    dtm::CDtm model;
    EXPECT_TRUE(model.Load({L"design"}, {L"ground"}));
    std::ostringstream json;
    // Seventeen digits carry a double through text unchanged.
    json.precision(17);
    json << "{\"pool\": [";
    for (std::size_t i = 0; i < pool.size(); ++i)
        json << (i ? "," : "") << "\"" << platform::WideToUtf8(pool[i].GetString()) << "\"";
    json << "], \"marks\": [";
    bool first = true;
    // Sixteen x values by nineteen y values, each asked on both surfaces, make 608 marks. The
    // range starts at -5 so that negative coordinates are sampled too.
    for (double x = -5; x < 110; x += 7.3)
        for (double y = -5; y < 110; y += 6.1)
            for (const bool design : {true, false}) {
                double mark = 0;
                const bool found = model.GetMark(AcGePoint2d(x, y), mark, design);
                json << (first ? "" : ",") << "{\"x\": " << x << ", \"y\": " << y
                     << ", \"layer\": \"" << (design ? "design" : "ground") << "\", \"mark\": ";
                // A miss is written as null to keep it apart from a height of 0.
                if (found)
                    json << mark;
                else
                    json << "null";
                json << "}";
                first = false;
            }
    json << "]}";
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    plinthtest::ExpectScriptAgrees("faces_oracle.py", json.str(), {"check", drawing});
}

}  // namespace
